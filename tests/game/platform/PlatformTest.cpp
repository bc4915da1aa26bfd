#include "../progress/ProgressTestEnv.hpp"

#include "platform/NoActivity.hpp"
#include "platform/PlatformMessageQueue.hpp"

#include <functional>

using namespace progress_test;

namespace {

struct RecordingUiHooks : IPlatformUiHooks {
    std::vector<std::string> calls;
    void RefreshCoinShop() override { calls.push_back("RefreshCoinShop"); }
    void PlayGainCoinSound() override { calls.push_back("PlayGainCoinSound"); }
    void OnFullScreenSmallClosed() override { calls.push_back("OnFullScreenSmallClosed"); }
    void RefreshVideoButtons() override { calls.push_back("RefreshVideoButtons"); }
    void OpenVideoRewardDialog() override { calls.push_back("OpenVideoRewardDialog"); }
    void PauseRunningRace() override { calls.push_back("PauseRunningRace"); }
    void KeepScreenAwake() override { calls.push_back("KeepScreenAwake"); }
};

} // namespace

class PlatformTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        hooks = std::make_shared<RecordingUiHooks>();
        Platform::SetUiHooks(hooks);
    }
    void Connect() {
        UseActivity();
        Platform::Init();
        activity->ClearCalls();
    }
    std::shared_ptr<RecordingUiHooks> hooks;
};

TEST_F(PlatformTest, WithoutAnActivityEveryOperationHasItsDefault) {
    Platform::Init(); // the desktop: NoActivity fails its connection test
    EXPECT_FALSE(Platform::IsReachable());
    EXPECT_FLOAT_EQ(Platform::lanuchWaitTime, 0.1f);
    EXPECT_EQ(Platform::GetCoins(), -1);
    EXPECT_FALSE(Platform::SetCoins(100));
    EXPECT_FALSE(Platform::isFullScreenSmallShowing());
    EXPECT_FALSE(Platform::isFullScreenSmallReady());
    EXPECT_FALSE(Platform::getAdFree());
    EXPECT_FALSE(Platform::willShowFullScreenSamll());
    EXPECT_FALSE(Platform::canShowDailyBonus());
    EXPECT_EQ(Platform::getDailyBonusDay(), -1);
    EXPECT_FALSE(Platform::hasGetTodayBonus());
    for (int id = -1; id <= 6; ++id)
        EXPECT_FALSE(Platform::callBilling(id)) << id;
    Platform::lServerTime = 77;
    EXPECT_EQ(Platform::GetServerTime(), 77); // unchanged
    EXPECT_FALSE(Platform::IsConnectNetwork());
    EXPECT_FALSE(Platform::bConnectNetwork);
    EXPECT_FALSE(Platform::IsAdReadyToDisplay());
    EXPECT_EQ(Platform::GetSDKVersion(), 12);
    EXPECT_TRUE(Platform::IsShowVideoBtn());
    Platform::VideoReceiveSuccess();
    EXPECT_FALSE(Platform::g_bAdIsReady);
    // The rest are simply not called; none of them may fail.
    Platform::createBilling();
    Platform::disableFakeLoading();
    Platform::showFullScreenSmall();
    Platform::showFullScreenSmallExit();
    Platform::hideFullScreenSmall();
    Platform::showFeatureView(FeatureViewPosType::LEFT);
    Platform::hideFeatureView();
    Platform::setNotification(1, true, 0, "t", "m");
    Platform::cancelNotification(1);
    Platform::showMoreGames();
    Platform::rating();
    Platform::setAdFree();
    Platform::setDailyBonusDay();
    Platform::PlayAd();
    Platform::flurryEvent_TotalStar(3);
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"KeepScreenAwake"});
}

TEST_F(PlatformTest, NoActivityIsForgottenByItsFailedConnectionTest) {
    NoActivity none;
    EXPECT_FALSE(none.CallBool("isVexaAndroidConnectSuccess", {}));
    activity->SetResult("isVexaAndroidConnectSuccess", false);
    UseActivity();
    Platform::Init();
    EXPECT_FALSE(Platform::IsReachable());
    // Billing is created before the test, as the activity expects.
    EXPECT_EQ(activity->MethodNames(),
              (std::vector<std::string>{"creatBilling", "isVexaAndroidConnectSuccess"}));
}

TEST_F(PlatformTest, ADevelopmentBuildForgetsTheActivity) {
    Platform::bDevelopmentBuild = true;
    UseActivity();
    Platform::Init();
    EXPECT_FALSE(Platform::IsReachable());
    EXPECT_EQ(activity->CountOf("isVexaAndroidConnectSuccess"), 0);
}

TEST_F(PlatformTest, InitRunsOnceAndSetsTheLoadingWait) {
    struct Case {
        float leftMs;
        float wait;
    };
    const Case cases[] = {{1500, 3.5f}, {6000, 0.1f}, {4950, 0.1f}, {0, 5.0f}, {-3000, 5.0f}};
    for (const auto& c : cases) {
        Platform::Reset();
        activity = std::make_shared<ScriptedActivity>();
        activity->SetResult("internalGetLeftTime", c.leftMs);
        UseActivity();
        Platform::Init();
        EXPECT_FLOAT_EQ(Platform::lanuchWaitTime, c.wait) << c.leftMs;
    }
    EXPECT_TRUE(Platform::bInit);
    EXPECT_TRUE(Platform::IsReachable());
    EXPECT_EQ(activity->MethodNames(),
              (std::vector<std::string>{"creatBilling", "isVexaAndroidConnectSuccess", "internalGetLeftTime",
                                        "internalGetRemainLimitedTime"}));
    Platform::Init();
    EXPECT_EQ(activity->calls().size(), 4u);
}

TEST_F(PlatformTest, OperationsCallTheirActivityMethods) {
    Connect();
    struct Case {
        std::function<void()> op;
        std::string method;
        ActivityArgs args;
    };
    const Case cases[] = {
        {Platform::createBilling, "creatBilling", {}},
        {Platform::disableFakeLoading, "internalHideFakeLoading", {}},
        {Platform::showFullScreenSmall, "internalShowFullScreenSmall", {}},
        {Platform::showFullScreenSmallExit, "internalShowFullScreenExitSmall", {}},
        {Platform::hideFullScreenSmall, "internalHideFullScreenSmall", {}},
        {[] { Platform::isFullScreenSmallShowing(); }, "internalIsFullScreenSmallShowing", {}},
        {[] { Platform::isFullScreenSmallReady(); }, "internalIsFulScreenSmallReady", {}},
        {[] { Platform::getAdFree(); }, "internalGetAdFree", {}},
        {[] { Platform::showFeatureView(FeatureViewPosType::MIDDLE_LONG); }, "internalShowFeatureView", {3}},
        {Platform::hideFeatureView, "internalHideFeatureView", {}},
        {[] { Platform::setNotification(2, false, 259200000, "T", "M"); },
         "internalSetNotification",
         {2, false, int64_t{259200000}, std::string("T"), std::string("M")}},
        {[] { Platform::cancelNotification(1); }, "internalCancelNotification", {1}},
        {Platform::showMoreGames, "internalMoreGames", {}},
        {Platform::rating, "internalDirectToMarket", {}},
        {[] { Platform::GetCoins(); }, "internalGetGoldAmounts", {}},
        {[] { Platform::SetCoins(640); }, "internalSaveGoldAmounts", {640}},
        {[] { Platform::canShowDailyBonus(); }, "internalCanShowBonus", {}},
        {Platform::setDailyBonusDay, "internalSaveDailyBonus", {}},
        {[] { Platform::getDailyBonusDay(); }, "internalGetDailyBonusDay", {}},
        {[] { Platform::hasGetTodayBonus(); }, "internalReadHasGetTodayBonus", {}},
        {[] { Platform::callBilling(3); }, "callBilling", {3}},
        {[] { Platform::GetServerTime(); }, "GetServerTime", {}},
        {Platform::PlayAd, "playRewarded", {}},
        {[] { Platform::IsAdReadyToDisplay(); }, "isAdReadyToDisplay", {}},
        {[] { Platform::GetSDKVersion(); }, "GetSDKVersion", {}},
        {[] { Platform::flurryEvent_TodayEntryLevelAndRestart(4); },
         "flurryEvent_TodayEntryLevelAndRestart",
         {4}},
        {[] { Platform::flurryEvent_TodayLevelWonWithStarCount(4, 2); },
         "flurryEvent_TodayLevelWonWithStarCount",
         {4, 2}},
        {[] { Platform::flurryEvent_TodayLevelWonTime(9); }, "flurryEvent_TodayLevelWonTime", {9}},
        {[] { Platform::flurryEvent_TodayQuitOrRestartOnPause(9); },
         "flurryEvent_TodayQuitOrRestartOnPause",
         {9}},
        {[] { Platform::flurryEvent_TotalStar(33); }, "flurryEvent_TotalStar", {33}},
        {[] { Platform::flurryEvent_LevelUnlock(6); }, "flurryEvent_LevelUnlock", {6}},
        {[] { Platform::flurryEvent_unlockHorse(3); }, "flurryEvent_unlockHorse", {3}},
        {[] { Platform::flurryEvent_ownHorseCount(2); }, "flurryEvent_ownHorseCount", {2}},
        {[] { Platform::flurryEvent_EquipLevelOfHorse(1, 7); }, "flurryEvent_EquipLevelOfHorse", {1, 7}},
        {[] { Platform::flurryEvent_BuyTool(2); }, "flurryEvent_onIterm", {2}},
        {Platform::flurryEvent_CloseNotification, "flurryEvent_CloseNotification", {}},
    };
    for (const auto& c : cases) {
        activity->ClearCalls();
        c.op();
        ASSERT_EQ(activity->calls().size(), 1u) << c.method;
        EXPECT_EQ(activity->calls()[0].method, c.method);
        EXPECT_EQ(activity->calls()[0].args, c.args) << c.method;
    }
}

TEST_F(PlatformTest, ResultsComeFromTheActivity) {
    activity->SetResult("internalGetGoldAmounts", 4321);
    activity->SetResult("internalGetDailyBonusDay", 2);
    activity->SetResult("GetSDKVersion", 8);
    activity->SetResult("internalIsFulScreenSmallReady", true);
    activity->SetResult("internalIsFullScreenSmallShowing", true);
    Connect();
    EXPECT_TRUE(Platform::SetCoins(5));
    EXPECT_EQ(Platform::GetCoins(), 4321);
    EXPECT_EQ(Platform::getDailyBonusDay(), 3);
    EXPECT_FALSE(Platform::IsShowVideoBtn());
    EXPECT_TRUE(Platform::isFullScreenSmallShowing());
    EXPECT_TRUE(Platform::willShowFullScreenSamll());
    activity->SetResult("internalGetAdFree", true);
    EXPECT_FALSE(Platform::willShowFullScreenSamll());
    activity->SetResult("GetSDKVersion", 9);
    EXPECT_TRUE(Platform::IsShowVideoBtn());
}

TEST_F(PlatformTest, NetworkCountsAsReachableOnceTheServerTimeIsKnown) {
    Connect();
    EXPECT_FALSE(Platform::IsConnectNetwork()); // server time 0: none received
    EXPECT_FALSE(Platform::bConnectNetwork);
    activity->SetResult("GetServerTime", int64_t{1767225600});
    EXPECT_TRUE(Platform::IsConnectNetwork());
    EXPECT_TRUE(Platform::bConnectNetwork);
    EXPECT_EQ(Platform::lServerTime, 1767225600);
}

TEST_F(PlatformTest, CoinPacks) {
    struct Case {
        std::string sku;
        int coins;
        bool adFree;
    };
    const Case cases[] = {{"product_1", 5000, false},  {"product_2", 13800, true},
                          {"product_3", 30000, true},  {"product_4", 65000, true},
                          {"product_5", 175000, true}, {"product_6", 375000, true},
                          {"product_7", 0, false},     {"", 0, false},
                          {"PRODUCT_1", 0, false}};
    for (const auto& c : cases) {
        eng::Prefs::DeleteAll();
        ResetAll();
        Platform::SetUiHooks(hooks);
        hooks->calls.clear();
        activity = std::make_shared<ScriptedActivity>();
        Connect();
        CFileData::EnsureLoaded();
        activity->ClearCalls();
        hooks->calls.clear();
        EXPECT_TRUE(activity->SendMessage("onPurcaseSuccess", c.sku));
        EXPECT_EQ(CFileData::coinCount, c.coins) << c.sku;
        const bool known = c.coins > 0;
        EXPECT_EQ(activity->CountOf("internalSaveGoldAmounts"), known ? 1 : 0) << c.sku;
        if (known) {
            EXPECT_EQ(activity->CallsOf("internalSaveGoldAmounts")[0].args, ActivityArgs{c.coins});
        }
        EXPECT_EQ(activity->CountOf("internalSetAdFreeTrue"), c.adFree ? 1 : 0) << c.sku;
        if (c.adFree) {
            const auto names = activity->MethodNames();
            EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
                      (std::vector<std::string>{"internalSetAdFreeTrue", "internalHideFeatureView",
                                                "internalHideFullScreenSmall"}));
        }
        EXPECT_EQ(hooks->calls,
                  known ? std::vector<std::string>{"RefreshCoinShop"} : std::vector<std::string>{})
            << c.sku;
    }
    EXPECT_EQ(Platform::GOODS_PRICE[5], 99.99f);
}

TEST_F(PlatformTest, APurchaseWithoutTheActivityIsSavedInTheStore) {
    Platform::Init();
    CFileData::EnsureLoaded();
    Platform::onPurcaseSuccess("product_3");
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 30000);
}

TEST_F(PlatformTest, BillingBounds) {
    Connect();
    for (int id : {-1, 6, 100, INT_MIN}) {
        EXPECT_FALSE(Platform::callBilling(id)) << id;
    }
    EXPECT_EQ(activity->calls().size(), 0u);
    EXPECT_TRUE(hooks->calls.empty() || hooks->calls == std::vector<std::string>{"KeepScreenAwake"});
    hooks->calls.clear();
    for (int id = 0; id < 6; ++id)
        EXPECT_TRUE(Platform::callBilling(id)) << id;
    ASSERT_EQ(activity->CountOf("callBilling"), 6);
    EXPECT_EQ(activity->CallsOf("callBilling")[5].args, ActivityArgs{5});
    EXPECT_EQ(hooks->calls, std::vector<std::string>(6, "PlayGainCoinSound"));
}

TEST_F(PlatformTest, Messages) {
    Connect();
    hooks->calls.clear();
    EXPECT_FALSE(activity->SendMessage("onSomethingElse", "x"));
    EXPECT_TRUE(activity->SendMessage("onRefreshDailyReward"));
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_TRUE(activity->SendMessage("onFullScreenSmallClosed"));
    EXPECT_TRUE(activity->SendMessage("VideoClosed"));
    EXPECT_TRUE(activity->SendMessage("VideoReceiveSuccess"));
    EXPECT_FALSE(Platform::g_bAdIsReady);
    activity->SetResult("isAdReadyToDisplay", true);
    EXPECT_TRUE(activity->SendMessage("VideoReceiveSuccess"));
    EXPECT_TRUE(Platform::g_bAdIsReady);
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"OnFullScreenSmallClosed", "OpenVideoRewardDialog",
                                                      "RefreshVideoButtons"}));
}

TEST_F(PlatformTest, AndroidCreateRebindsOnlyAfterTheLoadingWaitOnAndroid) {
    struct Case {
        bool waitOver;
        bool android;
        bool rebinds;
    };
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        Platform::Reset();
        Platform::bWaitFakeLoadingOver = c.waitOver;
        device->isAndroid = c.android;
        activity->ClearCalls();
        UseActivity();
        EXPECT_TRUE(activity->SendMessage("onAndroidCreate", "ignored"));
        EXPECT_EQ(Platform::IsReachable(), c.rebinds);
        EXPECT_EQ(activity->MethodNames(),
                  c.rebinds ? (std::vector<std::string>{"creatBilling", "internalHideFakeLoading"})
                            : std::vector<std::string>{});
    }
}

TEST_F(PlatformTest, NotificationsFollowTheSetting) {
    activity->SetResult("internalReadHasGetTodayBonus", true);
    Connect();
    CFileData::bNotify = true;
    Platform::RefreshNotifications();
    const auto set = activity->CallsOf("internalSetNotification");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].args, (ActivityArgs{1, true, int64_t{0}, std::string("Trotvale"),
                                         std::string("Daily reward is here!")}));
    EXPECT_EQ(
        set[1].args,
        (ActivityArgs{2, false, int64_t{259200000}, std::string("Trotvale"),
                      std::string("Your horse is in the superb form now, come and take a competition.")}));
    activity->ClearCalls();
    CFileData::bNotify = false;
    Platform::RefreshNotifications();
    EXPECT_EQ(activity->MethodNames(),
              (std::vector<std::string>{"internalCancelNotification", "internalCancelNotification"}));
    EXPECT_EQ(activity->calls()[0].args, ActivityArgs{2});
    EXPECT_EQ(activity->calls()[1].args, ActivityArgs{1});
}

TEST_F(PlatformTest, TheSavedStateInitialisesTheBridgeBeforeReadingCoins) {
    activity->SetResult("internalGetGoldAmounts", 77);
    UseActivity();
    CFileData::EnsureLoaded();
    EXPECT_TRUE(Platform::bInit);
    EXPECT_EQ(CFileData::coinCount, 77);
    const auto names = activity->MethodNames();
    const auto connect = std::find(names.begin(), names.end(), "isVexaAndroidConnectSuccess");
    const auto coins = std::find(names.begin(), names.end(), "internalGetGoldAmounts");
    EXPECT_LT(connect, coins);
}
