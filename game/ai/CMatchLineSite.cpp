/*
 * Supplies the straight track's room limits, lane turns and turn-back to the shared match model.
 * The forward state asks for room at the sides first and tests for other horses only if there is
 * some; a lane change then runs frame by frame until room or clearance ends, and the transition
 * state brings the heading back to +z before forward running resumes.
 */
#include "ai/CMatchLineSite.hpp"

#include "course/CManagerPool.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "horse/CHorse.hpp"

#include <cmath>

using eng::Vector3;
namespace math = eng::math;
using S = CMatchModel::EuRunState;

namespace {
constexpr float kMaxTurnShare = 2.0f;
}

CMatchLineSite::CMatchLineSite(CHorse& oHorse, eng::Transform& ts) : CMatchModel(oHorse, ts) {
    m_fSideBehind = SIDE_BEHIND;
    m_fSideAhead = SIDE_AHEAD;
    oMagPool = &CManagerPool::GetInstance();
}

// With the default limit, x must be above 116.68 (114.5 + 2.18).
bool CMatchLineSite::InnerRoom() const {
    return transform.position().x - INNER_ROOM > fMinNearStraDis;
}

bool CMatchLineSite::OuterRoom() const {
    return transform.position().x + OUTER_ROOM <= OUTER_LIMIT;
}

bool CMatchLineSite::IsToInner() {
    if (!InnerRoom()) return false;
    BuildSide(rectLeft, -SIDE_OUTER, -LANE_HALF);
    return SideFree(rectLeft);
}

bool CMatchLineSite::IsToOuter() {
    if (!OuterRoom()) return false;
    BuildSide(rectRight, LANE_HALF, SIDE_OUTER);
    return SideFree(rectRight);
}

float CMatchLineSite::DistanceFromAxis() const {
    return std::abs(transform.position().x);
}

// Unlike the ring, the end of a lane change keeps the turn-back clock: the horse usually faces +z at once.
void CMatchLineSite::LaneChange(bool inner) {
    // The turn stops growing at 50 degrees (2 x 25) from the heading recorded when the change
    // began.
    if (inner ? InnerRoom() : OuterRoom()) {
        if (math::Angle(transform.forward(), vtOriForward) < kMaxTurnShare * angle) {
            if (inner)
                m_objHorse.Left(transform, angle);
            else
                m_objHorse.Right(transform, angle);
        }
        if (IsForwardRotate()) return;
    }
    m_euRunState = S::enum_run_state_transition;
}

void CMatchLineSite::DealRunLeftState() {
    LaneChange(true);
}

void CMatchLineSite::DealRunRightState() {
    LaneChange(false);
}

void CMatchLineSite::DealTransitionState() {
    const float t = eng::Time::time() - m_objHorse.m_fStartRotateTime;
    // The blend weight is the seconds since the rotate clock was set, so it grows each frame until
    // CheckOfStra snaps the heading.
    transform.SetRotation(math::Lerp(transform.rotation(), math::Identity(), t));
    if (CheckOfStra()) m_euRunState = S::enum_run_state_forward;
}
