#pragma once
// The race overlays the race objects open and close: the wrong-way warning of the race loop.
//
// Design: the race scene's overlay loader comes above the race code, so the race reaches it through
// this interface. The loader registers itself when it is created (SetInstance) and clears the slot
// when destroyed; until then every call does nothing, so races run headless. Both calls must be
// idempotent: the race loop makes one of them every racing frame.
#include <memory>

class IRaceOverlays {
public:
    virtual ~IRaceOverlays() = default;
    virtual void ActiveWrongDirectionUI() {}
    virtual void InactiveWrongDirectionUI() {}

    static IRaceOverlays& GetInstance();
    static void SetInstance(std::shared_ptr<IRaceOverlays> overlays);
    static void Reset();
};
