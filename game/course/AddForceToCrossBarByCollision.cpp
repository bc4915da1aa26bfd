/*
 * Lets a touched part bring down and restore its parent, while the part itself is not moved. Start
 * stores the parent's local pose, DealCollision plays the clip and schedules ResetData, and
 * ResetData writes the pose back. bPlayAnim blocks a further fall of this part until ResetData has
 * run.
 */
#include "course/AddForceToCrossBarByCollision.hpp"

#include "course/AddForceToBarByCollision.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"

AddForceToCrossBarByCollision::AddForceToCrossBarByCollision() {
    RegisterMethod("ResetData", [this] { ResetData(); });
    RegisterMethod("PlaySound", [this] { PlaySound(); });
}

void AddForceToCrossBarByCollision::Start() {
    // Without a parent the stored pose stays zero and is never used, since ResetData also checks
    // for the parent.
    if (const eng::Transform* parent = transform().parent()) {
        vtOriPos = parent->localPosition();
        vtOriEulerAngles = parent->localEulerAngles();
    }
    if (!m_oAudio) m_oAudio = ICourseSounds::GetInstance();
}

void AddForceToCrossBarByCollision::OnContactBegin(const eng::Contact& contact) {
    if (AddForceToBarByCollision::KnocksDown(contact)) DealCollision(true);
}

void AddForceToCrossBarByCollision::DealCollision(bool bPlaySound) {
    if (!bPlayAnim) return;
    if (eng::Transform* parent = transform().parent())
        if (eng::Animation* anim = parent->gameObject().GetComponent<eng::Animation>())
            anim->Play(parent->name());
    bPlayAnim = false;
    if (bPlaySound && m_oAudio) m_oAudio->PlaySound(EuCourseSound::enum_type_wall_fall);
    Invoke("ResetData", RESET_TIME);
}

void AddForceToCrossBarByCollision::ResetData() {
    eng::Transform* parent = transform().parent();
    if (parent) {
        // The clip stops before the pose is written, as a clip still playing could move the
        // assembly again.
        if (eng::Animation* anim = parent->gameObject().GetComponent<eng::Animation>()) anim->Stop();
    }
    bPlayAnim = true;
    if (parent) {
        parent->SetLocalEulerAngles(vtOriEulerAngles);
        parent->SetLocalPosition(vtOriPos);
    }
}

void AddForceToCrossBarByCollision::PlaySound() {
    if (m_oAudio) m_oAudio->PlaySound(EuCourseSound::enum_type_wood_fall_ground);
}
