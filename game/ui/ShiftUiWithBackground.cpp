/*
 * Runs the fade as a small state machine stepped by Update: bBlack marks the way to dark, bBright
 * the hold, and neither the way back. Each phase measures its time from fStartTime, which is reset
 * at every change of phase. Start must have collected the textures before ApplyAlpha can reach
 * them.
 */
#include "ui/ShiftUiWithBackground.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "ui/DynamicLoadUI.hpp"

ShiftUiWithBackground::ShiftUiWithBackground() {
    // Update starts the end of the hold by this name, so the two strings must match.
    RegisterMethod("Sleep", [this] { Sleep(); });
}

void ShiftUiWithBackground::Awake() {
    instance = this;
}

void ShiftUiWithBackground::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void ShiftUiWithBackground::Start() {
    textureChild.clear();
    colorBackground.clear();
    for (eng::GUITexture* t : gameObject().GetComponentsInChildren<eng::GUITexture>(true)) {
        textureChild.emplace_back(t);
        colorBackground.push_back(t->color());
    }
    nLen = static_cast<int>(textureChild.size());
}

void ShiftUiWithBackground::Update() {
    if (bBright) return;
    a = eng::Time::time() - fStartTime;
    if (bBlack) {
        fAlpha = a;
        // Reaching full dark exactly (0.5 s is a whole number of 1/60 s frames) ends the going-dark
        // phase too; waiting for "past" it would hold, then start going dark all over again.
        if (a >= kFadeTime) {
            fAlpha = kDarkAlpha;
            bBlack = false;
            fStartTime = eng::Time::time();
            a = kFadeTime;
        }
    } else {
        a = kFadeTime - a;
        fAlpha = a;
        if (a < kEndAlpha) {
            Finish();
            return;
        }
    }
    if (a >= kFadeTime) {
        // Fully dark: hold, then fade back. This frame's alpha is not applied.
        bBright = true;
        Invoke("Sleep", kHoldTime);
        return;
    }
    ApplyAlpha();
}

void ShiftUiWithBackground::Sleep() {
    bBright = false;
    // Restarting the clock keeps the hold out of the fade back; bBlack is already false, so Update
    // now counts down from kFadeTime.
    fStartTime = eng::Time::time();
}

void ShiftUiWithBackground::ApplyAlpha() {
    for (size_t i = 0; i < textureChild.size(); ++i)
        if (eng::GUITexture* t = textureChild[i].get()) {
            // Only the alpha changes; the colour comes from the entry Start stored at the same
            // index.
            eng::Vector4 c = colorBackground[i];
            c.w = fAlpha;
            t->SetColor(c);
        }
}

void ShiftUiWithBackground::Finish() {
    fAlpha = 0.0f;
    // Prepares the next showing, which has to begin by going dark, from zero alpha.
    bBlack = true;
    ApplyAlpha();
    gameObject().SetActive(false);
    g_bLockUI = false;
    g_bEnableShift = true;
}

void ShiftUiWithBackground::ShowFade() {
    if (DynamicLoadUI* loader = DynamicLoadUI::instance.get()) {
        loader->ActiveBlackgroundUI();
        return;
    }
    if (ShiftUiWithBackground* fade = instance.get()) fade->gameObject().SetActive(true);
}

void ShiftUiWithBackground::ResetClassState() {
    g_bLockUI = false;
    g_bEnableShift = true;
    fStartTime = 0.0f;
}
