/*
 * Holds the result screen back until a tap: Start hides the race controls, and an accepted click
 * on the touch button leads to ShowResultScreen.
 */
#include "ui/UiTransitionOfEnd.hpp"

#include "ui/BaseButton.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

void UiTransitionOfEnd::Awake() {
    instance = this;
}

void UiTransitionOfEnd::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UiTransitionOfEnd::findTransform() {
    MakeButton(TOUCH, UI_Sign::TRANSITION_END_UI_TOUCH);
}

void UiTransitionOfEnd::Start() {
    UI_Logic::Start();
    if (objGamingUI) objGamingUI->SetActive(false);
}

bool UiTransitionOfEnd::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI;
}

void UiTransitionOfEnd::commonClickButton(BaseButton& b) {
    if (b.m_iSign == UI_Sign::TRANSITION_END_UI_TOUCH) ShowResultScreen();
}

void UiTransitionOfEnd::ShowResultScreen() {
    // Once hidden, the layer ignores further calls, so the result screen is not activated a second
    // time.
    if (!gameObject().activeSelf()) return;
    if (gameEndUIObj) gameEndUIObj->SetActive(true);
    gameObject().SetActive(false);
}
