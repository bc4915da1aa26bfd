/*
 * Makes its own object one big button and, on a click that began with the UI lock off, raises
 * EnterStableOfCamera::bJumpLookStable without playing a sound.
 */
#include "ui/JumpLookStableAnim.hpp"

#include "ui/BaseButton.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

void JumpLookStableAnim::findTransform() {
    MakeButton(gameObject(), UI_Sign::JUMP_OTHER_UI);
}

bool JumpLookStableAnim::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI;
}

void JumpLookStableAnim::commonClickButton(BaseButton& b) {
    if (b.m_iSign == UI_Sign::JUMP_OTHER_UI) EnterStableOfCamera::bJumpLookStable = true;
}
