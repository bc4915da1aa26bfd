#pragma once
// The player's horse controller as the race objects see it: the scene object of the player's horse
// (its transform is the horse's), owning the player's horse model.
//
// Design: the controller comes above the race loop, which must still find it before the race's first
// frame, so the controller derives from this and publishes itself in m_oInstance when created (and
// clears it when destroyed, only if it still points at itself). It must create its model when created
// (Awake): the race loop lines the horses up before the first frame.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

#include <memory>

class CHorse;

class IRacePlayer : public eng::Behaviour {
public:
    static inline eng::Handle<IRacePlayer> m_oInstance;

    // The player's horse model (a CHorseInRingSite or CHorseInLineSite).
    std::shared_ptr<CHorse> m_objHorse;
    // CPlayer.SetCollisionForbidAddSpeed: the horse met an obstacle, a wall, water or sand; no booster
    // pulse for the next second.
    virtual void SetCollisionForbidAddSpeed() = 0;

    static void Reset() { m_oInstance.reset(); }

protected:
    void PublishPlayer() { m_oInstance = eng::Handle<IRacePlayer>(this); }
    void UnpublishPlayer() {
        if (m_oInstance.get() == this) m_oInstance.reset();
    }
};
