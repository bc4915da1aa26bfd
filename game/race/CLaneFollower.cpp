/*
 * Keeps a horse at a fixed distance from the track axis and moves it along by its current speed.
 * Drive chains the whole frame: Decide turns the position into a steer between -1 and 1, Steer
 * turns the horse by it, Move advances it along the new heading, and a due push comes last. The
 * lane is measured once, on the first Decide, and then changes only when a lane change picks
 * another. The push, lane-change and jump timers use -1 for "not started" and run on game time.
 */
#include "race/CLaneFollower.hpp"
#include "common/RaceContext.hpp"
#include "common/TrackGeometry.hpp"

#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "horse/CHorse.hpp"
#include "race/CInstantiateHorses.hpp"

#include <algorithm>
#include <cmath>

using eng::Vector3;
namespace math = eng::math;

namespace {

constexpr float kHalfStraight = CommonData::m_fHalfStraFieldLen;
constexpr float kStartGateX = track::GATE_X;

// A horse at |z| of exactly 130 still counts as on the straight; a line site has no curves at all.
bool InCurve(const Vector3& p, bool ringTrack) {
    return ringTrack && std::abs(p.z) > kHalfStraight;
}

Vector3 CurveCentre(const Vector3& p) {
    return {0.0f, p.y, p.z > 0.0f ? kHalfStraight : -kHalfStraight};
}

} // namespace

float CLaneFollower::LaneOf(const Vector3& position, bool ringTrack) {
    if (InCurve(position, ringTrack)) {
        const Vector3 c = CurveCentre(position);
        return std::hypot(position.x - c.x, position.z - c.z);
    }
    // Dropping the sign gives both straights of the ring the same lane number: x = 119 and x =
    // -119 are both lane 119.
    return std::abs(position.x);
}

// Adds a LOOK_AHEAD step along the track to the sideways gap and takes the angle of the sum, so a
// wider gap gives a sharper turn. On the right-hand straight at x = 113 with lane 119 the sum is
// (6, 0, 6), a heading of 45 degrees.
float CLaneFollower::HeadingTo(const Vector3& position, float lane, bool ringTrack) {
    Vector3 along, toLane;
    if (InCurve(position, ringTrack)) {
        const Vector3 c = CurveCentre(position);
        const Vector3 u = math::Normalized(Vector3(position.x - c.x, 0.0f, position.z - c.z));
        // Round both curves the racing way: +z at the right-hand end, -x at the far apex.
        along = Vector3(-u.z, 0.0f, u.x);
        toLane = u * (lane - LaneOf(position, true));
    } else if (!ringTrack || position.x > 0.0f) {
        along = Vector3(0.0f, 0.0f, 1.0f);
        toLane = Vector3(lane - position.x, 0.0f, 0.0f);
    } else {
        along = Vector3(0.0f, 0.0f, -1.0f);
        // The left-hand straight runs at negative x, so lane 119 lies at x = -119 there.
        toLane = Vector3(-lane - position.x, 0.0f, 0.0f);
    }
    const Vector3 d = along * LOOK_AHEAD + toLane;
    // Yaw 0 faces +z and 90 faces +x, hence x before z in the atan2.
    return std::atan2(d.x, d.z) * math::kRad2Deg;
}

void CLaneFollower::Drive(eng::Transform& transform, CHorse& horse) {
    const RacerControls c = Decide(transform, horse);
    Steer(transform, c.steer);
    Move(transform, horse);
    if (c.push) horse.IncreaseSpeed();
}

RacerControls CLaneFollower::Decide(const eng::Transform& transform, const CHorse& horse) {
    const bool ring = game::Race().m_euMatchSite == EuMatchSite::enum_ring_site;
    const Vector3 p = transform.position();
    if (!bLaneSet) {
        fLane = LaneOf(p, ring);
        bLaneSet = true;
    }
    ChangeLane();
    // A fixed share of the way to the lane heading each frame, as a share of the fastest turn.
    const float dt = eng::Time::deltaTime();
    const float yaw = transform.eulerAngles().y;
    // The remainder picks the shorter way round: heading 10 and yaw 350 differ by -340, which
    // becomes 20.
    const float delta = std::remainder(HeadingTo(p, fLane, ring) - yaw, 360.0f);
    // The cap at 1 keeps a long frame from turning past the heading. At 0.02 s the share is 0.12,
    // so a gap of 45 degrees gives a turn of 5.4.
    const float turn = delta * std::min(1.0f, TURN_RATE * dt);
    RacerControls c;
    // The player's horse turns about m_fRotateDamp x rate x dt degrees a frame at a steering rate.
    const float fullTurn = horse.m_fRotateDamp * RacerControls::MAX_ROTATE_FACTOR * dt;
    // A zero frame time or zero damp would divide by zero, so it gives no steer.
    c.steer = fullTurn > 0.0f ? std::clamp(turn / fullTurn, -1.0f, 1.0f) : 0.0f;
    // PushDue moves its own schedule on when a push falls due, so Decide belongs once in a frame.
    c.push = PushDue(horse);
    return c;
}

void CLaneFollower::Steer(eng::Transform& transform, float steer) {
    const float yaw =
        transform.eulerAngles().y + std::clamp(steer, -1.0f, 1.0f) * MAX_TURN_RATE * eng::Time::deltaTime();
    transform.SetRotation(math::Euler(0.0f, yaw, 0.0f));
}

void CLaneFollower::Move(eng::Transform& transform, CHorse& horse) {
    Vector3 p = transform.position();
    // The step follows the heading the transform has now, so Steer has to run before Move.
    p += transform.forward() * horse.m_fCurSpeed * eng::Time::deltaTime();
    p.y = CommonData::HORSE_Y_POS;
    transform.SetPosition(p);

    const float now = eng::Time::time();
    if (horse.m_bJump) {
        if (fJumpStart < 0.0f) fJumpStart = now;
        if (now - fJumpStart >= JUMP_TIME) {
            horse.m_bJump = false;
            fJumpStart = -1.0f;
        }
    } else {
        fJumpStart = -1.0f; // landed by the animation: the next jump times itself afresh
    }
}

// The first call only starts the wait. When the time comes the next wait is drawn before the
// stamina test, so a tired horse misses that push instead of making it as soon as it recovers.
bool CLaneFollower::PushDue(const CHorse& horse) {
    if (fPushInterval <= 0.0f && !bRandomPushes) return false;
    const float now = eng::Time::time();
    auto wait = [this] { return bRandomPushes ? eng::Random::Range(fPushMin, fPushMax) : fPushInterval; };
    if (fNextPush < 0.0f) fNextPush = now + wait();
    if (now < fNextPush) return false;
    fNextPush = now + wait();
    const CHorseEntity& e = horse.m_oHorseEntity;
    return e.m_fMaxStamina > 0.0f && e.m_fCurStamina >= PUSH_STAMINA_SHARE * e.m_fMaxStamina;
}

void CLaneFollower::ChangeLane() {
    if (fLaneChangeInterval <= 0.0f) return;
    const float now = eng::Time::time();
    if (fNextLaneChange < 0.0f) fNextLaneChange = now + fLaneChangeInterval;
    if (now < fNextLaneChange) return;
    fNextLaneChange = now + fLaneChangeInterval;
    // One of the lanes the field starts in: the gate's x and its AI offsets.
    const int pick = eng::Random::Range(0, CInstantiateHorses::MAX_AI_HORSES + 1);
    // The one pick past the AI offsets stands for the gate's own x.
    fLane = pick == CInstantiateHorses::MAX_AI_HORSES
                ? kStartGateX
                : kStartGateX + CInstantiateHorses::arrStartOffsetX[static_cast<size_t>(pick)];
}
