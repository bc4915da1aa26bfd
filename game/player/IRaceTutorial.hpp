#pragma once
// What the chase camera and the player's horse ask of the basic tutorial of a first race: whether the
// count-down must wait for the steering choice, whether a jump trigger the horse touched opens the
// jump step, and the speed-up booster step after the gate of the booster level.
//
// Design: the tutorial's screens sit above the player folder, so the camera and the horse reach them
// through this seam; the race scene fills it (ui/RaceTutorialSteps) and clears it when it goes. With
// the seam empty (a race built without its screens) there is no tutorial: nothing waits, every
// trigger is an ordinary one.
#include "common/Seam.hpp"

class IRaceTutorial {
public:
    virtual ~IRaceTutorial() = default;
    // The intro has ended and the count-down is about to start: true while it must wait (the steering
    // choice is offered now and the race waits in raceWaitControlTypeSelect).
    virtual bool HoldCountDown() = 0;
    // The player's horse touched a jump trigger: true when the jump step took it (the step shows and
    // the contact is not an ordinary one).
    virtual bool TakeJumpTrigger() = 0;
    // The start gate has opened.
    virtual void GateOpened() = 0;

    static Seam<IRaceTutorial>& Slot();
    static bool CountDownWaits() {
        IRaceTutorial* t = Slot().TryGet();
        return t && t->HoldCountDown();
    }
    static bool JumpTriggerTaken() {
        IRaceTutorial* t = Slot().TryGet();
        return t && t->TakeJumpTrigger();
    }
    static void OnGateOpened() {
        if (IRaceTutorial* t = Slot().TryGet()) t->GateOpened();
    }
};
