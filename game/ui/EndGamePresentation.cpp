/*
 * Registers one full-screen button and accepts its press once, with m_bDone as the latch that
 * makes commonTouchButton refuse later ones.
 */
#include "ui/EndGamePresentation.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/BaseButton.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

void EndGamePresentation::findTransform() {
    MakeButton("blackBackground", UI_Sign::GAME_PRESENTATION_UI_TOP);
}

bool EndGamePresentation::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI && !m_bDone;
}

void EndGamePresentation::commonClickButton(BaseButton& b) {
    if (b.m_iSign != UI_Sign::GAME_PRESENTATION_UI_TOP || m_bDone) return;
    CTutorialBaseOperation* tutorial = CTutorialBaseOperation::instance.get();
    // Without a tutorial the press is dropped before m_bDone is set, so a later press can still
    // end the step.
    if (!tutorial) return;
    m_bDone = true;
    tutorial->DisableCurUI();
    gameObject().SetActive(false);
}
