#pragma once
// The shop and reward screens: which layout each drives (ScreenClasses), and what the bridge's and the
// saved state's messages ask of them (the seams the menu scene fills with MakeShopPlatformHooks and
// MakeShopProgressHooks).
//
// Where each is opened (the loader operations; the tour takes this table over):
//   ShopWithToolUI     DynamicLoadUI::ActiveShopWithToolUI      (set euShopPriviourUI first)
//   ShopWithDollarUi   DynamicLoadUI::ActiveShopWithDollarUI    (set euShopPriviourUI first)
//   UIDailyTask        DynamicLoadUI::ActiveDailyTaskUI
//   DailyLoginUI       FirstPageAnswers::AskHost, then DynamicLoadUI::ActiveDailyLoginUI
//   UiOfferTime        DynamicLoadUI::ActiveOfferTimeUI         (only while the offer runs)
//   LevelOfferTime     DynamicLoadUI::ActiveLevelOfferTimeUI    (only while the offer runs)
//   VideoRewardUI      the host's VideoClosed (Platform::VideoClosed -> OpenVideoRewardDialog)
//   FirstWonRewardUI   FirstWonRewardUI::InitRewardToolCount, then DynamicLoadUI::ActiveFirstWonRewardUI
//   RewardConfirmUI    RewardConfirmUI::Ask(title, reward, item, callback)
//   BuyToolConfirmUI   BuyToolConfirmUI::Ask (from the two tool shops)
//   StoreInGamingUI    GamingScenceUIMgr::ActiveStoreInGamingUI (race paused)
//   RateUI             CommonLoadUI::LoadScreen("UI/RateUI", "RateUI", parent) by the level selection
#include "platform/IPlatformUiHooks.hpp"
#include "progress/IProgressUiHooks.hpp"

#include <memory>

void RegisterShopScreens();
// Their class-wide flags back to a fresh start (tests, scene loads).
void ResetShopClassState();
