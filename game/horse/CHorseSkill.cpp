#include "horse/CHorseSkill.hpp"

#include "common/CommonData.hpp"
#include "horse/CHorse.hpp"

#include <algorithm>

namespace {
constexpr std::array<CHorseSkill::SkillFun, SKILL_COUNT> kSkillTable{
    &CHorseSkill::IncreaseCoin, &CHorseSkill::StaminaIncrease, &CHorseSkill::SpeedIncrease,
    &CHorseSkill::Magnet,       &CHorseSkill::Shield,          &CHorseSkill::AutoJump,
};
// More than a frame ever queues (a few pickups and a booster pulse); the queue only grows past it.
constexpr size_t kQueueReserve = 16;
} // namespace

CHorseSkill::CHorseSkill(CHorse& horse) : m_oHorse(&horse), m_arrFun(kSkillTable) {
    Skill.reserve(kQueueReserve);
}

CHorseSkill::SkillFun CHorseSkill::FunOf(ENUM_SKILL skill) {
    const int i = static_cast<int>(skill);
    return i >= 0 && i < SKILL_COUNT ? kSkillTable[static_cast<size_t>(i)] : nullptr;
}

void CHorseSkill::Add(ENUM_SKILL skill) {
    Add(FunOf(skill));
}

void CHorseSkill::Add(SkillFun fun) {
    if (fun) Skill.push_back(fun);
}

void CHorseSkill::Remove(ENUM_SKILL skill) {
    Remove(FunOf(skill));
}

void CHorseSkill::Remove(SkillFun fun) {
    auto it = std::find(Skill.rbegin(), Skill.rend(), fun);
    if (it != Skill.rend()) Skill.erase(std::next(it).base());
}

void CHorseSkill::UseSkill() {
    if (Skill.empty()) return;
    // Index loop: a routine never queues another, but if one ever did it would run in this pass too.
    for (size_t i = 0; i < Skill.size(); ++i)
        (this->*Skill[i])();
    Skill.clear();
}

void CHorseSkill::IncreaseCoin() {
    ++m_oHorse->m_iCoinCount;
}

void CHorseSkill::StaminaIncrease() {
    CHorseEntity& e = m_oHorse->m_oHorseEntity;
    e.m_fCurStamina += 0.5f * e.m_fMaxStamina;
    m_oHorse->CheckStamina();
    m_oHorse->m_fCurStamina = e.m_fCurStamina;
}

void CHorseSkill::SpeedIncrease() {
    if (m_oHorse->m_bJump) return;
    CHorseEntity& e = m_oHorse->m_oHorseEntity;
    e.m_fCurSpeed = e.m_fMaxSpeed;
    m_oHorse->CheckSpeed();
    m_oHorse->m_fCurSpeed = e.m_fCurSpeed;
}

void CHorseSkill::Magnet() {
    // The magnet is timed by the player controller; the horse itself has nothing to do.
}

void CHorseSkill::Shield() {
    m_oHorse->fShieldTime = CommonData::SHIELD_TIME;
}

void CHorseSkill::AutoJump() {
    m_oHorse->fAutoJumpTime = CommonData::AUTOJUMP_TIME;
}
