/*
 * Start and Update both poll one shared race flag through CheckDisappear, which starts the clip,
 * reveals the text and schedules UnactiveGameobject by name to switch text and display off.
 */
#include "race/PerfectJump.hpp"
#include "common/RaceContext.hpp"

#include "engine/anim/Animation.hpp"

PerfectJump::PerfectJump() {
    // Invoke finds the callback by this string, so it must stay identical to the one
    // CheckDisappear passes.
    RegisterMethod("UnactiveGameobject", [this] { UnactiveGameobject(); });
}

void PerfectJump::Awake() {
    if (strTextPath.empty()) return;
    if (eng::Transform* t = transform().Find(strTextPath))
        textAdd10 = eng::Handle<eng::GameObject>(&t->gameObject());
}

void PerfectJump::Start() {
    CheckDisappear();
}

void PerfectJump::Update() {
    CheckDisappear();
}

void PerfectJump::CheckDisappear() {
    if (!game::Race().bPlayDisappearAnimation) return;
    if (auto* anim = gameObject().GetComponent<eng::Animation>()) {
        anim->Stop();
        anim->Play(strDisappearAnimation);
    }
    if (textAdd10) textAdd10->SetActive(true);
    Invoke("UnactiveGameobject", HIDE_DELAY);
    game::Race().bPlayDisappearAnimation = false;
}

void PerfectJump::UnactiveGameobject() {
    if (textAdd10) textAdd10->SetActive(false);
    gameObject().SetActive(false);
}
