/*
 * Plays the title's clips on request and brings up the first page behind them. Other code sets the
 * static flags; Update serves each request once and clears it. The page is built hidden in
 * findTransform, so it exists before the reveal.
 */
#include "ui/UiTitleAnimation.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUITexture.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/UIFirstPage.hpp"

UiTitleAnimation::UiTitleAnimation() {
    RegisterMethod("HideSelf", [this] { gameObject().SetActive(false); });
}

eng::GameObject& UiTitleAnimation::FirstPage() {
    if (!objFirstPageUI) {
        eng::GameObject& page =
            CommonLoadUI::LoadScreen(kFirstPageLayout, kFirstPageName, transform().parent(), "UIFirstPage");
        page.SetActive(false);
        objFirstPageUI = &page;
    }
    return *objFirstPageUI;
}

void UiTitleAnimation::findTransform() {
    FirstPage();
    if (auto* t = gameObject().GetComponent<eng::GUITexture>()) {
        rectOriSize = t->pixelRect();
        colorOriTransparent = t->color();
    }
}

void UiTitleAnimation::Update() {
    auto* anim = gameObject().GetComponent<eng::Animation>();
    auto* tex = gameObject().GetComponent<eng::GUITexture>();
    if (bPlayShowAnimation) {
        // Puts back the size and colour saved in findTransform, undoing what an earlier clip left.
        if (tex) {
            tex->SetPixelRect(rectOriSize);
            tex->SetColor(colorOriTransparent);
        }
        // A HideSelf still pending from an earlier disappear would switch the title off during the
        // new show.
        CancelInvoke("HideSelf");
        if (anim) anim->Play(strShowAnimation);
        bPlayShowAnimation = false;
        bEndPlayShowAnimation = false;
    }
    const eng::AnimationState* show = anim ? anim->GetState(strShowAnimation) : nullptr;
    // A missing or stopped clip counts as revealed too, so the first page cannot stay hidden for
    // lack of an animation.
    const bool revealed = !show || !anim->IsPlaying(strShowAnimation) || show->normalizedTime() > kRevealAt;
    if (!bEndPlayShowAnimation && revealed) {
        FirstPage().SetActive(true);
        if (auto* page = FirstPage().GetComponent<UIFirstPage>()) page->ShowRedFlag();
        bEndPlayShowAnimation = true;
    }
    if (bPlayDisappear) {
        if (anim) anim->Play(strDisappearAnimation);
        Invoke("HideSelf", kHideAfter);
        bPlayDisappear = false;
    }
}
