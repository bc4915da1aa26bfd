/*
 * Turns flags read from the layout into one-shot clip plays: Update picks the clip pair, and
 * PlayOnce clears the flag it has served.
 */
#include "ui/UITurning.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/JsonFields.hpp"

void UITurning::Update() {
    if (bNext)
        PlayOnce("NextOpDisplay", "NextOpDisappear");
    else if (bPrevious)
        PlayOnce("ProOpDisplay", "ProOpDisappear");
}

void UITurning::PlayOnce(const char* display, const char* disappear) {
    auto* anim = gameObject().GetComponent<eng::Animation>();
    // With both flags set, display plays in this update and disappear in the next. A flag is
    // cleared even when the object has no Animation.
    if (bDisplay) {
        if (anim) anim->Play(display);
        bDisplay = false;
    } else if (bDisappear) {
        if (anim) anim->Play(disappear);
        bDisappear = false;
    }
}

void UITurning::ReadFields(const nlohmann::json& fields) {
    eng::JsonFields f(fields, "UITurning");
    bDisplay = f.Bool("bDisplay", bDisplay);
    bDisappear = f.Bool("bDisappear", bDisappear);
    bNext = f.Bool("bNext", bNext);
    bPrevious = f.Bool("bPrevious", bPrevious);
    f.RejectUnknown();
}
