/*
 * Runs the rating prompt: either button or the back key puts it away, and the go button also calls
 * the platform's rating.
 */
#include "ui/RateUI.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Sign.hpp"

void RateUI::findTransform() {
    instance = this;
    MakeButton("go", UI_Sign::RATE_UI_GO);
    MakeButton("cancel", UI_Sign::RATE_UI_CANCEL);
}

void RateUI::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void RateUI::commonClickButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::RATE_UI_GO) {
        ChooseLevel::bShowRateUI = false;
        game::Services().platform.rating();
    }
    Hide();
}

void RateUI::Update() {
    if (InputAndroidEscape()) Hide();
}

void RateUI::Hide() {
    // Every way out passes here, so cancel and the back key lower the level selection's request
    // too.
    ChooseLevel::bShowRateUI = false;
    gameObject().SetActive(false);
}
