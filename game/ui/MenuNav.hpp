#pragma once
// Where the menu screens open the screens another part of the game builds (the shops, the daily
// tasks, the daily login, the offer): one place, so that each way in sets the same return flags.
#include "ui/DynamicLoadUI.hpp"
#include "ui/EuEnableUI.hpp"
#include "ui/UI_Logic.hpp"

namespace menu_nav {

inline DynamicLoadUI* Loader() {
    return DynamicLoadUI::instance.get();
}

// Opens a screen built elsewhere. One whose layout carries no screen class yet could not answer a tap
// or the back key and would strand the player: it is closed again and false tells the caller to stay.
inline bool OpenAnswering(EuMenuScreen screen) {
    DynamicLoadUI* l = Loader();
    if (!l) return false;
    l->Active(screen);
    eng::GameObject* o = l->Object(screen);
    if (o && o->GetComponentInChildren<UI_Logic>(true)) return true;
    l->Inactive(screen);
    return false;
}

// The coin shop, remembering the screen its back button returns to.
inline bool OpenCoinShop(EuEnableUI from) {
    DynamicLoadUI::euShopPriviourUI = from;
    return OpenAnswering(EuMenuScreen::kShopWithDollarUI);
}
inline bool OpenToolShop(EuEnableUI from) {
    DynamicLoadUI::euShopPriviourUI = from;
    return OpenAnswering(EuMenuScreen::kShopWithToolUI);
}
inline bool OpenDailyTasks() {
    return OpenAnswering(EuMenuScreen::kDailyTaskUI);
}
inline bool OpenDailyLogin() {
    return OpenAnswering(EuMenuScreen::kDailyLoginUI);
}
inline bool OpenOffer() {
    return OpenAnswering(EuMenuScreen::kOfferTimeUI);
}
inline bool OpenLevelOffer() {
    return OpenAnswering(EuMenuScreen::kLevelOfferTimeUI);
}
inline bool OpenFirstWonReward() {
    return OpenAnswering(EuMenuScreen::kFirstWonRewardUI);
}

} // namespace menu_nav
