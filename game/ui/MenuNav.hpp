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

#include <functional>
#include <string>

namespace menu_nav {

// A reward waiting for the player's confirmation in the reward dialog: what it is and what to do when
// it is confirmed. The dialog (RewardConfirmUI) calls Confirm or Decline; until then the screens under
// it refuse input (bWaitClaimReward).
struct PendingReward {
    std::string title;
    int coins = 0;
    int item = 0;
    std::function<void(int item)> onConfirm;
};
inline PendingReward g_pendingReward;
inline bool bWaitClaimReward = false;

// A dialog layout with no screen class of its own could never answer and would hold the screens under
// it for good: it is closed again and nothing waits (the reward stays to be claimed).
inline bool AskReward(std::string title, int coins, int item, std::function<void(int)> onConfirm) {
    DynamicLoadUI* l = Loader();
    if (!l) return false;
    eng::GameObject& dialog = l->Open(l->objRewardUI, CommonLoadUI::kRewardConfirmUI);
    if (!dialog.GetComponentInChildren<UI_Logic>(true)) {
        l->InactiveRewardUI();
        return false;
    }
    g_pendingReward = {std::move(title), coins, item, std::move(onConfirm)};
    bWaitClaimReward = true;
    return true;
}
inline void ConfirmReward() {
    if (!bWaitClaimReward) return;
    bWaitClaimReward = false;
    PendingReward r = std::move(g_pendingReward);
    g_pendingReward = {};
    if (DynamicLoadUI* l = Loader()) l->InactiveRewardUI();
    if (r.onConfirm) r.onConfirm(r.item);
}
inline void DeclineReward() {
    bWaitClaimReward = false;
    g_pendingReward = {};
    if (DynamicLoadUI* l = Loader()) l->InactiveRewardUI();
}

} // namespace menu_nav
