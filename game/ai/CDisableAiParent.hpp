#pragma once
// On the parent object of each AI horse behind the gate: it holds the horse at its line-up place before
// the race (back to it when the intro is skipped, cutting its walk-in short), shows the snow effect on
// snowing levels, and when the race starts hides the effect, lets the horse go (detaches it) and switches
// itself and its object off.
#include "engine/core/Behaviour.hpp"

class CDisableAiParent : public eng::Behaviour {
public:
    static constexpr const char* strSnow = "forwardSnowWind";

    eng::Vector3 vtOriPos{0.0f};
    eng::Handle<eng::GameObject> objSnow;

    void Start() override;
    void Update() override;

private:
    static bool SnowShown(const std::string& name);
};
