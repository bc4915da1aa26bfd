#pragma once
// A praise prompt ("Great!", layout "UI/GreatPrompt") that hides itself a second after it is shown.
// Its time is not reset: a prompt shown again hides at its next frame, so each praise is a fresh copy.
#include "engine/core/Behaviour.hpp"

class promptGeneralGreast : public eng::Behaviour {
public:
    float fEndTime = 1.0f;
    void Update() override;
};
