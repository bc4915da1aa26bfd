#pragma once
// What a horse's contacts ask of race-scene objects that the horse model does not know: the player
// controller's boost lock, two race sounds, and each horse's splash and dust effects.
//
// Design: the horse model sits below the player controller, the sound players and the pickup effects, so
// it calls them through these class-wide slots instead of including them. Each of those objects fills
// its slot when it is created and empties it when destroyed; an empty slot does nothing, so a horse
// model works headless and in tests with no scene around it. Contacts are rare events, so the cost of
// a std::function call does not matter here.
#include "engine/math/Math.hpp"

#include <functional>

struct CHorseHooks {
    // CPlayer.SetCollisionForbidAddSpeed: no boosting for 1 s after an obstacle, a wall, water or sand.
    static inline std::function<void()> forbidPlayerAddSpeed;
    // The race sounds enum_type_easy (the player scraping a guard bar) and enum_type_water.
    static inline std::function<void()> playEasySound;
    static inline std::function<void()> playWaterSound;
    // CloneToolParticleEffect: show horse id's splash / dust at a point, and hide it again.
    static inline std::function<void(int, const eng::Vector3&)> setSplashPos;
    static inline std::function<void(int)> resetSplashPos;
    static inline std::function<void(int, const eng::Vector3&)> setDustPos;
    static inline std::function<void(int)> resetDustPos;

    static void Reset() {
        forbidPlayerAddSpeed = nullptr;
        playEasySound = nullptr;
        playWaterSound = nullptr;
        setSplashPos = nullptr;
        resetSplashPos = nullptr;
        setDustPos = nullptr;
        resetDustPos = nullptr;
    }
};
