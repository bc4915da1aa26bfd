/*
 * Turns a click on its own object into the class-wide request
 * EnterStableOfCamera::bJumpLookStable, after the button sound, and refuses touches while the UI
 * lock is on.
 */
#include "ui/JumpLookAtStable.hpp"
#include "ui/MenuSound.hpp"

#include "ui/EnterStableOfCamera.hpp"
#include "ui/ShiftUiWithBackground.hpp"

void JumpLookAtStable::findTransform() {
    MakeButton(gameObject(), kSkipSign);
}

bool JumpLookAtStable::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI;
}

void JumpLookAtStable::commonClickButton(BaseButton&) {
    menu_sound::Button();
    EnterStableOfCamera::bJumpLookStable = true;
}
