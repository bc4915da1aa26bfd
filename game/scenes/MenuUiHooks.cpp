#include "scenes/MenuUiHooks.hpp"

#include "engine/core/Screen.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/UIExit.hpp"
#include "ui/UiMain.hpp"
#include "ui/UpdateHorse.hpp"

void MenuUiHooks::OnFullScreenSmallClosed() {
    if (UIExit::instance) UIExit::instance->onPlatfomFullScreenSmallClosed();
}

void MenuUiHooks::RefreshVideoButtons() {
    if (UpdateHorse::instance) UpdateHorse::instance->RefreshVideoBtnStatus();
}

void MenuUiHooks::OpenVideoRewardDialog() {
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->ActiveVideoRewardUI();
}

void MenuUiHooks::KeepScreenAwake() {
    eng::Screen::SetKeepAwake(true);
}

void MenuUiHooks::ShowFirstWonReward(EuFirstWinTool, int) {
    ChooseLevel::bShowFirstWonReward = true;
}

void MenuUiHooks::OnOfferTimeEnded() {
    UiMain::bResetData = true;
}
