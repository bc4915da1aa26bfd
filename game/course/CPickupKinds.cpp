/*
 * Applies what a body gets from touching a pickup: each OnTouch passes the body and its skill to
 * DealCollision and adds what its kind needs. Speed writes straight into the CHorse, while magnet
 * goes through the ICourseRider. Power and speed also show and hide their particles by id through
 * one shared effects object; shield, auto-jump and magnet end with SwitchOffOnRewardLevel instead.
 */
#include "course/CPickupKinds.hpp"

#include "common/CommonData.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/CourseHorses.hpp"
#include "course/ICourseRider.hpp"
#include "horse/CHorse.hpp"

namespace {
// Null while no effects object exists; the callers then skip the particles and the pickup still
// works.
CloneToolParticleEffect* Effects() {
    return CloneToolParticleEffect::instance.get();
}
} // namespace

// ---- power ------------------------------------------------------------------------------------------

void CStaminaIncrease::OnTouch(eng::GameObject& body) {
    DealCollision(body, ENUM_SKILL::enum_Stamina);
    PlayForPlayer(body, EuCourseSound::enum_type_star);
}

void CStaminaIncrease::ShowParticle(int id, const eng::Vector3& pos) {
    if (CloneToolParticleEffect* fx = Effects()) fx->SetParticlePowerPos(id, pos);
}

void CStaminaIncrease::HideParticle(int id) {
    if (CloneToolParticleEffect* fx = Effects()) fx->ReSetParticlePowerPos(id);
}

// ---- speed ------------------------------------------------------------------------------------------

void CSpeedIncrease::OnTouch(eng::GameObject& body) {
    // The sound is played here and not through PlayForPlayer, because it depends on the race
    // state.
    CHorse* horse = course_horses::HorseOf(body);
    if (horse && course_horses::IsPlayer(body)) {
        // Before the start the player gets no speed-up, but the pickup still counts for the level task.
        if (horse->m_euRaceState == EuRaceState::racing) {
            if (m_oAudio) m_oAudio->PlaySound(EuCourseSound::enum_type_star);
            // The time is set, not added: a second pickup restarts the speed-up at ADDSPEED_TIME
            // and does not lengthen it.
            horse->fAddSpeedTime = CommonData::ADDSPEED_TIME;
        }
        ++horse->m_iHitAriseSpeedToolTimes;
    } else if (horse && course_horses::IsAiHorse(body)) {
        // An AI horse gets the speed-up whatever its race state, and without a sound.
        horse->fAddSpeedTime = CommonData::ADDSPEED_TIME;
        ++horse->m_iHitAriseSpeedToolTimes;
    }
    DealCollision(body, ENUM_SKILL::enum_Speed);
}

void CSpeedIncrease::ShowParticle(int id, const eng::Vector3& pos) {
    if (CloneToolParticleEffect* fx = Effects()) fx->SetParticleSpeedPos(id, pos);
}

void CSpeedIncrease::HideParticle(int id) {
    if (CloneToolParticleEffect* fx = Effects()) fx->ReSetParticleSpeedPos(id);
}

// ---- shield, auto-jump, magnet ----------------------------------------------------------------------

void CShield::OnTouch(eng::GameObject& body) {
    DealCollision(body, ENUM_SKILL::enum_Shield);
    PlayForPlayer(body, EuCourseSound::enum_type_gain_coin);
    SwitchOffOnRewardLevel(REWARD_OFF_TIME);
}

void CAutoJump::OnTouch(eng::GameObject& body) {
    DealCollision(body, ENUM_SKILL::enum_AutoJump);
    PlayForPlayer(body, EuCourseSound::enum_type_gain_coin);
    SwitchOffOnRewardLevel(REWARD_OFF_TIME);
}

void CMagnet::OnTouch(eng::GameObject& body) {
    DealCollision(body, ENUM_SKILL::enum_Magnet);
    if (course_horses::IsPlayer(body)) {
        if (m_oAudio) m_oAudio->PlaySound(EuCourseSound::enum_type_gain_coin);
        // A player body without a rider still gets the sound and the DealCollision call, but no
        // magnet time.
        if (ICourseRider* rider = course_horses::RiderOf(body)) rider->SetMagnetTime(CommonData::MAGNET_TIME);
    }
    SwitchOffOnRewardLevel(REWARD_OFF_TIME);
}
