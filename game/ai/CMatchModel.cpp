/*
 * Runs a computer horse as a state machine: the current run state's step picks a speed policy and
 * may turn the horse or choose the next state, then the speed policy is applied and the horse
 * moves. Only the forward state surveys the course, adding up free directions as bits that the
 * decision step turns into a lane change, a target, an easing frame or plain running. Lane changes
 * and targets lead back to forward through the transition state. A state chosen in one frame
 * therefore takes effect in the next.
 */
#include "ai/CMatchModel.hpp"

#include "ai/MatchLength.hpp"
#include "common/Quar.hpp"
#include "common/RaceContext.hpp"
#include "course/CManagerPool.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"

#include <cmath>

using eng::Vector3;
namespace math = eng::math;
using S = CMatchModel::EuRunState;

namespace {

Vector3 Ground(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

// The rectangles lie on the ground plane, so their y fields hold world z.
void SetCorner(float& x, float& y, const Vector3& p) {
    x = p.x;
    y = p.z;
}

// Corners go round the outline in order: far left, far right, near right, near left as seen from
// the horse. Keep that order in each caller.
void BuildRect(CRect& r, const Vector3& left, const Vector3& top, const Vector3& right, const Vector3& down) {
    SetCorner(r.xLeft, r.yLeft, left);
    SetCorner(r.xTop, r.yTop, top);
    SetCorner(r.xRight, r.yRight, right);
    SetCorner(r.xDown, r.yDown, down);
}

} // namespace

CMatchModel::CMatchModel(CHorse& oHorse, eng::Transform& ts) : m_objHorse(oHorse), transform(ts) {
    // Drawn once and kept for the model's life, so building a model uses up one random draw.
    PUMP_FACTOR =
        m_arrPumpTime[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(m_arrPumpTime.size())))];
    SetMatchSpeed();
}

void CMatchModel::SetMatchSpeed() {
    const CHorseEntity& e = m_objHorse.m_oHorseEntity;
    fSprintSpeedLimit = e.m_fSprintAssignRate * e.m_fMaxSpeed;
    fNormalSpeedLimit = e.m_fNormalAssignRate * e.m_fMaxSpeed;
}

float CMatchModel::Now() const {
    return eng::Time::time();
}

// run state -> its step this frame; the two states that are never entered do nothing.
const CMatchModel::StateStep* CMatchModel::StateTable() {
    // Indexed by the numeric value of the run state: entries must stay in enum order, and the
    // range check in Update must match the last entry.
    static const StateStep table[] = {&CMatchModel::StepForward,    &CMatchModel::StepLeft,
                                      &CMatchModel::StepRight,      &CMatchModel::StepEasy,
                                      &CMatchModel::StepTransition, &CMatchModel::StepToTarget};
    return table;
}

void CMatchModel::Update() {
    // The direction bits are added up, not assigned, so they must start from zero each frame.
    m_iOperDirCal = 0;
    const int state = static_cast<int>(m_euRunState);
    if (state >= 0 && state <= static_cast<int>(S::enum_run_state_to_target)) (this->*StateTable()[state])();
    // Runs after the state step because that step has just set the policy for this frame.
    switch (m_euSpeedState) {
    case EuSpeedState::enum_speed_decrement:
        m_objHorse.DecreaseSpeed();
        break;
    case EuSpeedState::enum_speed_add:
        Pump();
        break;
    case EuSpeedState::enum_speed_keep:
        break;
    }
    ForwardMove();
}

void CMatchModel::StepForward() {
    m_euSpeedState = EuSpeedState::enum_speed_add;
    HandleForwardState();
}
void CMatchModel::StepLeft() {
    m_euSpeedState = EuSpeedState::enum_speed_keep;
    DealRunLeftState();
}
void CMatchModel::StepRight() {
    m_euSpeedState = EuSpeedState::enum_speed_keep;
    DealRunRightState();
}
// One brake step and nothing else: no push, no second brake from the speed policy.
void CMatchModel::StepEasy() {
    // Easing lasts a single frame: the next one surveys again, and a horse still blocked by a
    // slower one comes back here on the frame after.
    m_euRunState = S::enum_run_state_forward;
    m_objHorse.DecreaseSpeed();
    m_euSpeedState = EuSpeedState::enum_speed_keep;
}
void CMatchModel::StepTransition() {
    m_euSpeedState = EuSpeedState::enum_speed_add;
    DealTransitionState();
}
void CMatchModel::StepToTarget() {
    m_euSpeedState = EuSpeedState::enum_speed_keep;
    DealRunToTarget();
}

// Uses the heading as turned in this frame; at 12 units/s and a 0.02 s frame the horse advances
// 0.24 units.
void CMatchModel::ForwardMove() {
    transform.SetPosition(transform.position() +
                          transform.forward() * m_objHorse.m_fCurSpeed * eng::Time::deltaTime());
}

// Counts down to the next push. The clock runs only under the add policy, so lane changes and
// target steering pause it. With a period of 2.2 a push comes after about 2.2 s of such frames,
// and the animation flag drops again on the next call.
void CMatchModel::Pump() {
    m_objHorse.m_fPumpTime -= eng::Time::deltaTime();
    if (m_objHorse.m_fPumpTime >= 0.0f) {
        m_objHorse.bPlayPushAnimation = false;
        return;
    }
    // With a match length of 1000, the sprint limit applies once more than 800 units are run.
    const bool sprint =
        ai_match::MatchLength() - static_cast<float>(m_objHorse.m_fTotalRunLength) < SPRINT_DISTANCE;
    // The limit is tested before the push, so one push can carry the speed past it. At or beyond
    // that point the animation and the clock go on, only the gain is left out.
    if (m_objHorse.m_fCurSpeed <= (sprint ? fSprintSpeedLimit : fNormalSpeedLimit))
        m_objHorse.IncreaseSpeed();
    m_objHorse.bPlayPushAnimation = true;
    m_objHorse.m_fPumpTime = PUMP_FACTOR;
}

void CMatchModel::TakeOthers() {
    m_arrOthers.clear();
    // Set even without a line-up: the empty list then makes the area tests find nobody.
    m_bOthersTaken = true;
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return;
    const int self = m_objHorse.m_oHorseEntity.m_iId;
    const int count = game::Race().m_iHorseCount;
    for (int id = 0; id < count; ++id)
        if (const eng::Transform* other = id == self ? nullptr : lineUp->HorsePos(id))
            m_arrOthers.push_back({other->position(), lineUp->Horse(id)});
}

void CMatchModel::HandleForwardState() {
    TakeOthers();
    HandleForwardStateOnce();
    // Must be cleared before leaving: lane changes test the square round the horse in later frames
    // and would otherwise read old positions.
    m_bOthersTaken = false;
}

void CMatchModel::HandleForwardStateOnce() {
    // Comes first because the rectangles below are built from the corrected heading.
    AdjustHeading();
    // Reset before the search, which takes it by reference, so that the previous frame's obstacle
    // kind is not carried over.
    toolName = EuToolName::enum_default;
    if (oMagPool)
        vtCurObsPos = oMagPool->FindNearPosOfObsInSite(transform.forward(), transform.position(), toolName,
                                                       vtLeftArmPos, vtRightArmPos);
    if (IsToInner()) m_iOperDirCal += INNER_FREE;
    if (IsForwardWithHorse(frontHorseSpeed)) m_iOperDirCal += AHEAD_FREE;
    if (IsToOuter()) m_iOperDirCal += OUTER_FREE;
    DecideDirection();
}

// A negative best means no horse found yet. Without a speed pointer the first hit is enough; with
// one, the whole line-up is scanned for the nearest, and the pointer is left untouched if nobody
// is inside.
bool CMatchModel::AnyHorseIn(const CRect& rect, float* nearestSpeed) const {
    if (m_bOthersTaken) return AnyTakenHorseIn(rect, nearestSpeed);
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return false;
    const int self = m_objHorse.m_oHorseEntity.m_iId;
    const Vector3 p = transform.position();
    float best = -1.0f;
    const Quar::RectTest inRect(rect);
    const int count = game::Race().m_iHorseCount;
    for (int id = 0; id < count; ++id) {
        if (id == self) continue;
        const eng::Transform* other = lineUp->HorsePos(id);
        if (!other) continue;
        const Vector3 q = other->position();
        if (!inRect.Contains(q.x, q.z)) continue;
        const CHorse* model = lineUp->Horse(id);
        if (!model) continue;
        if (!nearestSpeed) return true;
        const float d = math::Distance(p, q);
        if (best < 0.0f || d < best) { // strictly nearer: on a tie the lower id stays
            best = d;
            *nearestSpeed = model->m_fCurSpeed;
        }
    }
    return best >= 0.0f;
}

// AnyHorseIn over the horses TakeOthers found, in the same order.
bool CMatchModel::AnyTakenHorseIn(const CRect& rect, float* nearestSpeed) const {
    const Vector3 p = transform.position();
    float best = -1.0f;
    const Quar::RectTest inRect(rect);
    for (const COtherHorse& other : m_arrOthers) {
        // The list may hold entries without a model; they are passed over here, as in the fresh
        // scan.
        if (!inRect.Contains(other.pos.x, other.pos.z) || !other.model) continue;
        if (!nearestSpeed) return true;
        const float d = math::Distance(p, other.pos);
        if (best < 0.0f || d < best) {
            best = d;
            *nearestSpeed = other.model->m_fCurSpeed;
        }
    }
    return best >= 0.0f;
}

// True when the strip ahead, 7 long and 1.2 wide, is empty; speed is then -1, otherwise that of
// the nearest horse in it.
bool CMatchModel::IsForwardWithHorse(float& speed) {
    const Vector3 p = transform.position(), f = Ground(transform.forward()), r = Ground(transform.right());
    BuildRect(rectForward, p + f * FORWARD_LENGTH - r * LANE_HALF, p + f * FORWARD_LENGTH + r * LANE_HALF,
              p + r * LANE_HALF, p - r * LANE_HALF);
    speed = -1.0f;
    return !AnyHorseIn(rectForward, &speed);
}

// Offsets run along the horse's right, negative being the inner side. The smaller one goes first
// to keep the corner order: the inner strip is -1.8 to -0.6, the outer 0.6 to 1.8. With the
// default reach it is 10.08 units long.
void CMatchModel::BuildSide(CRect& rect, float nearOffset, float farOffset) const {
    const Vector3 p = transform.position(), f = Ground(transform.forward()), r = Ground(transform.right());
    const float a = m_fSideBehind, b = m_fSideAhead;
    BuildRect(rect, p + f * b + r * nearOffset, p + f * b + r * farOffset, p - f * a + r * farOffset,
              p - f * a + r * nearOffset);
}

bool CMatchModel::SideFree(const CRect& rect) const {
    return !AnyHorseIn(rect, nullptr);
}

// The field bound is tested first; when it fails, rectLeft keeps its earlier corners.
bool CMatchModel::IsToInner() {
    const Vector3 p = transform.position();
    if (!m_objHorse.IsInnerBoundOfField(p.x, p.z)) return false;
    BuildSide(rectLeft, -SIDE_OUTER, -LANE_HALF);
    return SideFree(rectLeft);
}

bool CMatchModel::IsToOuter() {
    const Vector3 p = transform.position();
    if (!m_objHorse.IsOuterBoundOfField(p.x, p.z)) return false;
    BuildSide(rectRight, LANE_HALF, SIDE_OUTER);
    return SideFree(rectRight);
}

// True while the 5.6 by 5.6 square round the horse holds no other horse; unlike the strip tests it
// covers all sides.
bool CMatchModel::IsForwardRotate() {
    const Vector3 p = transform.position(), f = Ground(transform.forward()), r = Ground(transform.right());
    BuildRect(rectCurPos, p + f * NEAR_HALF - r * NEAR_HALF, p + f * NEAR_HALF + r * NEAR_HALF,
              p - f * NEAR_HALF + r * NEAR_HALF, p - f * NEAR_HALF - r * NEAR_HALF);
    return !AnyHorseIn(rectCurPos, nullptr);
}

void CMatchModel::RotateYaw(float degrees) {
    transform.Rotate(math::kUp, degrees);
}

// The sign of s picks the reference heading, +z for 1 and -z for -1.
void CMatchModel::CheckAngle(float s) {
    const float theta = math::Angle(transform.forward(), Vector3(0.0f, 0.0f, s));
    if (theta > 0.000001f) RotateYaw(-theta);
}

// Sets the heading square to the radius from the curve centre at x 0, z pointZ: a measured angle
// of 92 degrees gives a yaw of 2.
void CMatchModel::AutoRotate(float pointZ) {
    const Vector3 p = transform.position();
    const float theta = math::Angle(Vector3(p.x, p.y, p.z - pointZ), transform.forward());
    RotateYaw(theta - 90.0f);
}

bool CMatchModel::CheckCurve(float a) {
    // Written as a negated range so that a NaN angle is refused too.
    if (!(a > -0.5f && a < 0.5f)) return false;
    RotateYaw(a);
    return true;
}

// The side of the z axis tells which straight the horse is on: positive x runs to +z, the rest to
// -z. Within 0.1 degree the heading is snapped exactly, which removes the remainder a blend would
// leave, and true tells the caller that the turn is over.
bool CMatchModel::CheckOfStra() {
    const Vector3 f = transform.forward();
    if (transform.position().x > 0.0f) {
        if (math::Angle(f, Vector3(0.0f, 0.0f, 1.0f)) >= 0.1f) return false;
        transform.SetEulerAngles(Vector3(0.0f));
        return true;
    }
    if (math::Angle(f, Vector3(0.0f, 0.0f, -1.0f)) >= 0.1f) return false;
    Vector3 e = transform.eulerAngles();
    e.y = 180.0f;
    transform.SetEulerAngles(e);
    return true;
}

void CMatchModel::RecordHeading() {
    vtOriForward = transform.forward();
}

void CMatchModel::DecideDirection() {
    // Evaluated before the switch, and not free of effects: it sets the target position and may
    // restart the avoiding clock, whichever case follows.
    const bool T = toolName != EuToolName::enum_default && CheckToolInTarget();
    auto toTargetOr = [&](S side) {
        if (T) {
            m_euRunState = S::enum_run_state_to_target;
        } else {
            // The lane change measures its turn from this heading, so it is recorded at the moment
            // the change is chosen.
            RecordHeading();
            m_euRunState = side;
        }
    };
    switch (m_iOperDirCal) {
    // Blocked on all three: brake only if faster than the horse in front, since at equal speed the
    // gap holds.
    case 0:
        if (m_objHorse.m_fCurSpeed > frontHorseSpeed) m_euRunState = S::enum_run_state_easy;
        break;
    case INNER_FREE:
        toTargetOr(S::enum_run_state_left);
        break;
    case OUTER_FREE:
        toTargetOr(S::enum_run_state_right);
        break;
    // For example, at distance 117 the horse goes right, at 120 left.
    case INNER_FREE + OUTER_FREE:
        toTargetOr(DistanceFromAxis() < PASS_OUTSIDE_BELOW ? S::enum_run_state_right
                                                           : S::enum_run_state_left);
        break;
    case AHEAD_FREE:
        m_euRunState = S::enum_run_state_forward;
        break;
    // Sums 5 to 7: the open lane is preferred to a side, so the state stays forward unless an
    // obstacle needs steering round.
    default: // ahead free and a side free
        if (T) m_euRunState = S::enum_run_state_to_target;
        break;
    }
}

bool CMatchModel::CheckToolInTarget() {
    vtTargetPos = vtCurObsPos;
    switch (toolName) {
    case EuToolName::enum_obstHorizon:
    case EuToolName::enum_obstCross:
        return TargetBar();
    case EuToolName::enum_obstVertical:
        return TargetVertical();
    case EuToolName::enum_obstWoodWall:
        return TargetWall();
    default: // long fences, water and sand are jumped
        return false;
    }
}

// Aims at the nearest of the centre and the two arm points: distances 4 left, 6 right and 5 centre
// give the left arm. On a tie that no branch takes, the centre set by the caller stays.
bool CMatchModel::TargetBar() {
    if (!m_objHorse.m_bAvoidWoodWall || m_objHorse.m_bJump) return false;
    m_objHorse.m_fStartAvoidWallTime = Now() - 1.0f; // a bar close ahead: turn at once
    const Vector3 p = transform.position();
    const float dl = math::Distance(p, vtLeftArmPos), dr = math::Distance(p, vtRightArmPos);
    const float dc = math::Distance(p, vtCurObsPos);
    if (dl > dc && dr > dc)
        vtTargetPos = vtCurObsPos;
    else if (dl < dr && dl < dc)
        vtTargetPos = vtLeftArmPos;
    else if (dl > dr && dr < dc)
        vtTargetPos = vtRightArmPos;
    return true;
}

bool CMatchModel::TargetVertical() {
    IsForwardWithHorse(frontHorseSpeed); // rebuilds rectForward at this frame's position
    if (!Quar::IsInRect(rectForward, vtCurObsPos.x, vtCurObsPos.z)) return false;
    m_objHorse.m_fStartAvoidWallTime = Now();
    // An odd sum means the inner bit is set, so the left arm is taken; otherwise the right one.
    vtTargetPos = (m_iOperDirCal % 2 == 1) ? vtLeftArmPos : vtRightArmPos;
    return true;
}

bool CMatchModel::TargetWall() {
    if (!m_objHorse.m_bAvoidWoodWall) return false;
    m_objHorse.m_fStartAvoidWallTime = Now();
    const Vector3 p = transform.position();
    const Vector3 zero(0.0f);
    // An arm position of zero counts as not set, and the other arm is used instead of the nearer
    // one.
    if (math::Distance(p, vtLeftArmPos) < math::Distance(p, vtRightArmPos))
        vtTargetPos = vtLeftArmPos != zero ? vtLeftArmPos : vtRightArmPos;
    else
        vtTargetPos = vtRightArmPos != zero ? vtRightArmPos : vtLeftArmPos;
    return true;
}

// The checks run in order and a later one overrides the state set by an earlier one. Clearing the
// avoid flag keeps bars and walls from being targeted again until it is set anew; vertical bars do
// not look at it.
void CMatchModel::DealRunToTarget() {
    const Vector3 p = transform.position();
    const Vector3 d = math::Normalized(Ground(vtTargetPos - p));
    Vector3 f = transform.forward();
    const float alpha = math::Angle(f, d);
    if (alpha > TARGET_BEHIND) {
        m_euRunState = S::enum_run_state_forward;
        m_objHorse.m_bAvoidWoodWall = false;
    }
    if (m_objHorse.m_bJump) {
        m_euRunState = S::enum_run_state_transition;
        m_objHorse.m_bAvoidWoodWall = false;
    }
    if (alpha > TARGET_TURN_ABOVE) {
        // The weight grows with time since the target was taken: 0.3 after 0.1 s for walls and
        // vertical bars, while horizontal and cross bars start at 3 because their clock is set one
        // second back.
        f = math::Lerp(f, d, TARGET_TURN_RATE * (Now() - m_objHorse.m_fStartAvoidWallTime));
        // Blending two opposite directions can cancel to zero, which gives no heading to look
        // along.
        if (math::SqrMagnitude(Ground(f)) > 0.0f) transform.SetRotation(math::LookRotation(Ground(f)));
    }
    const float ground = math::Magnitude(Ground(vtTargetPos - p));
    // The angle is the one from before this frame's turn, while the dot product uses the turned
    // direction.
    if (alpha < TARGET_DONE_BELOW || glm::dot(f, d) < 0.0f || ground < TARGET_REACHED) {
        m_euRunState = S::enum_run_state_transition;
        m_objHorse.m_bAvoidWoodWall = false;
        // Restarts the clock that the transition's blend back to the track direction is timed by.
        m_objHorse.m_fStartRotateTime = Now();
    }
}
