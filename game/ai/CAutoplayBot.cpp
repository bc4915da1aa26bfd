/*
 * Works out a horse's controls for one frame from its position, speed, stamina and the objects
 * ahead. Decide is the entry point: it steers towards the target lane fLane, which ChooseLane
 * renews at intervals by comparing lane costs, and then asks WantsPush and NextJump about pushing
 * and jumping. The target lane, last push time, timing error and booster flag carry over between
 * calls, so one instance should follow one horse through one race.
 */
#include "ai/CAutoplayBot.hpp"

#include "ai/MatchLength.hpp"
#include "common/RaceContext.hpp"
#include "course/CManagerPool.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "horse/CHorse.hpp"
#include "progress/CFileData.hpp"
#include "race/CLaneFollower.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <cmath>

using eng::Vector3;

namespace {

// Lane changes cost their distance; a lane with something the horse cannot jump is out, a pickup draws.
constexpr float kBlockedCost = 100.0f;
// Measured against a cost of 1 per lane moved: with nothing else in view, a pickup two lanes away
// scores -0.5 and beats staying at 0, while one three lanes away scores 0.5 and is ignored.
constexpr float kPickupGain = 2.5f;
constexpr float kPickupReach = 1.0f;
// The cruise limit sits just under the sprint edge, where stamina neither drains nor recovers much.
constexpr float kCruiseShare = 0.98f;

float LaneCentre(int i) {
    return CAutoplayBot::FIRST_LANE + CAutoplayBot::LANE_WIDTH * static_cast<float>(i);
}

// Rounds to the closest centre, so 2.6 lane widths from the first lane gives index 3; the clamp
// maps positions outside the track to an edge lane.
int NearestLane(float lane) {
    const int i = static_cast<int>(std::lround((lane - CAutoplayBot::FIRST_LANE) / CAutoplayBot::LANE_WIDTH));
    return std::clamp(i, 0, CAutoplayBot::LANE_COUNT - 1);
}

bool Active(const CManagerPool::CUsingTool& t) {
    return t.obj && t.obj->activeInHierarchy();
}

// Distance along the heading and lane of a course object seen from the horse.
bool Seen(const CManagerPool::CUsingTool& t, const Vector3& p, const Vector3& f, bool ring, float& along,
          float& lane) {
    // The dot product with the unit heading leaves only the distance ahead. From the origin facing
    // +z, an object at x 4, z 3 is 3 ahead; zero or less means level or behind.
    along = (t.x - p.x) * f.x + (t.z - p.z) * f.z;
    if (along <= 0.0f || along > CAutoplayBot::LOOK_AHEAD) return false;
    lane = CLaneFollower::LaneOf(Vector3(t.x, 0.0f, t.z), ring);
    return true;
}

// The height is dropped and the length restored to 1, so a pitched horse still measures distances
// along the ground.
Vector3 GroundForward(const eng::Transform& ts) {
    const Vector3 f = ts.forward();
    return eng::math::Normalized(Vector3(f.x, 0.0f, f.z));
}

} // namespace

bool CAutoplayBot::Jumpable(EuToolName kind) {
    return kind != EuToolName::enum_obstVertical && kind != EuToolName::enum_obstWoodWall;
}

void CAutoplayBot::ChooseLane(const eng::Transform& ts, bool ring) {
    const CManagerPool* pool = CManagerPool::TryInstance();
    if (!pool) return;
    const Vector3 p = ts.position(), f = GroundForward(ts);
    float cost[LANE_COUNT];
    for (int i = 0; i < LANE_COUNT; ++i)
        cost[i] = std::abs(LaneCentre(i) - fLane) / LANE_WIDTH;
    for (const auto& [key, t] : pool->hashtabUsingGameObject) {
        float along = 0.0f, lane = 0.0f;
        // Where it lies first: that is arithmetic on the entry, while being active walks the hierarchy.
        if (!Seen(t, p, f, ring, along, lane) || !Active(t)) continue;
        const bool pickup = IsPickup(t.toolName);
        const bool wall = !pickup && !Jumpable(t.toolName);
        for (int i = 0; i < LANE_COUNT; ++i) {
            const float off = std::abs(LaneCentre(i) - lane);
            // The penalty is added, not used to rule the lane out, so when all lanes are blocked
            // the cheapest one is still chosen.
            if (wall && off < LANE_REACH) cost[i] += kBlockedCost;
            if (pickup && off < kPickupReach) cost[i] -= kPickupGain;
        }
    }
    // Starting from the current lane with a strict comparison means a tie keeps the horse where it
    // is, so it does not weave.
    int best = NearestLane(fLane);
    for (int i = 0; i < LANE_COUNT; ++i)
        if (cost[i] < cost[best]) best = i;
    fLane = LaneCentre(best);
}

CAutoplayBot::Ahead CAutoplayBot::NextJump(const eng::Transform& ts, bool ring) const {
    Ahead next;
    // A negative distance means nothing to jump. Seen only accepts distances above zero, so the
    // two cannot be confused.
    next.along = -1.0f;
    const CManagerPool* pool = CManagerPool::TryInstance();
    if (!pool) return next;
    const Vector3 p = ts.position(), f = GroundForward(ts);
    const float own = CLaneFollower::LaneOf(p, ring);
    for (const CManagerPool::CUsingTool& t : pool->obstaclesOnCourse()) {
        float along = 0.0f, lane = 0.0f;
        if (!Jumpable(t.toolName) || !Seen(t, p, f, ring, along, lane) || !Active(t)) continue;
        if (std::abs(lane - own) >= LANE_REACH) continue;
        if (next.along < 0.0f || along < next.along) next = {along, lane, t.toolName};
    }
    return next;
}

// A new obstacle (one further away than the last judged) gets its own timing error.
float CAutoplayBot::JumpOffset(const Ahead& a) {
    // The error is kept while the distance shrinks, otherwise the jump point would jitter each
    // frame: after 12, a distance of 11.5 is the same obstacle and 20 a new one. A skill of 0.75
    // leaves a quarter of TIMING_SPREAD either way, and a skill of 1 leaves none.
    if (a.along > fOffsetFor + 1.0f || fOffsetFor > LOOK_AHEAD) {
        const float error = 1.0f - std::clamp(s_fSkill, 0.0f, 1.0f);
        fOffset = error > 0.0f ? error * eng::Random::Range(-TIMING_SPREAD, TIMING_SPREAD) : 0.0f;
    }
    fOffsetFor = a.along;
    return fOffset;
}

bool CAutoplayBot::WantsPush(const CHorse& horse) {
    const float now = eng::Time::time();
    // A negative fLastPush means no push yet, so the first one need not wait out the gap.
    if (fLastPush >= 0.0f && now - fLastPush < PUSH_GAP) return false;
    const CHorseEntity& e = horse.m_oHorseEntity;
    const float remaining = ai_match::MatchLength() - static_cast<float>(horse.m_fTotalRunLength);
    const float share = e.m_fMaxStamina > 0.0f ? e.m_fCurStamina / e.m_fMaxStamina : 0.0f;
    // Near the finish or with plenty of stamina the limit is the full top speed; otherwise it is
    // the cruise speed, 9.8 where T2 times FACTOR_S is 10. A maximum stamina of zero counts as an
    // empty share.
    const bool spend = remaining < RUN_IN || share > SPEND_SHARE;
    const float limit = spend ? e.m_fMaxSpeed : kCruiseShare * CHorse::T2 * horse.FACTOR_S;
    if (e.m_fCurSpeed >= limit) return false;
    fLastPush = now;
    return true;
}

RacerControls CAutoplayBot::Decide(const eng::Transform& ts, const CHorse& horse) {
    const bool ring = game::Race().m_euMatchSite == EuMatchSite::enum_ring_site;
    const Vector3 p = ts.position();
    // The first call adopts the lane the horse is in; ChooseLane needs this, as it prices lanes by
    // their distance from fLane.
    if (!bLaneSet) {
        fLane = LaneCentre(NearestLane(CLaneFollower::LaneOf(p, ring)));
        bLaneSet = true;
    }
    if (--iFramesToLaneChoice <= 0) {
        ChooseLane(ts, ring);
        iFramesToLaneChoice = LANE_CHOICE_FRAMES;
    }
    RacerControls c;
    const float dt = eng::Time::deltaTime();
    // The remainder picks the shorter way round: a difference of 350 degrees becomes -10.
    const float delta = std::remainder(CLaneFollower::HeadingTo(p, fLane, ring) - ts.eulerAngles().y, 360.0f);
    const float turn = delta * std::min(1.0f, CLaneFollower::TURN_RATE * dt);
    // Steer is the wanted turn as a share of the largest turn possible this frame, so -1 degree
    // out of 2 gives -0.5. A frame of zero length would divide by zero and steers straight
    // instead.
    c.steer = dt > 0.0f ? std::clamp(turn / (CLaneFollower::MAX_TURN_RATE * dt), -1.0f, 1.0f) : 0.0f;
    c.push = WantsPush(horse);
    const Ahead a = NextJump(ts, ring);
    if (a.along >= 0.0f && !horse.m_bJump && a.along <= JUMP_LEAD + JumpOffset(a)) c.jump = true;
    const float remaining = ai_match::MatchLength() - static_cast<float>(horse.m_fTotalRunLength);
    // The flag is set along with the request, so the booster is asked for in a single frame.
    if (!bBoosterUsed && remaining < RUN_IN && game::Services().fileData.iToolAddSpeedCount > 0) {
        c.booster = EuBooster::speed;
        bBoosterUsed = true;
    }
    return c;
}
