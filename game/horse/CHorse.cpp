/*
 * Keeps two speeds per horse: pushes, hazards and decay change the target in m_oHorseEntity, and
 * AutoRiseSpeed draws the actual m_fCurSpeed after it. Stamina works the same way, with a true
 * value stepped once a second and a displayed one that follows. Contacts enter through
 * CommonCollisionEnter, Stay and Exit; a table picks the reaction by the other body's layer, and
 * guard bars and horses go on to the track subclass. The contact flags and timers are set by the
 * first step of a contact and re-armed by Exit, so Exit must follow every contact.
 */
#include "horse/CHorse.hpp"

#include "common/RaceContext.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorseHooks.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/CFileData.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <array>
#include <cmath>

using eng::Contact;
using eng::Transform;
using eng::Vector3;
namespace math = eng::math;

namespace {

// Below this share of stamina neither a push nor self-acceleration does anything.
constexpr float kMinStaminaShareToPush = 0.3f;
// A push adds share x 1.25 x power; self-acceleration a tenth of that per 0.01 s step.
constexpr float kPushGain = 1.25f;
constexpr float kAutoPushShare = 0.1f;
// After any increase the target speed holds this long before it decays.
constexpr float kIncreaseHoldTime = 1.0f;
// Seconds from the end of the hold to the first decay step; later steps are kDecayInterval apart.
constexpr float kDecayFirstDelay = 0.2f;
constexpr float kDecayInterval = 0.5f;
constexpr float kCruiseDecay = 0.625f;
constexpr float kSprintDecay = 1.25f;
constexpr float kBrakeStep = 3.0f;
// A hazard with the same name within this distance of the last one hit is the same hazard.
constexpr float kSameHazardDistance = 2.0f;
constexpr float kSameHazardTime = 0.1f;
// Slowdown floor and kept shares of the target speed.
constexpr float kHazardFloorShare = 0.3f;
constexpr float kObstacleKeep = 0.35f;
constexpr float kWaterKeep = 0.75f;
constexpr float kWoodWallShare = 0.25f;
// Water is heard when the player's horse is this close (run length).
constexpr int kWaterSoundRange = 10;

float Now() {
    return eng::Time::time();
}

// The object a course hazard is judged by: the parent of the touched part (an obstacle's bar, a water
// range), or the part itself when it has no parent.
const Transform& HazardOf(const Contact& c) {
    const Transform* parent = c.otherParent();
    return parent ? *parent : c.otherTransform();
}

// The name must match, and then either nearness or recency is enough. A bar knocked 5 units away
// still counts as the same hazard if touched again within 0.1 s, while an equally named obstacle
// further along counts as new once that time has passed.
bool IsSameHazard(const std::string& lastName, const Vector3& lastPos, float lastTime,
                  const Transform& hazard) {
    if (hazard.name() != lastName) return false;
    return math::Distance(hazard.position(), lastPos) <= kSameHazardDistance ||
           Now() - lastTime < kSameHazardTime;
}

constexpr size_t kHazardNameRoom = 64;

void Remember(std::string& name, Vector3& pos, float& time, const Transform& hazard) {
    name = hazard.name();
    pos = hazard.position();
    time = Now();
}

// A contact may carry no points, and then the effect is placed at the horse itself.
Vector3 FirstContactPoint(const Transform& self, const Contact& c) {
    return c.pointCount > 0 ? c.points[0].point : self.position();
}

} // namespace

// The actual speed starts equal to the target, so nothing has to be blended in at first. The
// FACTOR values are copies of the initial stats and serve as the base for all speed bands and
// gains. The steering sensitivity is read once here: a sens_width of 1 gives a turn target 10
// degrees beside the heading. The game services must therefore exist before a horse is built.
CHorse::CHorse(const CHorseEntity& horseEntity, float jumpRate, bool bPlayer)
    : m_oHorseEntity(horseEntity), m_fCurSpeed(horseEntity.m_fCurSpeed),
      m_fCurStamina(horseEntity.m_fCurStamina), m_fCurPower(horseEntity.m_fCurPower),
      FACTOR_S(horseEntity.m_fInitialSpeed), FACTOR_P(horseEntity.m_fInitialPower),
      FACTOR_N(horseEntity.m_fInitialStamina), m_fJumpSuccessRate(jumpRate),
      fAutoAddSpeed(T1 * horseEntity.m_fInitialSpeed), m_bPlayer(bPlayer),
      m_fRotateDamp(2.0f * game::Services().fileData.sens_width + 8.0f) {
    // Room for any course object's name: remembering the last hazard in a race frame copies into it.
    for (std::string* name : {&strLastHitObjName, &strLastHitWaterName, &strLastHitSandName})
        name->reserve(kHazardNameRoom);
}

// ---- speed and stamina ------------------------------------------------------------------------------

namespace {
// Share of stamina left, 0 for a horse without stamina capacity.
float StaminaShare(const CHorseEntity& e) {
    // The test for a positive maximum avoids a division by zero; a share of 0 then also blocks
    // every push.
    return e.m_fMaxStamina > 0.0f ? e.m_fCurStamina / e.m_fMaxStamina : 0.0f;
}
} // namespace

// The gate looks at the actual speed, but the gain goes to the target. With full stamina one call
// adds 0.125 x FACTOR_P; below 30 % stamina it adds nothing and does not renew the hold.
void CHorse::AutoIncreaseSpeed() {
    if (m_fCurSpeed > fAutoAddSpeed) return;
    const float x = StaminaShare(m_oHorseEntity);
    if (x < kMinStaminaShareToPush) return;
    m_oHorseEntity.m_fCurSpeed += x * kPushGain * FACTOR_P * kAutoPushShare;
    fIncreaseSpeedOffTime = kIncreaseHoldTime;
    CheckSpeed();
}

void CHorse::IncreaseSpeed() {
    if (!bAddSpeed || m_bJump) return;
    const float x = StaminaShare(m_oHorseEntity);
    if (x < kMinStaminaShareToPush) return;
    const float before = m_oHorseEntity.m_fCurSpeed;
    m_oHorseEntity.m_fCurSpeed += x * kPushGain * FACTOR_P;
    fIncreaseSpeedOffTime = kIncreaseHoldTime;
    fStartAddSpeedTime = Now();
    CheckSpeed();
    // Measured after CheckSpeed, so it is what the push really gained: at a target of 38 with a
    // maximum of 40, a push worth 5 records 2.
    fValue = m_oHorseEntity.m_fCurSpeed - before;
}

void CHorse::DecreaseSpeed() {
    float& T = m_oHorseEntity.m_fCurSpeed;
    T -= kBrakeStep;
    // A target under 1 counts as standing: braking from 3.5 leaves 0.5, which becomes 0. The
    // actual speed takes the new target at once, without the blend of AutoRiseSpeed.
    if (T < 1.0f) {
        T = 0.0f;
        m_fCurSpeed = 0.0f;
    }
    m_fCurSpeed = T;
}

void CHorse::AutoRiseSpeed() {
    const float dt = eng::Time::deltaTime();
    float& T = m_oHorseEntity.m_fCurSpeed;
    // The blend starts slowly and speeds up; once nearly there it lands and starts again from 0.
    tmp += (1.0f - tmp) * std::min(dt, 1.0f);
    // The same gap is closed by a larger share each frame as tmp nears 1. At 0.02 s a frame, tmp
    // passes 0.97 after about 174 frames, or 3.5 s, and the blend then restarts. Capping dt at 1
    // above keeps tmp from overshooting 1 on a long frame.
    m_fCurSpeed += (T - m_fCurSpeed) * tmp;
    if (tmp > 0.97f) {
        tmp = 0.0f;
        m_fCurSpeed = T;
    }
    if (T < 0.2f) {
        T = 0.0f;
        m_fCurSpeed = 0.0f;
    }
    factorRistSpeed -= dt;
    fIncreaseSpeedOffTime -= dt;
    // While the hold lasts, the decay countdown is pinned at its first delay, so it can only start
    // running once the hold is over.
    if (fIncreaseSpeedOffTime > 0.0f) factorRistSpeed = kDecayFirstDelay;
    if (fIncreaseSpeedOffTime < 0.0f && factorRistSpeed < 0.0f) {
        // The actual speed chooses the band, though the target is what decays. With FACTOR_S at
        // 10, a horse going 15 or more loses 1.25 per step, one from 7.5 up to 15 loses 0.625, and
        // a slower one loses nothing. The countdown is rearmed in all three cases.
        if (m_fCurSpeed >= T2 * FACTOR_S)
            T -= kSprintDecay;
        else if (m_fCurSpeed >= T1 * FACTOR_S)
            T -= kCruiseDecay;
        factorRistSpeed = kDecayInterval;
    }
    CheckSpeed();
}

void CHorse::AutoRiseStamina() {
    const float dt = eng::Time::deltaTime();
    float& E = m_oHorseEntity.m_fCurStamina;
    factorRiseStamina -= dt;
    if (factorRiseStamina < 0.0f) {
        // The speed ratio r sets the step: standing still gains 4 x FACTOR_N, r = 1 gains 1 x, r =
        // 1.5 gains 0 and r = 2 loses 1.5 x. A base speed of 0 counts as standing, which avoids
        // the division.
        const float r = FACTOR_S > 0.0f ? m_fCurSpeed / FACTOR_S : 0.0f;
        // Walking recovers most, cruising a little less, and only a sprint drains.
        if (r < T1)
            E += FACTOR_N * (4.0f - 4.0f * r);
        else if (r <= T2)
            E += FACTOR_N * (3.0f - 2.0f * r);
        else
            E += FACTOR_N * (0.5f - r);
        CheckStamina();
        // Set to 1 rather than increased by 1, so a long frame yields one stamina step and no
        // catching up.
        factorRiseStamina = 1.0f;
    }
    m_fCurStamina += (E - m_fCurStamina) * std::min(dt, 1.0f);
}

// The upper bound is itself kept at 0 or more, because std::clamp is undefined when its upper
// bound lies below the lower one.
void CHorse::CheckSpeed() {
    m_oHorseEntity.m_fCurSpeed =
        std::clamp(m_oHorseEntity.m_fCurSpeed, 0.0f, std::max(0.0f, m_oHorseEntity.m_fMaxSpeed));
}

void CHorse::CheckStamina() {
    m_oHorseEntity.m_fCurStamina =
        std::clamp(m_oHorseEntity.m_fCurStamina, 0.0f, std::max(0.0f, m_oHorseEntity.m_fMaxStamina));
}

void CHorse::CheckMinSpeed() {
    m_oHorseEntity.m_fCurSpeed = std::max(m_oHorseEntity.m_fCurSpeed, CommonData::HORSE_WALK_SPEED);
}

void CHorse::AddStaminaByPerfectJump() {
    m_oHorseEntity.m_fCurStamina += 0.1f * m_oHorseEntity.m_fMaxStamina;
    CheckStamina();
    // The displayed value jumps with the true one here instead of following it slowly as in
    // AutoRiseStamina.
    m_fCurStamina = m_oHorseEntity.m_fCurStamina;
}

// ---- steering ---------------------------------------------------------------------------------------

void CHorse::Steer(Transform& transform, float deltaYaw, float blend) {
    // A standing horse starts to walk when it is steered.
    if (m_fCurSpeed < 0.1f) {
        m_fCurSpeed = 1.0f;
        m_oHorseEntity.m_fCurSpeed = 1.0f;
    }
    // The target is taken from the current heading on each call, so repeated calls keep turning
    // the horse and each covers only the blend share of deltaYaw. With 20 degrees and a blend of
    // 0.06, one call turns it by roughly 1.2 degrees.
    Vector3 euler = transform.localEulerAngles();
    euler.y += deltaYaw;
    v3RotaAngle = euler;
    quatTarget = math::Euler(euler);
    transform.SetLocalRotation(math::Lerp(transform.localRotation(), quatTarget, blend));
}

// Differs from Left by more than case: it tests neither bLeft nor m_bJump, so those checks rest
// with the caller.
void CHorse::left(Transform& transform) {
    Steer(transform, -m_fRotateDamp, m_fRotate_factor * eng::Time::deltaTime());
}

void CHorse::right(Transform& transform) {
    Steer(transform, m_fRotateDamp, m_fRotate_factor * eng::Time::deltaTime());
}

void CHorse::Left(Transform& transform, float angle) {
    // The side permission and the jump flag are both tested first, so a refused turn does not set
    // a standing horse walking either.
    if (!bLeft || m_bJump) return;
    // The blend rate is read before a standing horse is set walking, as the turn it asked for.
    const float v = m_fCurSpeed < 0.1f ? 1.0f : m_fCurSpeed;
    Steer(transform, -angle, eng::Time::deltaTime() * (0.05f * v + 2.0f));
}

void CHorse::Right(Transform& transform, float angle) {
    if (!bRight || m_bJump) return;
    const float v = m_fCurSpeed < 0.1f ? 1.0f : m_fCurSpeed;
    Steer(transform, angle, eng::Time::deltaTime() * (0.05f * v + 2.0f));
}

// ---- race clock -------------------------------------------------------------------------------------

void CHorse::CalculateGameTime() {
    // The cast drops the fraction, so 12.9 s reads as 12.
    m_iCurRunSecond = static_cast<int>(Now() - game::Race().fStartRacingTime);
    bAddTime = true;
}

void CHorse::SetPauseGameTime() {
    // The flag lets each computed value be banked once; a second pause call before the next
    // CalculateGameTime adds nothing.
    if (!bAddTime) return;
    m_iLastRunSecond += m_iCurRunSecond;
    // Banked: the running part starts again from 0, so the time reads right from the first frame after
    // the resume, before the clock has been recomputed from the new start.
    m_iCurRunSecond = 0;
    bAddTime = false;
}

int CHorse::GetSecondData() const {
    // During a pause only banked seconds are reported, so a running part computed meanwhile does
    // not show.
    if (game::Race().m_euRaceState == EuRaceState::racePause) return m_iLastRunSecond;
    return m_iLastRunSecond + m_iCurRunSecond;
}

// ---- contacts ---------------------------------------------------------------------------------------

const CHorse::Reaction* CHorse::ReactionTable() {
    // Built once and indexed by layer number. Layers without an entry stay null, and
    // CommonCollisionEnter ignores them, so a new reaction needs only a new entry here.
    static const std::array<Reaction, 32> table = [] {
        std::array<Reaction, 32> t{};
        using L = CGameObjectLayer;
        t[L::GAME_LAYER_LAP_AVOID_WALL] = &CHorse::OnAvoidZone;
        t[L::GAME_LAYER_JUMP_BEGIN] = &CHorse::OnAvoidZone;
        t[L::GAME_LAYER_OBS_WOOD_WALL] = &CHorse::OnWoodWall;
        t[L::GAME_LAYER_OBSTACLE_OTHER] = &CHorse::OnObstacle;
        t[L::GAME_LAYER_SET_JUMP] = &CHorse::OnSetJump;
        t[L::GAME_LAYER_FIELD_GUARDBAR] = &CHorse::OnGuardBar;
        t[L::GAME_LAYER_PLAYER_HORSE] = &CHorse::OnHorse;
        t[L::GAME_LAYER_AI_HORSE] = &CHorse::OnHorse;
        t[L::GAME_LAYER_WATER_TRIGGER_RANGE] = &CHorse::OnWater;
        t[L::GAME_LAYER_SAND_TRIGGER_RANGE] = &CHorse::OnSand;
        return t;
    }();
    return table.data();
}

void CHorse::CommonCollisionEnter(Transform& transform, const Contact& contact) {
    if (!contact.other) return;
    const int layer = contact.otherLayer();
    // The table has 32 entries, so any other layer number must be turned away before the lookup.
    if (layer < 0 || layer >= 32) return;
    if (Reaction r = ReactionTable()[layer]) (this->*r)(transform, contact);
}

void CHorse::CommonCollisionStay(Transform& transform, const Contact& contact) {
    if (!contact.other) return;
    const int layer = contact.otherLayer();
    if (layer == CGameObjectLayer::GAME_LAYER_FIELD_GUARDBAR)
        CollisionWithBar(transform, contact);
    else if (layer == CGameObjectLayer::GAME_LAYER_PLAYER_HORSE ||
             layer == CGameObjectLayer::GAME_LAYER_AI_HORSE)
        DealHorseCollision(transform, contact);
}

void CHorse::CommonCollisionExit(const Contact& contact) {
    // The other body may be gone by now. The layer is then -1 and no dust or splash is reset, but
    // the flags below are restored all the same.
    const int layer = contact.other ? contact.otherLayer() : -1;
    const int id = m_oHorseEntity.m_iId;
    if (layer == CGameObjectLayer::GAME_LAYER_SAND_TRIGGER_RANGE) CHorseHooks::Get().ResetDustPos(id);
    if (layer == CGameObjectLayer::GAME_LAYER_WATER_TRIGGER_RANGE) CHorseHooks::Get().ResetSplashPos(id);
    m_bLeftCollide = false;
    m_bRightCollide = false;
    bAddSpeed = true;
    bLeft = true;
    bRight = true;
    bEnterCollision = true;
    bBeginTime = true;
    bBeginTimeCollideHorse = true;
}

void CHorse::ForbidPlayerAddSpeed() const {
    if (m_bPlayer) CHorseHooks::Get().ForbidPlayerAddSpeed();
}

void CHorse::SlowDownTo(float keep) {
    float& T = m_oHorseEntity.m_fCurSpeed;
    const float floor = kHazardFloorShare * m_oHorseEntity.m_fMaxSpeed;
    // With a maximum of 40 the floor is 12. A target of 30 falls to 22.5 in water, while an
    // obstacle would leave 10.5 and is held at 12.
    if (T > floor) T = std::max(keep * T, floor);
}

void CHorse::OnAvoidZone(Transform&, const Contact&) {
    m_bAvoidWoodWall = true;
}

void CHorse::OnWoodWall(Transform&, const Contact&) {
    ForbidPlayerAddSpeed();
    // Both speeds are set outright, so the horse slows at once. Touching the wall again gives the
    // same value, which is why no last hit is remembered here.
    m_oHorseEntity.m_fCurSpeed = kWoodWallShare * m_oHorseEntity.m_fMaxSpeed;
    m_fCurSpeed = m_oHorseEntity.m_fCurSpeed;
}

void CHorse::OnObstacle(Transform&, const Contact& contact) {
    // Comes before the repeat test, so every touch blocks the player's pushes, while the slowdown
    // and the hit count apply once per obstacle.
    ForbidPlayerAddSpeed();
    const Transform& hazard = HazardOf(contact);
    if (IsSameHazard(strLastHitObjName, vtLastHitObjPos, fBeginCollideTime, hazard)) return;
    SlowDownTo(kObstacleKeep);
    Remember(strLastHitObjName, vtLastHitObjPos, fBeginCollideTime, hazard);
    ++m_iHitCount;
}

void CHorse::OnSetJump(Transform&, const Contact&) {
    // AI horses jump at the zone by themselves, as does a player whose race has ended or whose
    // auto-jump booster is running. For any other player the flag is left as it is.
    if (!m_bPlayer || m_euRaceState == EuRaceState::raceEnd || fAutoJumpTime > 0.0f) m_bJump = true;
}

void CHorse::OnGuardBar(Transform& transform, const Contact& contact) {
    if (m_bPlayer) CHorseHooks::Get().PlayEasySound();
    CollisionWithBar(transform, contact);
}

void CHorse::OnHorse(Transform& transform, const Contact& contact) {
    DealHorseCollision(transform, contact);
}

void CHorse::OnWater(Transform& transform, const Contact& contact) {
    ForbidPlayerAddSpeed();
    CHorseHooks::Get().SetSplashPos(m_oHorseEntity.m_iId, FirstContactPoint(transform, contact));
    bool hear = m_bPlayer;
    if (!hear && game::Race().m_pInstanHorse) {
        // The player's horse sits in the line-up at index m_AiCount. An AI horse's splash is heard
        // when the run lengths differ by less than 10, so 9 is heard and 10 is not.
        const CHorse* player = game::Race().m_pInstanHorse->Horse(game::Race().m_AiCount);
        hear = player && std::abs(player->m_fTotalRunLength - m_fTotalRunLength) < kWaterSoundRange;
    }
    if (hear) CHorseHooks::Get().PlayWaterSound();
    const Transform& hazard = HazardOf(contact);
    if (IsSameHazard(strLastHitWaterName, vtLastHitWaterPos, fBeginWaterTime, hazard)) return;
    // Taken off once per stretch of water, as the repeat test above has already returned for
    // further touches. The count starts at 0 and can go negative.
    --iJumpCount;
    SlowDownTo(kWaterKeep);
    Remember(strLastHitWaterName, vtLastHitWaterPos, fBeginWaterTime, hazard);
}

// Runs like OnWater but without a sound, and it keeps its own last name, position and time, so
// hitting water in between does not make the same sand count twice.
void CHorse::OnSand(Transform& transform, const Contact& contact) {
    ForbidPlayerAddSpeed();
    CHorseHooks::Get().SetDustPos(m_oHorseEntity.m_iId, FirstContactPoint(transform, contact));
    const Transform& hazard = HazardOf(contact);
    if (IsSameHazard(strLastHitSandName, vtLastHitSandPos, fBeginSandTime, hazard)) return;
    --iJumpCount;
    SlowDownTo(kWaterKeep);
    Remember(strLastHitSandName, vtLastHitSandPos, fBeginSandTime, hazard);
}

// ---- contact blends shared by both tracks -----------------------------------------------------------

namespace {
// The acute angle of a (0..180) between two forward directions, whichever way they point.
float Acute(float a) {
    return a <= 90.0f ? a : 180.0f - a;
}
} // namespace

void CHorse::BarContactSpeedStep(float a) {
    float& T = m_oHorseEntity.m_fCurSpeed;
    if (T > 20.0f) T = 20.0f;
    // A nearly parallel bar, within 10 degrees either way, leaves the cap at 20; a steeper one
    // lowers it to 18 and brings the actual speed down too.
    if (a > 10.0f && a < 170.0f && T > 18.0f) {
        T = 18.0f;
        m_fCurSpeed = 18.0f;
    }
    // Runs from 1 when parallel to 0.46 when square on; 30 and 150 degrees both give 0.82.
    factor = 1.0f - 0.006f * Acute(a);
    // Stay calls repeat this step, so without the flag the factor would compound on every one.
    // CommonCollisionExit sets it again for the next contact.
    if (bEnterCollision) {
        T *= factor;
        bEnterCollision = false;
    }
    if (bBeginTime) {
        fBeginRotateTime = Now();
        bBeginTime = false;
    }
    m_fCollisionInnerAngleFactor = 0.6f * (1.0f - factor);
    // The push toward the bar's side grows with the time spent against it and is complete after 1 s.
    m_fCollisionInnerPosFactor = Now() - fBeginRotateTime;
}

CHorse::HorseContactStart CHorse::HorseContactStartStep(Transform& transform, const Transform& other,
                                                        const Contact& contact) {
    HorseContactStart s;
    const Vector3 pos = transform.position();
    const Vector3 fwd = transform.forward();
    s.a = math::Angle(fwd, other.forward());
    bAddSpeed = true;
    // The sign of the dot product tells front from back; a horse exactly level does not count as
    // ahead.
    s.ahead = glm::dot(fwd, other.position() - pos) > 0.0f;
    if (s.ahead) {
        // No pushes while pressing on a horse ahead, and the horse behind gives way on every step.
        bAddSpeed = false;
        float& T = m_oHorseEntity.m_fCurSpeed;
        if (s.a > 20.0f && T > 20.0f) {
            T = 20.0f;
            m_fCurSpeed = 20.0f;
        }
        factor = 1.0f - 0.006f * Acute(s.a);
        // Unlike the guard bar's, this slowdown repeats on each call: at 10 degrees the target
        // keeps 0.94 each time, and on parallel headings it loses nothing.
        T *= factor;
    }
    if (bBeginTimeCollideHorse) {
        fBeginRotateTimeCollideHorse = Now();
        bBeginTimeCollideHorse = false;
    }
    s.t = Now() - fBeginRotateTimeCollideHorse;
    if (contact.pointCount > 0) {
        // The contact point is brought to the horse's own height, so the push away from it is
        // horizontal. It is t units long: nothing on the first call, then more the longer the
        // contact lasts.
        const Vector3 p(contact.points[0].point.x, pos.y, contact.points[0].point.z);
        transform.SetPosition(pos + math::Normalized(pos - p) * s.t);
    }
    SetHorseY(transform);
    return s;
}

Transform& CHorse::OtherHorseTransform(const Contact& contact) {
    Transform& touched = contact.otherTransform();
    // A touched object that is not listed, or a race without a line-up, falls through to the
    // touched transform, so callers always get one.
    if (const CHorseLineUp* lineUp = game::Race().m_pInstanHorse)
        if (Transform* ts = lineUp->HorsePos(lineUp->FindId(touched))) return *ts;
    return touched;
}

CHorse* CHorse::OtherHorseModel(const Contact& contact) {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    // Null without a line-up, so callers must test the result, unlike that of OtherHorseTransform.
    return lineUp ? lineUp->Horse(lineUp->FindId(contact.otherTransform())) : nullptr;
}

// Puts the horse back at the fixed riding height and leaves x and z alone.
void CHorse::SetHorseY(Transform& transform) {
    Vector3 p = transform.position();
    p.y = CommonData::HORSE_Y_POS;
    transform.SetPosition(p);
}
