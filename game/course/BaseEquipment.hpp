#pragma once
// Base of the pickup components (coin, power, speed, shield, auto-jump, magnet): the floating spin, the
// collecting that hands the effect to the touching horse's skill runner, hiding and the reappearance
// 2 s later, the per-horse pickup effect, and the decorative "yuandun" cover that shows only while a
// camera sees the pickup. CWoodWall derives from it too but uses none of it.
//
// Design: each kind overrides only what it does on contact (OnTouch) and which effect copy it shows;
// collecting itself (DealCollision) is one routine for all. Timed steps are registered methods run by
// the engine's invocation (DisableGameObject, DisableParticle), so they are dropped with the object.
#include "course/ICourseSounds.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "horse/ENUM_SKILL.hpp"

#include <memory>

class IRacePlayer;

class BaseEquipment : public eng::Behaviour {
public:
    static constexpr float ACTIVE_TIME = 2.0f;     // hidden for this long after being taken
    static constexpr float SPIN_SPEED = 60.0f;     // degrees per second about the own z axis
    static constexpr float PARTICLE_TIME = 0.5f;   // the pickup effect shows this long
    static constexpr float REWARD_OFF_TIME = 0.5f; // reward levels: switched off this long after
    static constexpr const char* COVER_NAME = "yuandun";

    std::shared_ptr<ICourseSounds> m_oAudio;
    bool m_bEnable = true;
    ENUM_SKILL m_euSkill = ENUM_SKILL::enum_default;
    bool m_bBeginCalcuTime = false;
    float fActiveTime = ACTIVE_TIME;
    int index = -1;
    eng::Handle<IRacePlayer> oPlayer;
    bool bFlyToPlayer = false;
    eng::Handle<eng::GameObject> particleCover;

    BaseEquipment();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // Collecting, common to every kind: the effect `indexSkill` to the body's skill runner, the pickup
    // hidden until its countdown ends, the body's effect copy shown for 0.5 s.
    void DealCollision(eng::GameObject& other, ENUM_SKILL indexSkill);
    // Switches the pickup off with all its children (reward levels).
    void DisableGameObject();
    // Hides the effect copy of the horse that took the pickup last.
    void DisableParticle();
    // Renderer and every direct child on or off.
    void SetShown(bool shown);

    // The one-based level number is a multiple of 6.
    static bool IsRewardLevel();

protected:
    // The effect of the kind (set when the pickup starts).
    virtual ENUM_SKILL SkillOfKind() const { return ENUM_SKILL::enum_default; }
    virtual bool HasCover() const { return true; }
    // The kind's contact handling; it calls DealCollision itself.
    virtual void OnTouch(eng::GameObject& /*body*/) {}
    // Shows / hides horse id's copy of the kind's pickup effect (coins, power and speed only).
    virtual void ShowParticle(int /*id*/, const eng::Vector3& /*pos*/) {}
    virtual void HideParticle(int /*id*/) {}
    // Plays `sound` when `body` is the player's horse.
    void PlayForPlayer(const eng::GameObject& body, EuCourseSound sound);
    void SwitchOffOnRewardLevel(float delay);

private:
    // One frame's turn about the own z axis, for the step it was made for: every frame steps the same
    // angle, so the sine and cosine are taken once, not once a frame.
    float m_fSpinStep = -1.0f;
    eng::Quaternion m_qSpinStep{1.0f, 0.0f, 0.0f, 0.0f};
};
