#pragma once
// Who fills the player's control record this frame: the race controls (keys, mouse, touch, tilt,
// gamepad), the autoplay bot in headless races, or a recorded timeline on replay. The player
// controller asks its source once per racing frame, so all three run exactly the same horse code.
//
// Design: a seam the race scene fills. The race controls fill it when they wake; a driver that must
// win over them (the headless bot, a replay) goes in Driver(), which is asked first. With neither,
// the horse gets an idle record (no input at all), never a made-up one.
#include "common/Seam.hpp"
#include "horse/RacerControls.hpp"

class CHorse;
namespace eng {
class Transform;
}

class IPlayerControlSource {
public:
    virtual ~IPlayerControlSource() = default;
    // Writes this frame's controls into `c` (which starts idle).
    virtual void Fill(RacerControls& c, const eng::Transform& horse, const CHorse& model) = 0;
    // The race was paused, lost focus or ended: held keys and buttons let go.
    virtual void ReleaseAll() {}
    // A new player horse was created: whatever the source remembers of the last race is dropped.
    virtual void NewRace() {}

    // The race controls of the scene.
    static Seam<IPlayerControlSource>& Slot();
    // A driver in place of a person (the headless bot, a replay): asked before Slot().
    static Seam<IPlayerControlSource>& Driver();
    static IPlayerControlSource* Current() {
        if (IPlayerControlSource* d = Driver().TryGet()) return d;
        return Slot().TryGet();
    }
};
