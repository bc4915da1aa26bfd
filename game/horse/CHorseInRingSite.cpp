/*
 * Runs a horse on an oval track of two straights, at positive and negative x, joined by half
 * circles centred on z = 130 and z = -130. GetHorseRunLength first works out which of four parts
 * the horse is in and records it, and that history decides whether a lap or any distance counts.
 * The part it stores is also read by the field-bound tests and by SideStep, so it has to be
 * current before they run. Contact responses blend the transform toward a corrected place and
 * heading, and ask the room tests about the other horses of the line-up before some sideways
 * moves. Curve tests mix plain and squared radii, so each limit must be compared in its own form.
 */
#include "horse/CHorseInRingSite.hpp"
#include "common/RaceContext.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "common/Quar.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorseLineUp.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

using eng::Contact;
using eng::Quaternion;
using eng::Transform;
using eng::Vector3;
namespace math = eng::math;

namespace {

constexpr float kHalfStraight = CommonData::m_fHalfStraFieldLen; // 130
constexpr float kStartZ = CommonData::BEGIN_POS_LINE_SITE;       // -93
constexpr float kStraightLength = 2.0f * kHalfStraight;          // 260
// A lap is counted only just past the start line, in this window of z.
constexpr float kLapWindowEnd = -63.0f;

// Put-back limits on a straight and where a horse is put.
constexpr float kStraightInnerLimit = 111.9f;
constexpr float kStraightOuterLimit = 130.1f;
constexpr float kPutBackX = 122.0f;
constexpr float kPutBackOutward = 14.0f;
constexpr float kPutBackInward = 15.0f;

// Look-ahead area and horse size.
constexpr float kViewDis = 2.8f;
constexpr float kHalfWidth = 1.68f;
constexpr float kSideStep = 0.6f;
constexpr float kBarPush = 1.2f;
// The same radius that m_fMaxNearCurveDis holds squared.
constexpr float kOuterCurveLimit = 128.0f;
constexpr float kInnerHalfWidth = 5.0f; // |x| - 112.9 <= 5: the inner half of a straight's lanes

// Room-test thresholds, squared distances (1.68^2, 11.76^2 and 7 x 1.68^2).
constexpr float kSideBySide = 2.8224f;
// A nearest horse in the same lane must be at least 11.76 away, one in another lane only about
// 4.44.
constexpr float kRoomSameLane = 138.29758f;
constexpr float kRoomOtherLane = 19.7568f;
// Larger than both room thresholds, so a search that finds no horse reports room.
constexpr float kNoHorse = 65535.0f;

// Meant for points beyond the straights: z = 150 gives 130 and z = -150 gives -130.
float CurveCentreZ(float z) {
    return z > 0.0f ? kHalfStraight : -kHalfStraight;
}
float SqrCentreDist(float x, float z, float cz) {
    return x * x + (z - cz) * (z - cz);
}
bool OnStraight(float z) {
    return z >= -kHalfStraight && z <= kHalfStraight;
}
// The angle, degrees, between the plane vectors (x, z) and (ux, 0).
float PlaneAngle(float x, float z, float ux) {
    return math::Angle(Vector3(x, z, 0.0f), Vector3(ux, 0.0f, 0.0f));
}
Vector3 WithXZ(const Vector3& p, float x, float z) {
    return {x, p.y, z};
}
void BlendPosition(Transform& ts, const Vector3& target, float t) {
    ts.SetPosition(math::Lerp(ts.position(), target, t));
}
void BlendRotation(Transform& ts, const Quaternion& target, float t) {
    ts.SetRotation(math::Lerp(ts.rotation(), target, t));
}
// How far a horse's heading is from running along its curve: the angle between its forward direction and
// the centre-to-horse vector, less 90.
float CurveHeadingError(const Transform& ts, float cz) {
    const Vector3 p = ts.position();
    return math::Angle(ts.forward(), p - Vector3(0.0f, p.y, cz)) - 90.0f;
}

// What each guard bar of a straight does: turn toward the bar (running with it) or to a fixed heading
// (against it), which side flag that sets, and which way the horse is pushed off the bar.
struct StraightBar {
    std::string_view name;
    // True raises m_bLeftCollide, false m_bRightCollide; againstSetsLeft reads the same way.
    bool withSetsLeft;
    Vector3 againstEuler;
    bool againstSetsLeft;
    float pushDx;
};
// Positive x leads outward on the right-hand straight but inward on the left-hand one, so the
// inner bars CubeRight1 and CubeLeft1 push in opposite directions.
constexpr std::array<StraightBar, 4> kStraightBars{{
    {"CubeRight1", true, {0, 180, 0}, false, +kBarPush},
    {"CubeRight2", false, {0, 180, 0}, true, -kBarPush},
    {"CubeLeft1", false, {0, 0, 0}, true, -kBarPush},
    // Heading 0 with a one-degree roll: this bar's scene orientation.
    {"CubeLeft2", true, {0, 0, 1}, false, +kBarPush},
}};

} // namespace

CHorseInRingSite::CHorseInRingSite(const CHorseEntity& horseEntity, float jumpRate, bool bPlayer)
    : CHorse(horseEntity, jumpRate, bPlayer) {
    // The two inner limits are plain distances while the two outer ones are squares. A new value
    // has to keep the form of the member it replaces, because the tests do not convert.
    m_fMinNearCurveDis = 114.5f;
    m_fMaxNearCurveDis = 16384.0f; // 128^2
    m_fOuterBoundCurve = 16129.0f; // 127^2
    fMinNearStraDis = 114.5f;
}

// ---- parts, laps and run length ---------------------------------------------------------------------

void CHorseInRingSite::GetCurPart(const Vector3& position) {
    // Parts are numbered in running order: right-hand straight, curve at positive z, left-hand
    // straight, curve at negative z. The ends at exactly z = 130 and z = -130 belong to the curves
    // here, although OnStraight counts them as straight.
    const float x = position.x, z = position.z;
    if (z >= kHalfStraight)
        m_iPart = 2;
    else if (z <= -kHalfStraight)
        m_iPart = 4;
    else
        m_iPart = x > 0.0f ? 1 : 3;
    // The lap test uses the history from before this call. Clearing it once the lap is counted
    // keeps later calls inside the window from counting the same lap again.
    if (m_iPart == 1 && z > kStartZ && z < kLapWindowEnd && m_oCheckLapCount.IsAddLap()) {
        ++m_iLapCount;
        m_oCheckLapCount.Clear();
    }
    // Recorded last, so after a counted lap the new history begins with part 1.
    m_oCheckLapCount.Push(m_iPart);
}

std::optional<float> CHorseInRingSite::AlongLap(const Vector3& position) const {
    // Distance is measured from the corner where part 1 begins, at z = -130, and not from the
    // start line; GetHorseRunLength takes off the offset. An empty result means the earlier parts
    // were not run in order.
    const float x = position.x, z = position.z;
    const CheckLapCount& lap = m_oCheckLapCount;
    switch (m_iPart) {
    case 1:
        if (z > kStartZ && lap.IsNotNormalRunInPart1()) return std::nullopt;
        // z = 20 gives 150, and z = -100 gives 30 by the line below, plus a lap length if the
        // finished lap is still uncounted.
        if (z > 0.0f) return z + kHalfStraight;
        // Between z = -130 and the start line a lap may be run but not yet counted.
        return kHalfStraight - std::abs(z) + (lap.IsAddLap() ? LAP_LENGTH : 0.0f);
    case 2:
        if (!lap.IsAddPart1()) return std::nullopt;
        // The angle grows from 0 where the right-hand straight ends to 180 where the left-hand one
        // begins, so halfway round adds half of the half circle to 260.
        return halfCircleLength * PlaneAngle(x, z - kHalfStraight, 1.0f) / 180.0f + kStraightLength;
    case 3:
        if (!lap.IsAddPart2()) return std::nullopt;
        // This straight is run toward negative z and both forms equal 130 - z: z = 100 gives 30
        // and z = -50 gives 180.
        return (z < 0.0f ? std::abs(z) + kHalfStraight : kHalfStraight - z) + halfCircleLength +
               kStraightLength;
    case 4:
        if (!lap.IsAddPart3()) return std::nullopt;
        // Measured from the negative x side, where this curve is entered, so the angle again
        // starts at 0.
        return halfCircleLength * PlaneAngle(x, z + kHalfStraight, -1.0f) / 180.0f + halfCircleLength +
               2.0f * kStraightLength;
    default:
        return std::nullopt;
    }
}

float CHorseInRingSite::GetHorseRunLength(const Vector3& position) {
    // Must come first, because AlongLap reads the part and the history that this call updates.
    GetCurPart(position);
    curLapLength = 0.0f;
    const std::optional<float> along = AlongLap(position);
    if (!along) {
        // The parts were not run in order: no distance counts until they are.
        m_fTotalRunLength = 0;
        return 0.0f;
    }
    curLapLength = *along;
    // Lap length, distance and offset are each cut to whole numbers before they are combined, so
    // the total moves in whole units; curLapLength keeps the fraction.
    m_fTotalRunLength = m_iLapCount * static_cast<int>(LAP_LENGTH) + static_cast<int>(*along) -
                        static_cast<int>(START_OFFSET);
    return static_cast<float>(m_fTotalRunLength);
}

// ---- putting a horse back ---------------------------------------------------------------------------

void CHorseInRingSite::AutoCheckPos(Transform& transform) {
    const Vector3 p = transform.position();
    float x = p.x, z = p.z;
    if (OnStraight(z)) {
        const bool right = x > 0.0f;
        const float ax = std::abs(x);
        // Both limits count as on the track. A horse at x = -110 is outside them and goes to -122
        // with heading 180.
        if (ax >= kStraightInnerLimit && ax <= kStraightOuterLimit) return;
        transform.SetPosition({right ? kPutBackX : -kPutBackX, p.y, z});
        transform.SetLocalEulerAngles({0.0f, right ? 0.0f : 180.0f, 0.0f});
    } else {
        const float cz = CurveCentreZ(z);
        const float d2 = SqrCentreDist(x, z, cz);
        // Both flags are compared with a squared distance, so they hold squared radii. A horse
        // between them is left alone.
        if (d2 < m_fInnerDistFlag)
            Quar::OutOffPoint(x, z, kPutBackOutward);
        else if (d2 > m_fOuterDistFlag)
            Quar::InnerOffPoint(x, z, kPutBackInward);
        else
            return;
        // The position is set before AutoRotate, which reads it back to find the radius the horse
        // should be square to.
        transform.SetPosition({x, p.y, z});
        AutoRotate(transform, cz);
    }
    // Reached only when the horse was put back. Both speeds are cleared so that no old target
    // remains.
    m_fCurSpeed = 0.0f;
    m_oHorseEntity.m_fCurSpeed = 0.0f;
}

void CHorseInRingSite::AutoRotate(Transform& transform, float cz) const {
    // Turning by the heading error about the world's up axis changes the yaw until the horse is at
    // right angles to the radius.
    transform.Rotate(math::kUp, CurveHeadingError(transform, cz), eng::Space::World);
}

// ---- room ---------------------------------------------------------------------------------------------

bool CHorseInRingSite::IsInnerBoundOfField(float x, float z) {
    // True while the horse is clear of the inner limit. With 114.5 as the limit, part 1 needs x
    // above 116.68 and part 3 needs x at or below -116.18; the curves need a radius above 116.68.
    switch (m_iPart) {
    case 1:
        return x - 2.18f > fMinNearStraDis;
    case 3:
        return x + kHalfWidth <= -fMinNearStraDis;
    case 2:
    case 4:
        return std::sqrt(SqrCentreDist(x, z, z >= 0.0f ? kHalfStraight : -kHalfStraight)) - 2.18f >
               m_fMinNearCurveDis;
    default:
        return true;
    }
}

bool CHorseInRingSite::IsOuterBoundOfField(float x, float z) {
    switch (m_iPart) {
    case 1:
        return x + kHalfWidth <= CommonData::m_fNearOuterStraVertField;
    case 3:
        return x - kHalfWidth >= -CommonData::m_fNearOuterStraVertField;
    case 2:
    case 4:
        // The horse's centre is compared with the squared radius 127, with no half width added. A
        // part outside 1 to 4 has no bound.
        return SqrCentreDist(x, z, z >= 0.0f ? kHalfStraight : -kHalfStraight) < m_fOuterBoundCurve;
    default:
        return true;
    }
}

namespace {

int LineUpCount() {
    // Without a line-up the count is 0, the searches over it find nothing and no horse blocks the
    // way.
    return game::Race().m_pInstanHorse ? game::Race().m_pInstanHorse->Count() : 0;
}

// Position of horse `id` of the line-up, unless it is `selfId` or missing.
bool OtherHorsePos(int selfId, int id, Vector3& pos) {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    // On failure pos is left as it was, so callers must check the result before using it.
    if (!lineUp || id == selfId) return false;
    const Transform* ts = lineUp->HorsePos(id);
    if (!ts) return false;
    pos = ts->position();
    return true;
}

// True when no other horse of the line-up stands where `blocks` says.
template <typename Blocks> bool NoOtherHorse(int selfId, Blocks blocks) {
    for (int id = 0; id < LineUpCount(); ++id) {
        Vector3 o;
        if (OtherHorsePos(selfId, id, o) && blocks(o)) return false;
    }
    return true;
}

// A horse in the band just beside x, toward +x or toward -x.
bool BesideTowardPlusX(const Vector3& o, float x) {
    // For x = 120 the band runs from 120.2 to 121.88, ends excluded. A horse level with this one
    // is on neither side, which leaves the decision to the caller's comparison of x.
    const float d = o.x - (x + 0.2f);
    return d > 0.0f && d < kHalfWidth;
}
bool BesideTowardMinusX(const Vector3& o, float x) {
    const float d = (x - 0.2f) - o.x;
    return d > 0.0f && d < kHalfWidth;
}
// Along z: from a little behind to further ahead in the direction of racing (+z on the right-hand
// straight, -z on the left-hand one).
bool AlongRightStraight(const Vector3& o, float z) {
    // For z = 0 this covers -2.8 to 5.6; the left-hand version covers -5.6 to 2.8, because ahead
    // is the other way there.
    return o.z > z - 2.8f && o.z < z + 5.6f;
}
bool AlongLeftStraight(const Vector3& o, float z) {
    return o.z > z - 5.6f && o.z < z + 2.8f;
}

} // namespace

bool CHorseInRingSite::IsOuterOffRightStra(float x, float z) const {
    // The horse's outer edge, not its centre, must stay within the border. Off this straight the
    // answer is no room.
    if (x + kHalfWidth > CommonData::RIGHT_BORDER || z < -kHalfStraight || z > kHalfStraight || x < 0.0f)
        return false;
    return NoOtherHorse(m_oHorseEntity.m_iId, [&](const Vector3& o) {
        return BesideTowardPlusX(o, x) && AlongRightStraight(o, z);
    });
}

bool CHorseInRingSite::IsInnerOffRightStra(float x, float z) const {
    // No separate test for the side is needed: x must exceed 114.5 + 1.68 = 116.18, which rules
    // out the left-hand straight.
    if (std::abs(z) > kHalfStraight || fMinNearStraDis >= x - kHalfWidth) return false;
    return NoOtherHorse(m_oHorseEntity.m_iId, [&](const Vector3& o) {
        return BesideTowardMinusX(o, x) && AlongRightStraight(o, z);
    });
}

bool CHorseInRingSite::IsInnerOffLeftStra(float x, float z) const {
    // The mirror of the right-hand test: x may be no greater than -116.18, and inward is toward
    // positive x.
    if (std::abs(z) > kHalfStraight || x + kHalfWidth > -fMinNearStraDis) return false;
    return NoOtherHorse(m_oHorseEntity.m_iId,
                        [&](const Vector3& o) { return BesideTowardPlusX(o, x) && AlongLeftStraight(o, z); });
}

bool CHorseInRingSite::IsOuterOffLeftStra(float x, float z) const {
    if (x > 0.0f || x - kHalfWidth < -CommonData::RIGHT_BORDER || std::abs(z) > kHalfStraight) return false;
    return NoOtherHorse(m_oHorseEntity.m_iId, [&](const Vector3& o) {
        return BesideTowardMinusX(o, x) && AlongLeftStraight(o, z);
    });
}

namespace {
// The nearest other horse on one side of this one in a curve: `inside` picks horses closer to the centre
// than b (squared), else further out. Ties keep the first found, scanning ids from the player's down.
struct NearestInCurve {
    float e = kNoHorse;      // its squared planar distance to this horse
    float centre = kNoHorse; // its squared distance to the curve centre
};
} // namespace

bool CHorseInRingSite::IsInnerOffCurve(float x, float z) const {
    if (std::abs(z) <= kHalfStraight) return false;
    const float cz = CurveCentreZ(z);
    const float b = SqrCentreDist(x, z, cz);
    // The inner edge of the horse must stay outside radius 114.5, so its centre needs a radius
    // above 116.18. The root is taken because this limit is a plain distance.
    if (m_fMinNearCurveDis >= std::sqrt(b) - kHalfWidth) return false;
    NearestInCurve n;
    for (int id = LineUpCount() - 1; id >= 0; --id) {
        Vector3 o;
        if (!OtherHorsePos(m_oHorseEntity.m_iId, id, o)) continue;
        const float d = SqrCentreDist(o.x, o.z, cz);
        const float e = (o.x - x) * (o.x - x) + (o.z - z) * (o.z - z);
        // Only horses nearer the centre compete, and the nearest of them alone decides the result
        // below.
        if (d < b && e < n.e) n = {e, d};
    }
    // With this horse at radius 120 and the other at 118, 14400 - 13924 = 476 is well over 2.8224,
    // so the smaller threshold applies and there is room from about 4.44 away.
    return !(n.e < (b - n.centre < kSideBySide ? kRoomSameLane : kRoomOtherLane));
}

bool CHorseInRingSite::IsOuterOffCurve(float x, float z) const {
    if (std::abs(z) <= kHalfStraight) return false;
    const float cz = CurveCentreZ(z);
    const float b = SqrCentreDist(x, z, cz);
    // Both sides are squared, so a centre at radius 128 or beyond has no room outward.
    if (m_fMaxNearCurveDis <= b) return false;
    NearestInCurve n;
    for (int id = LineUpCount() - 1; id >= 0; --id) {
        Vector3 o;
        if (!OtherHorsePos(m_oHorseEntity.m_iId, id, o)) continue;
        const float c = SqrCentreDist(o.x, o.z, cz);
        const float e = (o.x - x) * (o.x - x) + (o.z - z) * (o.z - z);
        if (c > b && e < n.e) n = {e, c};
    }
    // The subtraction is reversed from the inner test, since the horses considered here are
    // further out and the difference must stay positive.
    return !(n.e < (n.centre - b < kSideBySide ? kRoomSameLane : kRoomOtherLane));
}

// ---- contacts -----------------------------------------------------------------------------------------

void CHorseInRingSite::OnCollisionEnter(Transform& transform, const Contact& contact) {
    // Only a touched horse raises m_bCollision; every contact, with or without an object, still
    // goes on to the common handler.
    if (contact.other) {
        const int layer = contact.otherLayer();
        if (layer == CGameObjectLayer::GAME_LAYER_PLAYER_HORSE ||
            layer == CGameObjectLayer::GAME_LAYER_AI_HORSE)
            m_bCollision = true;
    }
    CommonCollisionEnter(transform, contact);
}

void CHorseInRingSite::OnCollisionStay(Transform& transform, const Contact& contact) {
    CommonCollisionStay(transform, contact);
}

void CHorseInRingSite::OnCollisionExit(const Contact& contact) {
    CommonCollisionExit(contact);
}

void CHorseInRingSite::CollisionWithBar(Transform& transform, const Contact& contact) {
    const Transform& bar = contact.otherTransform();
    // Saved before the speed step; the push is worked out from this point, while the rest of the
    // position is read again after the turn.
    const Vector3 p0 = transform.position();
    const float a = math::Angle(bar.forward(), transform.forward());
    const bool withBar = a <= 90.0f;
    BarContactSpeedStep(a);
    if (OnStraight(p0.z)) {
        const std::string& name = bar.name();
        // A bar whose name is not in the table changes neither heading, flags nor position here.
        for (const StraightBar& b : kStraightBars) {
            if (name != b.name) continue;
            BlendRotation(transform, withBar ? bar.rotation() : math::Euler(b.againstEuler),
                          m_fCollisionInnerAngleFactor);
            ((withBar ? b.withSetsLeft : b.againstSetsLeft) ? m_bLeftCollide : m_bRightCollide) = true;
            // Only x is aimed at a new value: from x = 113 at CubeRight1 the target is 114.2, and
            // the position factor decides how much of that is covered.
            BlendPosition(transform, WithXZ(transform.position(), p0.x + b.pushDx, transform.position().z),
                          m_fCollisionInnerPosFactor);
            break;
        }
    } else {
        const float cz = CurveCentreZ(p0.z);
        // In a curve the bar is identified by the half of the track the horse is on. Running with
        // the inner bar or against the outer one raises the left flag, and the other two cases
        // raise the right flag.
        const bool innerHalf = SqrCentreDist(p0.x, p0.z, cz) < m_fMidDistFlag;
        // Against the bar the horse turns to the bar's heading reversed.
        Vector3 reversed = bar.localEulerAngles();
        // Adds or takes off half a turn so that the angle stays within one turn: 270 becomes 90
        // and 90 becomes 270.
        reversed.y += reversed.y > 180.0f ? -180.0f : 180.0f;
        BlendRotation(transform, withBar ? bar.rotation() : math::Euler(reversed),
                      m_fCollisionInnerAngleFactor);
        (withBar == innerHalf ? m_bLeftCollide : m_bRightCollide) = true;
        float x = p0.x, z = p0.z;
        // The push leads away from the bar: outward from the inner one, inward from the outer one.
        if (innerHalf)
            Quar::OutOffPoint(x, z, kBarPush);
        else
            Quar::InnerOffPoint(x, z, kBarPush);
        BlendPosition(transform, WithXZ(transform.position(), x, z), m_fCollisionInnerPosFactor);
    }
    SetHorseY(transform);
}

// Horse contact. Each of the two horses runs this for itself; `other` is the touched horse. Only the
// horse behind (the other is ahead) does more than give way and move off the contact point.
void CHorseInRingSite::DealHorseCollision(Transform& transform, const Contact& contact) {
    Transform& other = OtherHorseTransform(contact);
    if (&other == &transform) return;
    const HorseContactStart s = HorseContactStartStep(transform, other, contact);
    if (!s.ahead) return;
    const Vector3 p = transform.position();
    // In a curve the speed cap applies to each contact from behind and the handling goes on below;
    // on a straight an overlap is dealt with and ends the contact there.
    if (std::abs(p.z) > kHalfStraight) {
        float& T = m_oHorseEntity.m_fCurSpeed;
        if (T > 20.0f) {
            T = 20.0f;
            m_fCurSpeed = 20.0f;
        }
        SeparateSideBySideInCurve(transform, other.position(), s.a, s.t);
    } else if (SeparateOverlapOnStraight(transform, other.position(), s.t)) {
        SetHorseY(transform);
        return;
    }
    // s.a was measured at the start of the contact, so the separation above does not alter which
    // case is chosen.
    if (s.a > 70.0f && s.a < 110.0f) {
        // Meeting nearly at right angles: a horse running along the track stops the crossing one.
        if (!RunsAlongTrack(transform)) return;
        StopCrossingHorse(transform, other, contact);
        SetHorseY(transform);
        return;
    }
    // Pushing comes first, and SideStep then reads both positions afresh, so its room tests see
    // the horses where they now stand.
    PushApart(transform, other, s.t);
    SideStep(transform, other.position(), s.t);
    SetHorseY(transform);
}

void CHorseInRingSite::SeparateSideBySideInCurve(Transform& transform, const Vector3& other, float a,
                                                 float t) const {
    const Vector3 p = transform.position();
    const float r = Quar::GetDisToCenter(p.x, p.z);
    const float ro = Quar::GetDisToCenter(other.x, other.z);
    const float s = std::hypot(p.x - other.x, p.z - other.z);
    // Applies only to horses running nearly parallel, less than 1.96 apart and less than 1.2 apart
    // in radius.
    if (!(a < 5.0f && s < 1.96f && std::abs(r - ro) < 1.2f)) return;
    float x = p.x, z = p.z;
    // Steps away from the other horse, outward when the radii are equal. The radius after the full
    // 0.6 step is tested first, and a step that would leave the lanes is dropped.
    if (ro > r) {
        Quar::InnerOffPoint(x, z, kSideStep);
        if (Quar::GetDisToCenter(x, z) > m_fMinNearCurveDis) BlendPosition(transform, WithXZ(p, x, z), t);
    } else {
        Quar::OutOffPoint(x, z, kSideStep);
        if (Quar::GetDisToCenter(x, z) < kOuterCurveLimit) BlendPosition(transform, WithXZ(p, x, z), t);
    }
}

bool CHorseInRingSite::SeparateOverlapOnStraight(Transform& transform, const Vector3& other, float t) const {
    const Vector3 p = transform.position();
    // True reports the overlap itself, even when there was no room to step, and the caller then
    // skips its remaining cases.
    if (!(std::abs(p.x - other.x) < 1.2f && std::abs(p.z - other.z) < 2.24f)) return false;
    if (p.x > 0.0f) {
        if (p.x > other.x && p.x + kSideStep < CommonData::RIGHT_BORDER)
            BlendPosition(transform, WithXZ(p, p.x + kSideStep, p.z), t);
        // At x = 115 with the other horse at 115.5, the step would end at 114.4, short of the
        // 114.5 limit, so no move is made.
        if (p.x <= other.x && fMinNearStraDis < p.x - kSideStep)
            BlendPosition(transform, WithXZ(p, p.x - kSideStep, p.z), t);
    }
    return true;
}

bool CHorseInRingSite::RunsAlongTrack(const Transform& transform) const {
    const float z = transform.position().z;
    // A curve demands a heading within half a degree of square to the radius; a straight accepts
    // up to 70 degrees from positive z.
    if (std::abs(z) > kHalfStraight) return std::abs(CurveHeadingError(transform, CurveCentreZ(z))) < 0.5f;
    return math::Angle(transform.forward(), math::kForward) <= 70.0f;
}

void CHorseInRingSite::StopCrossingHorse(const Transform& transform, Transform& other,
                                         const Contact& contact) const {
    const Vector3 p = transform.position();
    if (std::abs(p.z) > kHalfStraight) {
        float x = p.x, z = p.z;
        // The other horse is set one half width away, toward the half with more lanes: outward
        // from the inner half, inward from the outer half.
        if (SqrCentreDist(x, z, CurveCentreZ(z)) < m_fMidDistFlag)
            Quar::OutOffPoint(x, z, kHalfWidth);
        else
            Quar::InnerOffPoint(x, z, kHalfWidth);
        other.SetPosition({x, other.position().y, z});
    } else {
        const bool innerHalf = std::abs(p.x) - CommonData::m_fNearInnerStraField <= kInnerHalfWidth;
        // Turns inner or outer into a direction along x. At x = 115 the other horse goes to
        // 116.68, and at x = -115 to -116.68, outward both times.
        const bool plus = p.x > 0.0f ? innerHalf : !innerHalf;
        other.SetPosition({p.x + (plus ? kHalfWidth : -kHalfWidth), p.y, p.z});
    }
    // Sharing this horse's heading takes the other one out of the crossing. Its speeds are cleared
    // only if the contact yields a horse model.
    other.SetEulerAngles(transform.eulerAngles());
    if (CHorse* model = OtherHorseModel(contact)) {
        model->m_fCurSpeed = 0.0f;
        model->m_oHorseEntity.m_fCurSpeed = 0.0f;
    }
}

void CHorseInRingSite::PushApart(Transform& transform, Transform& other, float t) {
    const Vector3 f = transform.forward();
    // Both horses move t along this horse's heading, in opposite directions, so with the other one
    // straight ahead the gap grows by 2t.
    other.SetPosition(other.position() + f * t);
    transform.SetPosition(transform.position() - f * t);
    // Rebuilt after both moves; the earlier area would describe where the horse stood before it
    // fell back.
    Quar::Construct(transform, m_oRect, kViewDis, kHalfWidth);
    const Vector3 o = other.position();
    if (Quar::IsInside(m_oRect, Point{o.x, o.z})) return;
    // The other horse is no longer in front: turn back toward the track's direction.
    const Vector3 p = transform.position();
    Vector3 target{0.0f, p.x > 0.0f ? 0.0f : 180.0f, 0.0f};
    if (std::abs(p.z) > kHalfStraight) {
        // In a curve the track's direction changes with position, so the target is the present
        // heading corrected by its error instead of a fixed angle.
        target = transform.localEulerAngles();
        target.y += CurveHeadingError(transform, CurveCentreZ(p.z));
    }
    // The turn covers 0.6 of the way when factor is 0 and none of it when factor is 1.
    transform.SetLocalRotation(
        math::Lerp(transform.localRotation(), math::Euler(target), 0.6f * (1.0f - factor)));
}

void CHorseInRingSite::SideStep(Transform& transform, const Vector3& other, float t) {
    const Vector3 p = transform.position();
    const float x = p.x, z = p.z;
    if (std::abs(z) > kHalfStraight) {
        float sx = x, sz = z;
        // Facing the way of the race, outward is to the right. The flag for the side of the other
        // horse is dropped before the room test, so it is cleared even when no step follows.
        if (Quar::GetDisToCenter(other.x, other.z) > Quar::GetDisToCenter(x, z)) {
            // The other horse is further out: keep off it, step in if there is room.
            bRight = false;
            if (!IsInnerOffCurve(x, z)) return;
            Quar::InnerOffPoint(sx, sz, kSideStep);
        } else {
            // Also taken when the radii are equal, so the horse then tries to step outward.
            bLeft = false;
            if (!IsOuterOffCurve(x, z)) return;
            Quar::OutOffPoint(sx, sz, kSideStep);
        }
        BlendPosition(transform, WithXZ(p, sx, sz), t);
        return;
    }
    // On part 1 smaller x is the left side and on part 3 it is the right, hence the different
    // flags. The sign of x then picks the room test for the straight the horse is on.
    if (x > other.x) {
        if (m_iPart == 3) bRight = false;
        if (m_iPart == 1) bLeft = false;
        if ((x > 0.0f && IsOuterOffRightStra(x, z)) || (x < 0.0f && IsInnerOffLeftStra(x, z))) {
            BlendPosition(transform, WithXZ(p, x + kSideStep, z), t);
            return;
        }
    }
    // With equal x neither branch runs, so no flag changes and the horse does not step aside.
    if (x < other.x) {
        if (m_iPart == 3) bLeft = false;
        if (m_iPart == 1) bRight = false;
        if ((x > 0.0f && IsInnerOffRightStra(x, z)) || (x < 0.0f && IsOuterOffLeftStra(x, z)))
            BlendPosition(transform, WithXZ(p, x - kSideStep, z), t);
    }
}
