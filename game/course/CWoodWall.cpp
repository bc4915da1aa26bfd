/*
 * Runs a wall through a cycle of standing, falling and standing up again, with bPlayAnim true
 * while it stands. A horse contact leads to DealCollision, which starts the fall and schedules
 * ResetData; StandUp restores the pose recorded in Awake.
 */
#include "course/CWoodWall.hpp"

#include "common/CGameObjectLayer.hpp"
#include "course/CToolPool.hpp"
#include "course/CourseHorses.hpp"
#include "engine/anim/Animation.hpp"
#include "horse/CHorse.hpp"

#include <cstdlib>

CWoodWall::CWoodWall() {
    // Invoke and InvokeRepeating find these methods by name, so the strings must match those used
    // below.
    RegisterMethod("CheckParentState", [this] { CheckParentState(); });
    RegisterMethod("ResetData", [this] { ResetData(); });
}

void CWoodWall::Awake() {
    if (eng::Transform* flag = transform().Find(AVOID_FLAG_NAME))
        oAvoidFlag = eng::Handle<eng::GameObject>(&flag->gameObject());
    vtEulerAngleWall = transform().localEulerAngles();
    vtLocalPosWall = transform().localPosition();
    InvokeRepeating("CheckParentState", CHECK_FIRST, CHECK_RATE);
}

// The animation is stopped before the pose is written, so that it cannot move the wall away from
// it again.
void CWoodWall::StandUp() {
    if (eng::Animation* anim = gameObject().GetComponent<eng::Animation>()) anim->Stop();
    bPlayAnim = true;
    transform().SetLocalEulerAngles(vtEulerAngleWall);
    transform().SetLocalPosition(vtLocalPosWall);
}

void CWoodWall::CheckParentState() {
    const eng::Transform* parent = transform().parent();
    if (!parent || parent->gameObject().activeInHierarchy()) return;
    // StandUp leaves the avoid flag alone; the flag is a descendant and is switched off with the
    // rest.
    StandUp();
    CToolPool::SetActiveRecursively(gameObject(), false);
}

void CWoodWall::OnContactBegin(const eng::Contact& contact) {
    if (!contact.other) return;
    const int layer = contact.otherLayer();
    if (layer == CGameObjectLayer::GAME_LAYER_AI_HORSE) {
        const CHorse* player = course_horses::PlayerHorse();
        const CHorse* ai =
            course_horses::IsAiHorse(*contact.other) ? course_horses::HorseOf(*contact.other) : nullptr;
        // Without both horse models the wall stays up. Otherwise a gap of 15 in run length is
        // heard and one of exactly 20 is not.
        if (!player || !ai) return;
        DealCollision(std::abs(ai->m_fTotalRunLength - player->m_fTotalRunLength) < SOUND_RANGE);
    } else if (layer == CGameObjectLayer::GAME_LAYER_PLAYER_HORSE) {
        DealCollision(true);
    }
}

void CWoodWall::DealCollision(bool bPlaySound) {
    // A wall already down ignores further horses, so the sound and the timer start once per fall.
    if (!bPlayAnim) return;
    if (eng::GameObject* flag = oAvoidFlag.get()) flag->SetActive(false);
    if (eng::Animation* anim = gameObject().GetComponent<eng::Animation>())
        anim->Play(strWoodWallDownAnimName);
    bPlayAnim = false;
    if (bPlaySound) {
        if (!m_oAudio) m_oAudio = ICourseSounds::GetInstance();
        m_oAudio->PlaySound(EuCourseSound::enum_type_wall_fall);
    }
    Invoke("ResetData", RESET_TIME);
}

void CWoodWall::ResetData() {
    if (bPlayAnim) return;
    if (eng::GameObject* flag = oAvoidFlag.get()) flag->SetActive(true);
    StandUp();
}
