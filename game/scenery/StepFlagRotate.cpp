/*
 * Turns the object by a step scaled to frame time, so the turning rate does not depend on the
 * frame rate.
 */
#include "scenery/StepFlagRotate.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

void StepFlagRotate::Update() {
    transform().Rotate(eng::math::kForward, factor * eng::Time::deltaTime());
}
