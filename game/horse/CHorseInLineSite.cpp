/*
 * Runs a horse on a track that is one straight: measures its distance, returns it to the lanes
 * when it strays, and answers contacts with guard bars and other horses. The three contact events
 * go to the common handlers of CHorse, while the bar and horse responses here supply what is
 * particular to this track. Those responses change the transform directly, and finish by calling
 * SetHorseY once they have moved the horse.
 */
#include "horse/CHorseInLineSite.hpp"

#include "common/CommonData.hpp"
#include "common/Quar.hpp"

#include <cmath>

using eng::Contact;
using eng::Transform;
using eng::Vector3;
namespace math = eng::math;

namespace {

constexpr float kStartZ = CommonData::BEGIN_POS_LINE_SITE; // -93
constexpr float kInnerLimit = 111.9f;
constexpr float kOuterLimit = 130.1f;
constexpr float kPutBackX = 122.0f;
constexpr float kViewDis = 2.8f;
constexpr float kHalfWidth = 1.68f;
constexpr float kSideStep = 0.6f;
constexpr float kInnerHalfWidth = 5.0f; // |x| - 112.9 <= 5: the inner half of the lanes

// Covers only the fraction t of the way to the target, so a 0.6 step with t = 0.5 moves 0.3.
void BlendPosition(Transform& ts, const Vector3& target, float t) {
    ts.SetPosition(math::Lerp(ts.position(), target, t));
}
void BlendRotation(Transform& ts, float heading, float t) {
    ts.SetRotation(math::Lerp(ts.rotation(), math::Euler(0.0f, heading, 0.0f), t));
}

} // namespace

CHorseInLineSite::CHorseInLineSite(const CHorseEntity& horseEntity, float jumpRate, bool bPlayer)
    : CHorse(horseEntity, jumpRate, bPlayer) {
    m_fMinNearCurveDis = 114.5f;
    fMinNearStraDis = 114.5f;
    InitOtherData();
}

void CHorseInLineSite::InitOtherData() {
    m_oRect = CRect{};
}

float CHorseInLineSite::GetHorseRunLength(const Vector3& position) {
    // Each z is cut to a whole number toward zero before subtracting: z = 10.7 gives 10 + 93 =
    // 103, and z = -90.2 gives -90 + 93 = 3.
    m_fTotalRunLength = static_cast<int>(position.z) - static_cast<int>(kStartZ);
    return static_cast<float>(m_fTotalRunLength);
}

void CHorseInLineSite::AutoCheckPos(Transform& transform) {
    const Vector3 p = transform.position();
    // Both limits count as inside, and a horse within them keeps its position, heading and speed.
    if (p.x >= kInnerLimit && p.x <= kOuterLimit) return;
    transform.SetPosition({kPutBackX, p.y, p.z});
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Current and target speed are cleared together, otherwise the old target would remain after
    // the horse is put back.
    m_fCurSpeed = 0.0f;
    m_oHorseEntity.m_fCurSpeed = 0.0f;
}

void CHorseInLineSite::OnCollisionEnter(Transform& transform, const Contact& contact) {
    CommonCollisionEnter(transform, contact);
}

void CHorseInLineSite::OnCollisionStay(Transform& transform, const Contact& contact) {
    CommonCollisionStay(transform, contact);
}

void CHorseInLineSite::OnCollisionExit(const Contact& contact) {
    CommonCollisionExit(contact);
}

void CHorseInLineSite::CollisionWithBar(Transform& transform, const Contact& contact) {
    const Transform& bar = contact.otherTransform();
    // Taken before the speed step, so the sideways push is measured from where the contact found
    // the horse.
    const Vector3 p0 = transform.position();
    const float a = math::Angle(bar.forward(), transform.forward());
    const bool withBar = a <= 90.0f;
    BarContactSpeedStep(a);
    const std::string& name = bar.name();
    const float heading = withBar ? 0.0f : 180.0f;
    if (name == "CubeRight1") {
        // Against this bar the right-hand flag is cleared rather than set, unlike every other bar.
        if (withBar)
            m_bLeftCollide = true;
        else
            m_bRightCollide = false;
        BlendRotation(transform, heading, m_fCollisionInnerAngleFactor);
        const Vector3 p = transform.position();
        BlendPosition(transform, {p0.x + 1.2f, p.y, p.z}, m_fCollisionInnerPosFactor);
    } else if (name == "CubeRight2") {
        (withBar ? m_bRightCollide : m_bLeftCollide) = true;
        BlendRotation(transform, heading, m_fCollisionInnerAngleFactor);
        // This bar stands further in, so its push is the larger 1.7.
        BlendPosition(transform, {p0.x - 1.7f, transform.position().y, p0.z}, m_fCollisionInnerPosFactor);
    }
    SetHorseY(transform);
}

void CHorseInLineSite::DealHorseCollision(Transform& transform, const Contact& contact) {
    Transform& other = OtherHorseTransform(contact);
    if (&other == &transform) return;
    // s.a is the angle between the horses in degrees; s.t serves both as a blend fraction and as
    // the fall-back distance.
    const HorseContactStart s = HorseContactStartStep(transform, other, contact);
    if (!s.ahead) return;
    const Vector3 p = transform.position();
    const Vector3 o = other.position();
    if (std::abs(p.x - o.x) < 1.2f && std::abs(p.z - o.z) < 2.24f) {
        // Overlapping: step sideways away from the other horse while there is room.
        float& T = m_oHorseEntity.m_fCurSpeed;
        // A target above 20 sets both speeds to 20; at 20 or below neither changes.
        if (T > 20.0f) {
            T = 20.0f;
            m_fCurSpeed = 20.0f;
        }
        // Equal x falls to the second test, so exactly one direction is tried. At x = 115 a step
        // inward would reach 114.4, below the 114.5 limit, so the horse stays.
        if (p.x > o.x && p.x + kSideStep < CommonData::RIGHT_BORDER)
            BlendPosition(transform, {p.x + kSideStep, p.y, p.z}, s.t);
        if (p.x <= o.x && fMinNearStraDis < p.x - kSideStep)
            BlendPosition(transform, {p.x - kSideStep, p.y, p.z}, s.t);
        SetHorseY(transform);
        return;
    }
    if (s.a > 70.0f && s.a < 110.0f) {
        // Meeting nearly at right angles: a horse running down the track stops the crossing one beside it.
        if (math::Angle(transform.forward(), math::kForward) > 70.0f) return;
        // The stopped horse goes to the side with more lanes: at x = 115, 115 - 112.9 = 2.1 is the
        // inner half, so it is set at 116.68.
        const bool innerHalf = std::abs(p.x) - CommonData::m_fNearInnerStraField <= kInnerHalfWidth;
        other.SetPosition({p.x + (innerHalf ? kHalfWidth : -kHalfWidth), p.y, p.z});
        SetHorseY(transform);
        other.SetEulerAngles(transform.eulerAngles());
        // The touched object may have no horse model; then it is moved and turned but no speed is
        // cleared.
        if (CHorse* model = OtherHorseModel(contact)) {
            model->m_fCurSpeed = 0.0f;
            model->m_oHorseEntity.m_fCurSpeed = 0.0f;
        }
        return;
    }
    // Otherwise fall back behind the other horse and turn down the track once it is out of the way.
    transform.SetPosition(p - transform.forward() * s.t);
    // Built after falling back, so the area tested lies ahead of the new position.
    Quar::Construct(transform, m_oRect, kViewDis, kHalfWidth);
    if (!Quar::IsInside(m_oRect, Point{o.x, o.z})) BlendRotation(transform, 0.0f, (1.0f - factor) * 0.6f);
    const Vector3 q = transform.position();
    BlendPosition(transform, {q.x + (q.x > o.x ? kSideStep : -kSideStep), q.y, q.z}, s.t);
    SetHorseY(transform);
}
