#pragma once
#include "common/Seam.hpp"
// The race overlays the race objects open and close: the wrong-way warning of the race loop and the
// result overlay the finish opens.
//
// Design: the race scene's overlay loader comes above the race code, so the race reaches it through
// this seam, which the race scene fills when it is built (RegisterRaceSeams) and clears when it goes.
// Both calls must be idempotent: the race loop makes one of them every racing frame.
#include <memory>

class IRaceOverlays {
public:
    virtual ~IRaceOverlays() = default;
    virtual void ActiveWrongDirectionUI() {}
    virtual void InactiveWrongDirectionUI() {}
    // The player's controller: the end screen once the player has finished, with the small map and the
    // in-race overlay closed; the pause screen when the player pauses.
    virtual void ActiveEndUI() {}
    virtual void InactiveSmallMapUI() {}
    virtual void InactiveOtherGamingUI() {}
    virtual void ActivePauseUI() {}
    // The chase camera's intro: the skip overlay over the opening flights, and its darkening between
    // two flights (alpha 0 .. 1).
    virtual void ActiveJumpOtherAnimationUI() {}
    virtual void InactiveJumpOtherAnimationUI() {}
    virtual void SetIntroFade(float) {}
    // Called once by the camera as its last flight (the count-down) begins: the race display comes up.
    // An answer that needs the player before the count-down (the first race's steering choice) sets the
    // race to raceWaitControlTypeSelect here; the camera holds until the race is back at raceBefore.
    virtual void IntroOver() {}

    static Seam<IRaceOverlays>& Slot();
    static IRaceOverlays& GetInstance() { return Slot().Get(); }
};
