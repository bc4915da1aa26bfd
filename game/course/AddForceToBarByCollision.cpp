/*
 * Takes one bar piece from standing to fallen and back. A contact that passes KnocksDown reaches
 * DealCollision, which starts the parent's clip, twists the piece, clears bPlayAnim and schedules
 * ResetData by name; ResetData puts back the pose stored by Start and GetEulerAngles. bPlayAnim is
 * true while the piece stands, and it guards both the fall and the second storing of the angles.
 */
#include "course/AddForceToBarByCollision.hpp"

#include "common/CGameObjectLayer.hpp"
#include "course/CourseHorses.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "horse/CHorse.hpp"

namespace {
eng::Animation* ParentAnimation(eng::Transform& ts) {
    eng::Transform* parent = ts.parent();
    return parent ? parent->gameObject().GetComponent<eng::Animation>() : nullptr;
}
} // namespace

AddForceToBarByCollision::AddForceToBarByCollision() {
    // Invoke finds a method by its registered name, so these strings must match the ones used in
    // Start and DealCollision.
    RegisterMethod("GetEulerAngles", [this] { GetEulerAngles(); });
    RegisterMethod("ResetData", [this] { ResetData(); });
    RegisterMethod("PlaySound", [this] { PlaySound(); });
}

void AddForceToBarByCollision::Start() {
    vtOriPos = transform().localPosition();
    vtOriEulerAngles = transform().localEulerAngles();
    if (!m_oAudio) m_oAudio = ICourseSounds::GetInstance();
    Invoke("GetEulerAngles", EULER_STORE_TIME);
}

void AddForceToBarByCollision::GetEulerAngles() {
    if (bPlayAnim) vtOriEulerAngles = transform().localEulerAngles();
}

bool AddForceToBarByCollision::KnocksDown(const eng::Contact& contact) {
    if (!contact.other || contact.otherLayer() != CGameObjectLayer::GAME_LAYER_PLAYER_HORSE) return false;
    CHorse* player = course_horses::PlayerHorse();
    if (!player) return false;
    // Both timers must be strictly below zero: one at exactly 0 still keeps the bar up.
    if (!(player->fShieldTime < 0.0f && player->fAutoJumpTime < 0.0f)) return false;
    player->iJumpCount -= JUMP_SCORE_PENALTY;
    return true;
}

void AddForceToBarByCollision::OnContactBegin(const eng::Contact& contact) {
    if (KnocksDown(contact)) DealCollision(true);
}

void AddForceToBarByCollision::DealCollision(bool bPlaySound) {
    if (!bPlayAnim) return;
    if (eng::Animation* anim = ParentAnimation(transform())) anim->Play(gameObject().name());
    eng::Vector3 e = transform().localEulerAngles();
    // The drawn twist replaces the y angle instead of adding to it; x and z stay as they are.
    e.y = static_cast<float>(eng::Random::Range(TWIST_MIN, TWIST_MAX));
    transform().SetLocalEulerAngles(e);
    bPlayAnim = false;
    if (bPlaySound && m_oAudio) m_oAudio->PlaySound(EuCourseSound::enum_type_wall_fall);
    Invoke("ResetData", RESET_TIME);
}

void AddForceToBarByCollision::ResetData() {
    if (eng::Transform* parent = transform().parent()) {
        if (eng::Animation* anim = parent->gameObject().GetComponent<eng::Animation>()) anim->Stop();
        // The parent's own position is stored nowhere, so it returns to its local origin, while
        // the piece gets its stored pose below.
        parent->SetLocalPosition(eng::Vector3(0.0f));
    }
    bPlayAnim = true;
    transform().SetLocalEulerAngles(vtOriEulerAngles);
    transform().SetLocalPosition(vtOriPos);
}

void AddForceToBarByCollision::PlaySound() {
    if (m_oAudio) m_oAudio->PlaySound(EuCourseSound::enum_type_wood_fall_ground);
}
