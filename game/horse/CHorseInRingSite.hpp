#pragma once
// The horse model on the ring (oval) track: which of the four parts the horse is in, how far it has run
// with its laps, putting a horse that left the track back on it, which way there is room to move aside,
// and how a horse is pushed, turned and slowed against a guard bar or another horse.
//
// Track layout (ground plane x, z): straights along z from -130 to 130 at x in about [113, 130] (raced
// toward +z, part 1) and [-130, -113] (raced toward -z, part 3), joined by half circles around (0, 130)
// (part 2) and (0, -130) (part 4). A lap is 1200 units, a half curve counts 340; run length 0 is the
// start line z = -93 on the right-hand straight.
#include "common/TrackGeometry.hpp"
#include "horse/CHorse.hpp"

#include <optional>

class CHorseInRingSite : public CHorse {
public:
    static constexpr float LAP_LENGTH = track::LAP_LENGTH;
    static constexpr float START_OFFSET = 37.0f; // along-lap distance of the start line, 130 - 93

    CHorseInRingSite(const CHorseEntity& horseEntity, float jumpRate, bool bPlayer);

    void GetCurPart(const eng::Vector3& position) override;
    float GetHorseRunLength(const eng::Vector3& position) override;
    void AutoCheckPos(eng::Transform& transform) override;
    void OnCollisionEnter(eng::Transform& transform, const eng::Contact& contact) override;
    void OnCollisionStay(eng::Transform& transform, const eng::Contact& contact) override;
    void OnCollisionExit(const eng::Contact& contact) override;
    bool IsInnerBoundOfField(float x, float z) override;
    bool IsOuterBoundOfField(float x, float z) override;

    // Room tests: whether this horse may step aside on a straight / in a curve without leaving the
    // lanes or running into another horse of the line-up.
    bool IsOuterOffRightStra(float x, float z) const;
    bool IsInnerOffRightStra(float x, float z) const;
    bool IsInnerOffLeftStra(float x, float z) const;
    bool IsOuterOffLeftStra(float x, float z) const;
    bool IsInnerOffCurve(float x, float z) const;
    bool IsOuterOffCurve(float x, float z) const;

    float curLapLength = 0.0f;
    float halfCircleLength = 340.0f;
    eng::Vector3 vtTmp{0.0f};
    eng::Vector3 vtBoundary{0.0f};
    float m_fMidDistFlag = 14400.0f;   // 120^2: inner / outer half of a curve
    float m_fInnerDistFlag = 11236.0f; // 106^2: off the track on the inside of a curve
    float m_fOuterDistFlag = 17689.0f; // 133^2: off the track on the outside of a curve
    bool m_bCollision = false;         // a horse contact has begun at least once

protected:
    void CollisionWithBar(eng::Transform& transform, const eng::Contact& contact) override;
    void DealHorseCollision(eng::Transform& transform, const eng::Contact& contact) override;

private:
    // Along-lap distance of the position in the current part, or none when the part order is broken
    // (the run length is then 0).
    std::optional<float> AlongLap(const eng::Vector3& position) const;
    // Turns the horse about the vertical so that it faces along the curve around (0, cz).
    void AutoRotate(eng::Transform& transform, float cz) const;
    // Horse contact, the steps after the common start, for a horse ahead.
    void SeparateSideBySideInCurve(eng::Transform& transform, const eng::Vector3& other, float a,
                                   float t) const;
    bool SeparateOverlapOnStraight(eng::Transform& transform, const eng::Vector3& other, float t) const;
    bool RunsAlongTrack(const eng::Transform& transform) const;
    void StopCrossingHorse(const eng::Transform& transform, eng::Transform& other,
                           const eng::Contact& contact) const;
    void PushApart(eng::Transform& transform, eng::Transform& other, float t);
    void SideStep(eng::Transform& transform, const eng::Vector3& other, float t);
};
