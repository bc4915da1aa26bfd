#pragma once
// The horse model on the straight track: the race runs toward +z from the start line z = -93 in lanes
// between x of about 112 and 130 (the ring's right-hand straight band). No parts, no laps, and no room
// tests: horses move aside by fixed steps.
#include "horse/CHorse.hpp"

class CHorseInLineSite : public CHorse {
public:
    CHorseInLineSite(const CHorseEntity& horseEntity, float jumpRate, bool bPlayer);

    float GetHorseRunLength(const eng::Vector3& position) override;
    void AutoCheckPos(eng::Transform& transform) override;
    void OnCollisionEnter(eng::Transform& transform, const eng::Contact& contact) override;
    void OnCollisionStay(eng::Transform& transform, const eng::Contact& contact) override;
    void OnCollisionExit(const eng::Contact& contact) override;

protected:
    void CollisionWithBar(eng::Transform& transform, const eng::Contact& contact) override;
    void DealHorseCollision(eng::Transform& transform, const eng::Contact& contact) override;

private:
    void InitOtherData();
};
