#pragma once
// The skill queue of one horse: pickups and boosters queue an effect, and the horse's owner runs every
// queued effect once per frame (UseSkill), in the order queued.
//
// Design: the queue holds the routines themselves, as member pointers into the six-entry table, so the
// same routine can be queued several times and then runs several times. Its storage is reserved up
// front and only cleared after a run, so a race frame never allocates for it.
#include "horse/ENUM_SKILL.hpp"

#include <array>
#include <vector>

class CHorse;

class CHorseSkill {
public:
    using SkillFun = void (CHorseSkill::*)();

    explicit CHorseSkill(CHorse& horse);

    // Appends the routine of `skill` (nothing for enum_default or an out-of-range value).
    void Add(ENUM_SKILL skill);
    void Add(SkillFun fun);
    // Takes out the last occurrence of the routine, if queued.
    void Remove(ENUM_SKILL skill);
    void Remove(SkillFun fun);
    bool HasSkill() const { return !Skill.empty(); }
    // Runs every queued routine in order, then empties the queue.
    void UseSkill();

    // The six routines, each acting on m_oHorse.
    void IncreaseCoin();
    void StaminaIncrease();
    void SpeedIncrease();
    void Magnet();
    void Shield();
    void AutoJump();

    CHorse* m_oHorse;
    const std::array<SkillFun, SKILL_COUNT> m_arrFun;
    std::vector<SkillFun> Skill;

private:
    static SkillFun FunOf(ENUM_SKILL skill);
};
