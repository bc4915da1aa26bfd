#pragma once
// The race scene's answer to the chase camera and the player's horse about the tutorial: a first race
// (basic tutorial not completed, a person on the controls) waits at the end of the intro for the
// steering choice; while the tutorial's step is the jump step, a jump trigger opens it; 3 s after the
// gate of the booster level, until that step has been saved as done, the player is given one speed-up
// booster and shown how to use it.
//
// Design: a scene object of the race scene that fills IRaceTutorial while it lives. A race driven by
// the autoplay bot or a replay, or being recorded, has no tutorial: its controls would never answer a
// step, and a recording keeps no step's pause.
#include "engine/core/Behaviour.hpp"
#include "player/IRaceTutorial.hpp"

#include <memory>

class RaceTutorialSteps : public eng::Behaviour {
public:
    // The level (counted from 0) that teaches the speed-up booster.
    static constexpr int kBoosterLevel = 3;
    static constexpr float CONTROL_SELECT_DELAY = 0.05f;
    static constexpr float BOOSTER_STEP_DELAY = 3.0f;
    // A booster step due while the race is paused waits this long and looks again.
    static constexpr float BOOSTER_RETRY = 1.0f;

    RaceTutorialSteps();
    void Awake() override;
    void OnDestroy() override;

    // A person rides (no bot, no replay, no recording).
    static bool PersonRides();
    // The basic tutorial is still to be taught in this race.
    static bool BasicTutorialPending();

private:
    class Seam;
    std::shared_ptr<Seam> m_seam;
    void EnableControlSelectUI();
    void EnableUseAddSpeedTool();
};
