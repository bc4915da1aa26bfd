#pragma once
// What a horse's contacts ask of race-scene objects that the horse model does not know: the player
// controller's boost lock, two race sounds, and each horse's splash and dust effects.
//
// Design: the horse model sits below the player controller, the sound players and the pickup effects,
// so it calls them through this seam, which the race scene fills when it is built (RegisterRaceSeams)
// and clears when it goes. Contacts are rare events, so a virtual call costs nothing here.
#include "common/Seam.hpp"
#include "engine/math/Math.hpp"

class IHorseHooks {
public:
    virtual ~IHorseHooks() = default;
    // CPlayer.SetCollisionForbidAddSpeed: no boosting for 1 s after an obstacle, a wall, water or sand.
    virtual void ForbidPlayerAddSpeed() = 0;
    // The race sounds enum_type_easy (the player scraping a guard bar) and enum_type_water.
    virtual void PlayEasySound() = 0;
    virtual void PlayWaterSound() = 0;
    // CloneToolParticleEffect: show horse id's splash / dust at a point, and hide it again.
    virtual void SetSplashPos(int id, const eng::Vector3& pos) = 0;
    virtual void ResetSplashPos(int id) = 0;
    virtual void SetDustPos(int id, const eng::Vector3& pos) = 0;
    virtual void ResetDustPos(int id) = 0;
};

struct CHorseHooks {
    static Seam<IHorseHooks>& Slot();
    static IHorseHooks& Get() { return Slot().Get(); }
};
