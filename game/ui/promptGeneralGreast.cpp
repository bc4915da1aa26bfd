/*
 * Counts its remaining time down each frame and deactivates its object below zero.
 */
#include "ui/promptGeneralGreast.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

void promptGeneralGreast::Update() {
    fEndTime -= eng::Time::deltaTime();
    if (fEndTime < 0.0f) gameObject().SetActive(false);
}
