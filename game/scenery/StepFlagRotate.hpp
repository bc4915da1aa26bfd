#pragma once
// Turns its object about its own forward axis at `factor` degrees per second (the windmill's sails).
#include "engine/core/Behaviour.hpp"

class StepFlagRotate : public eng::Behaviour {
public:
    float factor = 70.0f;
    void Update() override;
};
