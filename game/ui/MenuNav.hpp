#pragma once
// Where the menu screens open the screens another part of the game builds (the shops, the daily
// tasks, the daily login, the offer): one place, so that each way in sets the same return flags.
#include "ui/DynamicLoadUI.hpp"
#include "ui/EuEnableUI.hpp"

namespace menu_nav {

inline DynamicLoadUI* Loader() {
    return DynamicLoadUI::instance.get();
}

// The coin shop, remembering the screen its back button returns to.
inline void OpenCoinShop(EuEnableUI from) {
    DynamicLoadUI::euShopPriviourUI = from;
    if (DynamicLoadUI* l = Loader()) l->ActiveShopWithDollarUI();
}
inline void OpenToolShop(EuEnableUI from) {
    DynamicLoadUI::euShopPriviourUI = from;
    if (DynamicLoadUI* l = Loader()) l->ActiveShopWithToolUI();
}
inline void OpenDailyTasks() {
    if (DynamicLoadUI* l = Loader()) l->ActiveDailyTaskUI();
}
inline void OpenDailyLogin() {
    if (DynamicLoadUI* l = Loader()) l->ActiveDailyLoginUI();
}
inline void OpenOffer() {
    if (DynamicLoadUI* l = Loader()) l->ActiveOfferTimeUI();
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

inline void AskReward(std::string title, int coins, int item, std::function<void(int)> onConfirm) {
    g_pendingReward = {std::move(title), coins, item, std::move(onConfirm)};
    bWaitClaimReward = true;
    if (DynamicLoadUI* l = Loader()) l->ActiveRewardUI();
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
