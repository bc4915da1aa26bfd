#pragma once
// The part of a race rider that pickups talk to (ICourseRider): the horse's skill runner, which the
// rider runs once per frame so a coin taken counts, a stamina or speed pickup acts and a booster
// starts. The player's rider adds the magnet and the booster timers (CPlayer).
//
// Design: one per rider object, bound to the horse model once the rider has it (the player at
// creation, an AI horse when the line-up hands it over); until then pickups queue nothing.
#include "course/ICourseRider.hpp"
#include "horse/CHorseSkill.hpp"

#include <memory>

class CHorse;

class CRaceRider : public ICourseRider {
public:
    CHorseSkill* GetHorseSkill() override { return m_oHorseSkill.get(); }
    void BindHorse(CHorse& horse) { m_oHorseSkill = std::make_unique<CHorseSkill>(horse); }
    // Runs every effect queued since the last frame.
    void RunSkills() {
        if (m_oHorseSkill) m_oHorseSkill->UseSkill();
    }

protected:
    std::unique_ptr<CHorseSkill> m_oHorseSkill;
};
