/*
 * Runs a pickup through spinning, being taken, hiding and coming back. A contact goes to the
 * kind's OnTouch; DealCollision then hands over the skill, hides the pickup and starts the
 * countdown that Update runs down before showing it again. m_bEnable and m_bBeginCalcuTime change
 * together at both ends of that wait, and index carries the horse id from DealCollision to the
 * delayed DisableParticle.
 */
#include "course/BaseEquipment.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/GameLogicState.hpp"
#include "course/CToolPool.hpp"
#include "course/CourseHorses.hpp"
#include "course/ICourseRider.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Renderer.hpp"
#include "horse/CHorseSkill.hpp"
#include "horse/IRacePlayer.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

BaseEquipment::BaseEquipment() {
    RegisterMethod("DisableGameObject", [this] { DisableGameObject(); });
    RegisterMethod("DisableParticle", [this] { DisableParticle(); });
}

bool BaseEquipment::IsRewardLevel() {
    return LevelInformation::IsRewardLevel(game::Services().chooseLevel.m_iLevelNum);
}

void BaseEquipment::Awake() {
    // Also known from creation on: a pickup placed and touched in the same frame (before its Start)
    // still hands over its effect.
    m_euSkill = SkillOfKind();
    if (!HasCover()) return;
    eng::Transform* cover = transform().Find(COVER_NAME);
    if (!cover) return;
    // With effects disabled the cover is destroyed and particleCover stays empty, so the
    // visibility callbacks find nothing to switch.
    if (GameLogicState::bDisableEffect) {
        eng::GameObject::Destroy(&cover->gameObject());
        return;
    }
    particleCover = eng::Handle<eng::GameObject>(&cover->gameObject());
}

void BaseEquipment::Start() {
    if (!m_oAudio) m_oAudio = ICourseSounds::GetInstance();
    m_euSkill = SkillOfKind();
}

void BaseEquipment::Update() {
    const float dt = eng::Time::deltaTime();
    const float step = SPIN_SPEED * dt;
    // The turn is rebuilt only when the frame time changes: a 0.02 s frame gives 60 * 0.02 = 1.2
    // degrees. m_fSpinStep starts at -1, which no step from a non-negative frame time equals, so
    // the first frame builds it.
    if (step != m_fSpinStep) {
        m_fSpinStep = step;
        m_qSpinStep = eng::math::AngleAxis(step, eng::Vector3(0.0f, 0.0f, 1.0f));
    }
    eng::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * m_qSpinStep); // Rotate in Space::Self
    if (!m_bBeginCalcuTime) return;
    fActiveTime -= dt;
    if (fActiveTime < 0.0f) {
        SetShown(true);
        m_bBeginCalcuTime = false;
        m_bEnable = true;
        // Refilled here and not in DealCollision, so the next countdown starts from the full 2 s.
        fActiveTime = ACTIVE_TIME;
    }
}

void BaseEquipment::SetShown(bool shown) {
    // Only the renderer and the children go off; the pickup's own object stays active, because
    // Update must keep running to count down to the reappearance.
    if (eng::Renderer* r = gameObject().GetComponent<eng::Renderer>()) r->SetEnabled(shown);
    for (eng::Transform* c : transform().children())
        c->gameObject().SetActive(shown);
}

void BaseEquipment::OnContactBegin(const eng::Contact& contact) {
    if (contact.other) OnTouch(*contact.other);
}

void BaseEquipment::OnBecameVisible() {
    if (eng::GameObject* cover = particleCover.get()) cover->SetActive(true);
}

void BaseEquipment::OnBecameInvisible() {
    if (eng::GameObject* cover = particleCover.get()) cover->SetActive(false);
}

void BaseEquipment::DealCollision(eng::GameObject& other, ENUM_SKILL indexSkill) {
    CHorseSkill* runner = nullptr;
    ICourseRider* rider = course_horses::RiderOf(other);
    // The player's horse gets the skill and the skill UI, an AI horse the skill alone. For any
    // other body runner stays null, yet the pickup is still hidden below.
    if (IRacePlayer* player = other.GetComponent<IRacePlayer>()) {
        if (!oPlayer) oPlayer = eng::Handle<IRacePlayer>(player);
        if (rider) {
            runner = rider->GetHorseSkill();
            rider->ActiveSkillUI(indexSkill);
        }
    } else if (course_horses::IsAiHorse(other) && rider) {
        runner = rider->GetHorseSkill();
    }
    // m_euSkill only decides whether anything is handed over; what the runner receives is
    // indexSkill.
    if (runner && m_euSkill != ENUM_SKILL::enum_default) runner->Add(indexSkill);

    SetShown(false);
    m_bEnable = false;
    m_bBeginCalcuTime = true;

    const int layer = other.layer();
    const bool horse =
        layer == CGameObjectLayer::GAME_LAYER_AI_HORSE || layer == CGameObjectLayer::GAME_LAYER_PLAYER_HORSE;
    // For a body on another layer, -1 means no effect copy is shown and a later DisableParticle
    // hides none.
    index = horse ? course_horses::HorseIdOf(other) : -1;
    if (index != -1) {
        ShowParticle(index, transform().position());
        Invoke("DisableParticle", PARTICLE_TIME);
    }
}

void BaseEquipment::DisableGameObject() {
    CToolPool::SetActiveRecursively(gameObject(), false);
}

void BaseEquipment::DisableParticle() {
    if (index >= 0) HideParticle(index);
}

void BaseEquipment::PlayForPlayer(const eng::GameObject& body, EuCourseSound sound) {
    if (course_horses::IsPlayer(body) && m_oAudio) m_oAudio->PlaySound(sound);
}

void BaseEquipment::SwitchOffOnRewardLevel(float delay) {
    if (IsRewardLevel()) Invoke("DisableGameObject", delay);
}
