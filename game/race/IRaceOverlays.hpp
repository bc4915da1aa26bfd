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
    // The player's horse has just finished: open the result overlay (once per race).
    virtual void ActiveEndUI() {}

    static Seam<IRaceOverlays>& Slot();
    static IRaceOverlays& GetInstance() { return Slot().Get(); }
};
