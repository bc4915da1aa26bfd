/*
 * Ties the shop and reward layouts to their screen classes and clears the state those classes
 * share. RegisterShopScreens fills the ScreenClasses table, from which AttachTo later puts the
 * class on a built layout. ResetShopClassState touches only static fields, so the table stays
 * filled.
 */
#include "ui/ShopScreens.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/BuyToolConfirmUI.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/DailyLoginUI.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/FirstWonRewardUI.hpp"
#include "ui/OfferDialog.hpp"
#include "ui/RateUI.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/ScreenClasses.hpp"
#include "ui/ShopWithDollarUi.hpp"
#include "ui/ShopWithToolUI.hpp"
#include "ui/StoreInGamingUI.hpp"
#include "ui/UIDailyTask.hpp"
#include "ui/UiMain.hpp"
#include "ui/VideoRewardUI.hpp"

// Has to run before AttachTo is asked for these layouts, or they stay bare. The lookup is by exact
// text, so case counts: the class is ShopWithDollarUi but its path ends in "UI". Calling it again
// just replaces the entries.
void RegisterShopScreens() {
    ScreenClasses::Register<ShopWithToolUI>("UI/ShopWithToolUI");
    ScreenClasses::Register<ShopWithDollarUi>("UI/ShopWithDollarUI");
    ScreenClasses::Register<StoreInGamingUI>("UI/StoreInGamingUI");
    ScreenClasses::Register<BuyToolConfirmUI>("UI/BuyToolConfirmUI");
    ScreenClasses::Register<RewardConfirmUI>("UI/RewardConfirmUI");
    ScreenClasses::Register<UIDailyTask>("UI/DailyTaskUI");
    ScreenClasses::Register<DailyLoginUI>("UI/DailyLoginUI");
    ScreenClasses::Register<UiOfferTime>("UI/OfferTimeUI");
    ScreenClasses::Register<LevelOfferTime>("UI/LevelOfferTimeUI");
    ScreenClasses::Register<VideoRewardUI>("UI/VideoRewardUI");
    ScreenClasses::Register<FirstWonRewardUI>("UI/FirstWonRewardUI");
    ScreenClasses::Register<RateUI>("UI/RateUI");
}

void ResetShopClassState() {
    RewardConfirmUI::bWaitClaimReward = false;
    RewardConfirmUI::taskItem = BuyToolConfirmUI::taskItem = 0;
    FirstPageAnswers::Reset();
    // The two offer screens hold separate copies of these flags, so both sets are cleared.
    UiOfferTime::bCancel = UiOfferTime::bFromShopUI = UiOfferTime::bWrapHorseData = false;
    LevelOfferTime::bCancel = LevelOfferTime::bFromShopUI = LevelOfferTime::bWrapHorseData = false;
    UIDailyTask::bRefresh = false;
    FirstWonRewardUI::bShowFirstWonReward = false;
    FirstWonRewardUI::iToolcount = 0;
}
