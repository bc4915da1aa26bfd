#pragma once
// The pickups other than the coin: power (stamina), speed, shield, auto-jump and magnet. Each differs
// from the others only in its effect, its sound for the player, its pickup effect copy and whether a
// reward level switches it off for good.
#include "course/BaseEquipment.hpp"

class CStaminaIncrease : public BaseEquipment {
protected:
    ENUM_SKILL SkillOfKind() const override { return ENUM_SKILL::enum_Stamina; }
    void OnTouch(eng::GameObject& body) override;
    void ShowParticle(int id, const eng::Vector3& pos) override;
    void HideParticle(int id) override;
};

class CSpeedIncrease : public BaseEquipment {
protected:
    ENUM_SKILL SkillOfKind() const override { return ENUM_SKILL::enum_Speed; }
    void OnTouch(eng::GameObject& body) override;
    void ShowParticle(int id, const eng::Vector3& pos) override;
    void HideParticle(int id) override;
};

class CShield : public BaseEquipment {
protected:
    ENUM_SKILL SkillOfKind() const override { return ENUM_SKILL::enum_Shield; }
    void OnTouch(eng::GameObject& body) override;
};

class CAutoJump : public BaseEquipment {
protected:
    ENUM_SKILL SkillOfKind() const override { return ENUM_SKILL::enum_AutoJump; }
    void OnTouch(eng::GameObject& body) override;
};

class CMagnet : public BaseEquipment {
protected:
    ENUM_SKILL SkillOfKind() const override { return ENUM_SKILL::enum_Magnet; }
    void OnTouch(eng::GameObject& body) override;
};
