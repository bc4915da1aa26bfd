#pragma once
// What a pickup needs from whoever rides a horse through it: the horse's skill runner, and for the
// player the head-up display and the magnet timer.
//
// Design: the player controller (CPlayer) and the AI actor (AiHorse) come above the course, so each
// implements this on its horse object and the pickups find it there (GetComponent) when touched. A
// body without it takes no effect from a pickup but still hides it, as a body that is no horse does.
#include "horse/ENUM_SKILL.hpp"

class CHorseSkill;

class ICourseRider {
public:
    virtual ~ICourseRider() = default;
    // The horse's skill queue (CPlayer / AiHorse m_oHorseSkill); none: nothing is queued.
    virtual CHorseSkill* GetHorseSkill() = 0;
    // Player: UiPlayerGaming.ActiveSkillUI(skill) of the controller's race controls.
    virtual void ActiveSkillUI(ENUM_SKILL /*skill*/) {}
    // Player: the class-wide CPlayer.fMagnetTime.
    virtual void SetMagnetTime(float /*seconds*/) {}
};
