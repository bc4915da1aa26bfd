#pragma once
// The autoplay: what fills the player's control record when nobody holds the controls (headless races,
// the content report, a watched race). The race scene fills the seam with a fresh bot for each race.
//
// Design: it sees only what a good player sees (the horse's speed and stamina, the course ahead, the
// booster stock) and answers with the record, so a bot race runs exactly the input path of a person's.
#include "common/Seam.hpp"
#include "horse/RacerControls.hpp"

class CHorse;
namespace eng {
class Transform;
}

class IRacerBot {
public:
    virtual ~IRacerBot() = default;
    // This frame's controls for the horse at `transform`.
    virtual RacerControls Decide(const eng::Transform& transform, const CHorse& horse) = 0;

    static Seam<IRacerBot>& Slot();
};
