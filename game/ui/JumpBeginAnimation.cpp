#include "ui/JumpBeginAnimation.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "ui/BaseButton.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

void JumpBeginAnimation::findTransform() {
    MakeButton(gameObject(), UI_Sign::JUMP_OTHER_UI);
}

// The camera's own clip counter (past its second clip) hides it too; that check is the camera's.
void JumpBeginAnimation::Update() {
    if (game::Race().m_euRaceState == EuRaceState::racing) gameObject().SetActive(false);
}

bool JumpBeginAnimation::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI;
}

void JumpBeginAnimation::commonClickButton(BaseButton& b) {
    if (b.m_iSign != UI_Sign::JUMP_OTHER_UI) return;
    game::Race().bJumpToStarAnimation = true;
    gameObject().SetActive(false);
}
