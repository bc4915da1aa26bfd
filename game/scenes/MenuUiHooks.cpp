/*
 * Passes requests from outside the menu on to its screens, looking each one up at the moment of
 * the call. A request for an absent screen is dropped, not kept for later, except where a static
 * flag is set as well.
 */
#include "scenes/MenuUiHooks.hpp"

#include "audio/CUIScenceAudio.hpp"
#include "engine/core/Screen.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/FirstWonRewardUI.hpp"
#include "ui/ShopWithDollarUi.hpp"
#include "ui/ShopWithToolUI.hpp"
#include "ui/UIExit.hpp"
#include "ui/UiMain.hpp"
#include "ui/UpdateHorse.hpp"

void MenuUiHooks::OnFullScreenSmallClosed() {
    if (UIExit::instance) UIExit::instance->onPlatfomFullScreenSmallClosed();
}

void MenuUiHooks::RefreshCoinShop() {
    if (ShopWithDollarUi::instance) ShopWithDollarUi::instance->Refresh();
}

void MenuUiHooks::PlayGainCoinSound() {
    if (CUIScenceAudio* audio = CUIScenceAudio::instance.get())
        audio->PlaySound(EuAudioType::enum_type_gain_coin);
}

void MenuUiHooks::RefreshVideoButtons() {
    if (UpdateHorse::instance) UpdateHorse::instance->RefreshVideoBtnStatus();
    if (ShopWithDollarUi::instance) ShopWithDollarUi::instance->RefreshVideoButton();
    if (ShopWithToolUI::instance) ShopWithToolUI::instance->RefreshVideoButton();
}

void MenuUiHooks::OpenVideoRewardDialog() {
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->ActiveVideoRewardUI();
}

void MenuUiHooks::KeepScreenAwake() {
    eng::Screen::SetKeepAwake(true);
}

// The reward is handed over before the flag goes up, so code that finds the flag set can rely on
// the tool and count. Neither step needs a live screen.
void MenuUiHooks::ShowFirstWonReward(EuFirstWinTool tool, int count) {
    FirstWonRewardUI::InitRewardToolCount(tool, count);
    ChooseLevel::bShowFirstWonReward = true;
}

// The flag is set even when neither shop exists.
void MenuUiHooks::OnOfferTimeEnded() {
    UiMain::bResetData = true;
    if (ShopWithDollarUi::instance) ShopWithDollarUi::instance->Refresh();
    if (ShopWithToolUI::instance) ShopWithToolUI::instance->Refresh();
}
