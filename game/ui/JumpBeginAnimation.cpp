#include "ui/JumpBeginAnimation.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "ui/BaseButton.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

void JumpBeginAnimation::findTransform() {
    MakeButton(gameObject(), UI_Sign::JUMP_OTHER_UI);
}

// The camera hides the overlay once its last flight runs (there is nothing left to skip); a running
// race hides it too. Space or Enter (a gamepad's A) skips as a tap does, for a player on the keyboard.
void JumpBeginAnimation::Update() {
    if (game::Race().m_euRaceState == EuRaceState::racing) return gameObject().SetActive(false);
    using eng::Input;
    using eng::KeyCode;
    if (!ShiftUiWithBackground::g_bLockUI &&
        (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)))
        Skip();
}

bool JumpBeginAnimation::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI;
}

void JumpBeginAnimation::commonClickButton(BaseButton& b) {
    if (b.m_iSign == UI_Sign::JUMP_OTHER_UI) Skip();
}

void JumpBeginAnimation::Skip() {
    game::Race().bJumpToStarAnimation = true;
    gameObject().SetActive(false);
}
