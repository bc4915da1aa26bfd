#pragma once
// The coin pickup: a coin to the touching horse, and the flight to the player's horse while the
// player's magnet pulls it (CManagerPool::SetAttractCoin sets bFlyToPlayer). A coin the player has run
// away from (squared ground distance 150 or more, where the pull's speed is no longer positive) stops
// where it is; the magnet pulls it again if it comes back in reach.
#include "course/BaseEquipment.hpp"
#include "engine/math/Math.hpp"

class CCoin : public BaseEquipment {
public:
    static constexpr float FLY_SPEED = 15.0f; // v = 15 - d^2 / 10
    static constexpr float FLY_SLOWDOWN = 10.0f;
    static constexpr float REWARD_OFF_TIME_COIN = 0.2f;

    // Working values of the flight.
    eng::Vector3 vtFlyDirection{0.0f};
    eng::Vector3 vtPlayerPos{0.0f};
    float speed = 0.0f;
    float step = 0.0f;
    float tmp = 0.0f;

    void Update() override;
    // One frame of the flight toward `playerPos`.
    void FlyTowards(const eng::Vector3& playerPos);

protected:
    ENUM_SKILL SkillOfKind() const override { return ENUM_SKILL::enum_Coin; }
    bool HasCover() const override { return false; }
    void OnTouch(eng::GameObject& body) override;
    void ShowParticle(int id, const eng::Vector3& pos) override;
    void HideParticle(int id) override;
};
