/*
 * Steers a horse round a ring of two straights joined by curves centred at z = 130 and z = -130.
 * The piece of track is picked from the position on each call. A lane change turns the heading,
 * then stamps a start time and hands over to the transition state, which blends the heading back
 * from that time and returns to forward running.
 */
#include "ai/CMatchRingSite.hpp"

#include "common/CommonData.hpp"
#include "common/Quar.hpp"
#include "course/CManagerPool.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "horse/CHorse.hpp"

#include <cmath>

using eng::Vector3;
namespace math = eng::math;
using S = CMatchModel::EuRunState;

namespace {
constexpr float kCurveZ = CommonData::m_fHalfStraFieldLen; // beyond |z| = 130: a curve
// A lane change turns at most this many times `angle` away from the heading it started with.
constexpr float kMaxTurnShare = 2.0f;
} // namespace

CMatchRingSite::CMatchRingSite(CHorse& oHorse, eng::Transform& ts) : CMatchModel(oHorse, ts) {
    oMagPool = &CManagerPool::GetInstance();
}

void CMatchRingSite::AdjustDirection() {
    const Vector3 p = transform.position();
    if (p.z > kCurveZ)
        AutoRotate(kCurveZ);
    else if (p.z < -kCurveZ)
        AutoRotate(-kCurveZ);
    else
        CheckAngle(p.x > 0.0f ? 1.0f : -1.0f);
}

float CMatchRingSite::DistanceFromAxis() const {
    const Vector3 p = transform.position();
    return std::abs(p.z) > kCurveZ ? Quar::GetDisToCenter(p.x, p.z) : std::abs(p.x);
}

void CMatchRingSite::LaneChange(bool inner) {
    const Vector3 p = transform.position();
    const bool room =
        inner ? m_objHorse.IsInnerBoundOfField(p.x, p.z) : m_objHorse.IsOuterBoundOfField(p.x, p.z);
    if (room) {
        // With angle = 5 the turning stops once the heading is 10 degrees or more from
        // vtOriForward.
        if (math::Angle(transform.forward(), vtOriForward) < kMaxTurnShare * angle) {
            if (inner)
                m_objHorse.Left(transform, angle);
            else
                m_objHorse.Right(transform, angle);
        }
        if (IsForwardRotate()) return; // carry on next frame
    }
    m_euRunState = S::enum_run_state_transition;
    m_objHorse.m_fStartRotateTime = eng::Time::time();
}

void CMatchRingSite::DealRunLeftState() {
    LaneChange(true);
}

void CMatchRingSite::DealRunRightState() {
    LaneChange(false);
}

void CMatchRingSite::DealTransitionState() {
    const Vector3 p = transform.position();
    const float t = eng::Time::time() - m_objHorse.m_fStartRotateTime;
    if (std::abs(p.z) < kCurveZ) {
        const Vector3 to = p.x > 0.0f ? Vector3(0.0f) : Vector3(0.0f, 180.0f, 0.0f);
        // The blend starts from the current rotation, not from the one at the stamp, so its steps
        // compound while t grows.
        transform.SetRotation(math::Lerp(transform.rotation(), math::Euler(to), t));
        if (CheckOfStra()) m_euRunState = S::enum_run_state_forward;
        return;
    }
    const float cz = p.z >= 0.0f ? kCurveZ : -kCurveZ;
    // Zero when the heading is tangent, at right angles to the radius. At 80 degrees a is -10, so
    // a local yaw of 50 gets the target 40.
    const float a = math::Angle(transform.forward(), Vector3(p.x, p.y, p.z - cz)) - 90.0f;
    if (CheckCurve(a)) m_euRunState = S::enum_run_state_forward;
    const Vector3 local = transform.localEulerAngles();
    const Vector3 to(transform.eulerAngles().x, a + local.y, local.z);
    transform.SetRotation(math::Lerp(transform.rotation(), math::Euler(to), t));
}
