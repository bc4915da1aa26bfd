/*
 * Checks how the platform services turn game calls into named activity methods, and host messages
 * back into coins, flags and UI hook calls. A scripted activity supplies the results and logs
 * calls with their arguments, while a recording hook object keeps the UI calls in order. Init or
 * the host's create message binds the activity; without one, operations fall back to defaults.
 * Purchases and reward videos take two steps, a request from the game and then a host message, and
 * the message alone has no effect. Tests that need a fresh bridge for each case replace the whole
 * service set.
 */
#include "../progress/ProgressTestEnv.hpp"

#include "platform/NoActivity.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace progress_test;

namespace {

// All hooks write to one list, so a test can compare the exact sequence across different hooks and
// also prove that no other hook was called.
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
        game::Services().platform.uiHooks.Fill(hooks);
    }
    // Init makes calls of its own on the activity, so the log is cleared afterwards and a test
    // counts only what it triggers itself. Scripted results survive the clearing. The hook list is
    // left alone and may still hold KeepScreenAwake from Init.
    void Connect() {
        UseActivity();
        game::Services().platform.Init();
        activity->ClearCalls();
    }
    std::shared_ptr<RecordingUiHooks> hooks;
};

// Callers tell "no host" from a real answer by these values: -1 for coins and bonus day, false for
// yes/no questions. The default SDK version 12 is high enough for the video button to show.
TEST_F(PlatformTest, WithoutAnActivityEveryOperationHasItsDefault) {
    game::Services().platform.Init(); // the desktop: NoActivity fails its connection test
    EXPECT_FALSE(game::Services().platform.IsReachable());
    EXPECT_FLOAT_EQ(game::Services().platform.lanuchWaitTime, 0.1f);
    EXPECT_EQ(game::Services().platform.GetCoins(), -1);
    EXPECT_FALSE(game::Services().platform.SetCoins(100));
    EXPECT_FALSE(game::Services().platform.isFullScreenSmallShowing());
    EXPECT_FALSE(game::Services().platform.isFullScreenSmallReady());
    EXPECT_FALSE(game::Services().platform.getAdFree());
    EXPECT_FALSE(game::Services().platform.willShowFullScreenSamll());
    EXPECT_FALSE(game::Services().platform.canShowDailyBonus());
    EXPECT_EQ(game::Services().platform.getDailyBonusDay(), -1);
    EXPECT_FALSE(game::Services().platform.hasGetTodayBonus());
    // Covers the six valid pack indexes 0 to 5 and one on either side; with no activity even the
    // valid ones are refused.
    for (int id = -1; id <= 6; ++id)
        EXPECT_FALSE(game::Services().platform.callBilling(id)) << id;
    // With no host to ask, GetServerTime returns the stored field, so a recognisable value has to
    // come back as it was.
    game::Services().platform.lServerTime = 77;
    EXPECT_EQ(game::Services().platform.GetServerTime(), 77); // unchanged
    EXPECT_FALSE(game::Services().platform.IsConnectNetwork());
    EXPECT_FALSE(game::Services().platform.bConnectNetwork);
    EXPECT_FALSE(game::Services().platform.IsAdReadyToDisplay());
    EXPECT_EQ(game::Services().platform.GetSDKVersion(), 12);
    EXPECT_TRUE(game::Services().platform.IsShowVideoBtn());
    game::Services().platform.VideoReceiveSuccess();
    EXPECT_FALSE(game::Services().platform.g_bAdIsReady);
    // The rest are simply not called; none of them may fail.
    game::Services().platform.createBilling();
    game::Services().platform.disableFakeLoading();
    game::Services().platform.showFullScreenSmall();
    game::Services().platform.showFullScreenSmallExit();
    game::Services().platform.hideFullScreenSmall();
    game::Services().platform.showFeatureView(FeatureViewPosType::LEFT);
    game::Services().platform.hideFeatureView();
    game::Services().platform.setNotification(1, true, 0, "t", "m");
    game::Services().platform.cancelNotification(1);
    game::Services().platform.showMoreGames();
    game::Services().platform.rating();
    game::Services().platform.setAdFree();
    game::Services().platform.setDailyBonusDay();
    game::Services().platform.PlayAd();
    game::Services().platform.flurryEvent_TotalStar(3);
    // The single entry comes from Init. It also shows that the refused billing calls played no
    // coin sound and that VideoReceiveSuccess did not refresh the buttons while no ad was ready.
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"KeepScreenAwake"});
}

// An activity that answers false to the connection test is dropped just like NoActivity. Init
// stops there: the log ends with the test, and the time left is not asked for.
TEST_F(PlatformTest, NoActivityIsForgottenByItsFailedConnectionTest) {
    NoActivity none;
    EXPECT_FALSE(none.CallBool("isVexaAndroidConnectSuccess", {}));
    activity->SetResult("isVexaAndroidConnectSuccess", false);
    UseActivity();
    game::Services().platform.Init();
    EXPECT_FALSE(game::Services().platform.IsReachable());
    // Billing is created before the test, as the activity expects.
    EXPECT_EQ(activity->MethodNames(),
              (std::vector<std::string>{"creatBilling", "isVexaAndroidConnectSuccess"}));
}

// The flag has to be set before Init, which reads it and drops the activity without running the
// connection test.
TEST_F(PlatformTest, ADevelopmentBuildForgetsTheActivity) {
    game::Services().platform.bDevelopmentBuild = true;
    UseActivity();
    game::Services().platform.Init();
    EXPECT_FALSE(game::Services().platform.IsReachable());
    EXPECT_EQ(activity->CountOf("isVexaAndroidConnectSuccess"), 0);
}

// The wait is 5 s less what the host has left, never below 0.1 s, and nothing else: a host that reports
// a negative time left waits longer than 5 s, and one that reports no number waits the shortest time.
TEST_F(PlatformTest, InitRunsOnceAndSetsTheLoadingWait) {
    struct Case {
        float leftMs;
        float wait;
    };
    // The time left is in milliseconds and the wait in seconds: 1500 gives 5 - 1.5 = 3.5, while
    // 6000 would give -1 and is raised to 0.1. The rows around 4900 sit on the edge of that floor:
    // 4899 gives 0.101, just above it.
    const Case cases[] = {{1500, 3.5f}, {6000, 0.1f}, {4950, 0.1f}, {4899, 0.101f}, {4900, 0.1f},
                          {4901, 0.1f}, {0, 5.0f},    {-1, 5.001f}, {-3000, 8.0f},  {std::nanf(""), 0.1f}};
    for (const auto& c : cases) {
        // Init does its work only once per platform object, so each row needs new services. The
        // new activity keeps the call log to a single Init.
        services.emplace();
        activity = std::make_shared<ScriptedActivity>();
        activity->SetResult("internalGetLeftTime", c.leftMs);
        UseActivity();
        game::Services().platform.Init();
        EXPECT_NEAR(game::Services().platform.lanuchWaitTime, c.wait, 1e-5f) << c.leftMs;
    }
    // From here on the checks look at the last row only. A host that reported no number still
    // counts as connected, and the start-up calls run in full.
    EXPECT_TRUE(game::Services().platform.bInit);
    EXPECT_TRUE(game::Services().platform.IsReachable());
    EXPECT_EQ(activity->MethodNames(),
              (std::vector<std::string>{"creatBilling", "isVexaAndroidConnectSuccess", "internalGetLeftTime",
                                        "internalGetRemainLimitedTime"}));
    // A second Init returns without touching the activity, so the log stays at four calls.
    game::Services().platform.Init();
    EXPECT_EQ(activity->calls().size(), 4u);
}

TEST_F(PlatformTest, OperationsCallTheirActivityMethods) {
    Connect();
    struct Case {
        std::function<void()> op;
        std::string method;
        ActivityArgs args;
    };
    // The method strings are the contract with the host and must match letter for letter, even
    // where they differ from the C++ name: createBilling calls "creatBilling",
    // isFullScreenSmallReady calls "internalIsFulScreenSmallReady", and flurryEvent_BuyTool calls
    // "flurryEvent_onIterm". The third notification argument is passed as int64_t, while ids and
    // counts are plain ints.
    const Case cases[] = {
        {[] { game::Services().platform.createBilling(); }, "creatBilling", {}},
        {[] { game::Services().platform.disableFakeLoading(); }, "internalHideFakeLoading", {}},
        {[] { game::Services().platform.showFullScreenSmall(); }, "internalShowFullScreenSmall", {}},
        {[] { game::Services().platform.showFullScreenSmallExit(); }, "internalShowFullScreenExitSmall", {}},
        {[] { game::Services().platform.hideFullScreenSmall(); }, "internalHideFullScreenSmall", {}},
        {[] { game::Services().platform.isFullScreenSmallShowing(); },
         "internalIsFullScreenSmallShowing",
         {}},
        {[] { game::Services().platform.isFullScreenSmallReady(); }, "internalIsFulScreenSmallReady", {}},
        {[] { game::Services().platform.getAdFree(); }, "internalGetAdFree", {}},
        {[] { game::Services().platform.showFeatureView(FeatureViewPosType::MIDDLE_LONG); },
         "internalShowFeatureView",
         {3}},
        {[] { game::Services().platform.hideFeatureView(); }, "internalHideFeatureView", {}},
        {[] { game::Services().platform.setNotification(2, false, 259200000, "T", "M"); },
         "internalSetNotification",
         {2, false, int64_t{259200000}, std::string("T"), std::string("M")}},
        {[] { game::Services().platform.cancelNotification(1); }, "internalCancelNotification", {1}},
        {[] { game::Services().platform.showMoreGames(); }, "internalMoreGames", {}},
        {[] { game::Services().platform.rating(); }, "internalDirectToMarket", {}},
        {[] { game::Services().platform.GetCoins(); }, "internalGetGoldAmounts", {}},
        {[] { game::Services().platform.SetCoins(640); }, "internalSaveGoldAmounts", {640}},
        {[] { game::Services().platform.canShowDailyBonus(); }, "internalCanShowBonus", {}},
        {[] { game::Services().platform.setDailyBonusDay(); }, "internalSaveDailyBonus", {}},
        {[] { game::Services().platform.getDailyBonusDay(); }, "internalGetDailyBonusDay", {}},
        {[] { game::Services().platform.hasGetTodayBonus(); }, "internalReadHasGetTodayBonus", {}},
        {[] { game::Services().platform.callBilling(3); }, "callBilling", {3}},
        {[] { game::Services().platform.GetServerTime(); }, "GetServerTime", {}},
        {[] { game::Services().platform.PlayAd(); }, "playRewarded", {}},
        {[] { game::Services().platform.IsAdReadyToDisplay(); }, "isAdReadyToDisplay", {}},
        {[] { game::Services().platform.GetSDKVersion(); }, "GetSDKVersion", {}},
        {[] { game::Services().platform.flurryEvent_TodayEntryLevelAndRestart(4); },
         "flurryEvent_TodayEntryLevelAndRestart",
         {4}},
        {[] { game::Services().platform.flurryEvent_TodayLevelWonWithStarCount(4, 2); },
         "flurryEvent_TodayLevelWonWithStarCount",
         {4, 2}},
        {[] { game::Services().platform.flurryEvent_TodayLevelWonTime(9); },
         "flurryEvent_TodayLevelWonTime",
         {9}},
        {[] { game::Services().platform.flurryEvent_TodayQuitOrRestartOnPause(9); },
         "flurryEvent_TodayQuitOrRestartOnPause",
         {9}},
        {[] { game::Services().platform.flurryEvent_TotalStar(33); }, "flurryEvent_TotalStar", {33}},
        {[] { game::Services().platform.flurryEvent_LevelUnlock(6); }, "flurryEvent_LevelUnlock", {6}},
        {[] { game::Services().platform.flurryEvent_unlockHorse(3); }, "flurryEvent_unlockHorse", {3}},
        {[] { game::Services().platform.flurryEvent_ownHorseCount(2); }, "flurryEvent_ownHorseCount", {2}},
        {[] { game::Services().platform.flurryEvent_EquipLevelOfHorse(1, 7); },
         "flurryEvent_EquipLevelOfHorse",
         {1, 7}},
        {[] { game::Services().platform.flurryEvent_BuyTool(2); }, "flurryEvent_onIterm", {2}},
        {[] { game::Services().platform.flurryEvent_CloseNotification(); },
         "flurryEvent_CloseNotification",
         {}},
    };
    for (const auto& c : cases) {
        activity->ClearCalls();
        c.op();
        // Exactly one call is allowed, so an operation that also queries something else on the way
        // fails here. ASSERT ends the test at that point, which keeps the index 0 below valid.
        ASSERT_EQ(activity->calls().size(), 1u) << c.method;
        EXPECT_EQ(activity->calls()[0].method, c.method);
        EXPECT_EQ(activity->calls()[0].args, c.args) << c.method;
    }
}

// Scripting before Connect works because clearing the log keeps the results.
TEST_F(PlatformTest, ResultsComeFromTheActivity) {
    activity->SetResult("internalGetGoldAmounts", 4321);
    activity->SetResult("internalGetDailyBonusDay", 2);
    activity->SetResult("GetSDKVersion", 8);
    activity->SetResult("internalIsFulScreenSmallReady", true);
    activity->SetResult("internalIsFullScreenSmallShowing", true);
    Connect();
    EXPECT_TRUE(game::Services().platform.SetCoins(5));
    EXPECT_EQ(game::Services().platform.GetCoins(), 4321);
    // The host counts bonus days from 0 and the platform from 1, so the scripted 2 comes back as
    // 3. The -1 given without an activity is not shifted this way.
    EXPECT_EQ(game::Services().platform.getDailyBonusDay(), 3);
    // The video button needs SDK version 9 or higher: 8 hides it here, and 9 shows it at the end
    // of the test.
    EXPECT_FALSE(game::Services().platform.IsShowVideoBtn());
    EXPECT_TRUE(game::Services().platform.isFullScreenSmallShowing());
    EXPECT_TRUE(game::Services().platform.willShowFullScreenSamll());
    // The small full-screen ad is announced when it is ready and the player is not ad-free.
    // Readiness stays true here, so the change to false comes from the ad-free answer alone.
    activity->SetResult("internalGetAdFree", true);
    EXPECT_FALSE(game::Services().platform.willShowFullScreenSamll());
    activity->SetResult("GetSDKVersion", 9);
    EXPECT_TRUE(game::Services().platform.IsShowVideoBtn());
}

// IsConnectNetwork asks the host for the server time itself: the test never calls GetServerTime,
// yet lServerTime holds the new value afterwards. A time of 0 means unreachable, and
// bConnectNetwork stores the latest answer.
TEST_F(PlatformTest, NetworkCountsAsReachableOnceTheServerTimeIsKnown) {
    Connect();
    EXPECT_FALSE(game::Services().platform.IsConnectNetwork()); // server time 0: none received
    EXPECT_FALSE(game::Services().platform.bConnectNetwork);
    activity->SetResult("GetServerTime", int64_t{1767225600});
    EXPECT_TRUE(game::Services().platform.IsConnectNetwork());
    EXPECT_TRUE(game::Services().platform.bConnectNetwork);
    EXPECT_EQ(game::Services().platform.lServerTime, 1767225600);
}

TEST_F(PlatformTest, CoinPacks) {
    struct Case {
        std::string sku;
        int coins;
        bool adFree;
    };
    // Only the first pack leaves ads on; the other five also make the player ad-free. The last
    // three rows must pay nothing: an unknown number, an empty name, and a name that differs only
    // in case, since names are compared exactly.
    const Case cases[] = {{"product_1", 5000, false},  {"product_2", 13800, true},
                          {"product_3", 30000, true},  {"product_4", 65000, true},
                          {"product_5", 175000, true}, {"product_6", 375000, true},
                          {"product_7", 0, false},     {"", 0, false},
                          {"PRODUCT_1", 0, false}};
    for (const auto& c : cases) {
        // New services stop a request made in one row from being paid in the next. They also come
        // with an empty hook slot, so the hooks must be filled again before Connect.
        services.emplace();
        game::Services().platform.uiHooks.Fill(hooks);
        hooks->calls.clear();
        activity = std::make_shared<ScriptedActivity>();
        Connect();
        game::Services().fileData.EnsureLoaded();
        // Only a pack the player asked for is paid.
        const auto id = std::find(Platform::GOODS_ID.begin(), Platform::GOODS_ID.end(), c.sku);
        // The pack index is the position in GOODS_ID, so "product_3" is requested as 2. Names not
        // in the list have no index and go straight to the message.
        if (id != Platform::GOODS_ID.end())
            game::Services().platform.callBilling(static_cast<int>(id - Platform::GOODS_ID.begin()));
        // The request has already logged a billing call and a coin sound. Both logs are emptied so
        // that the checks below see only what the purchase message causes.
        activity->ClearCalls();
        hooks->calls.clear();
        // True means that the message name is known, not that something was paid, so it is
        // expected for unknown packs too.
        EXPECT_TRUE(activity->SendMessage("onPurcaseSuccess", c.sku));
        EXPECT_EQ(game::Services().fileData.coinCount, c.coins) << c.sku;
        const bool known = c.coins > 0;
        EXPECT_EQ(activity->CountOf("internalSaveGoldAmounts"), known ? 1 : 0) << c.sku;
        if (known) {
            EXPECT_EQ(activity->CallsOf("internalSaveGoldAmounts")[0].args, ActivityArgs{c.coins});
        }
        EXPECT_EQ(activity->CountOf("internalSetAdFreeTrue"), c.adFree ? 1 : 0) << c.sku;
        if (c.adFree) {
            // The ad-free steps come before the coins are saved: the flag is set and both ad views
            // are hidden in the first three calls, so internalSaveGoldAmounts can only follow
            // them.
            const auto names = activity->MethodNames();
            EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
                      (std::vector<std::string>{"internalSetAdFreeTrue", "internalHideFeatureView",
                                                "internalHideFullScreenSmall"}));
        }
        EXPECT_EQ(hooks->calls,
                  known ? std::vector<std::string>{"RefreshCoinShop"} : std::vector<std::string>{})
            << c.sku;
        // The same message again (a host repeating itself) pays nothing more.
        EXPECT_TRUE(activity->SendMessage("onPurcaseSuccess", c.sku));
        EXPECT_EQ(game::Services().fileData.coinCount, c.coins) << c.sku;
    }
    EXPECT_EQ(Platform::GOODS_PRICE[5], 99.99f);
}

// Without an activity nothing can be billed, so a purchase message (forged, or left over) pays nothing.
TEST_F(PlatformTest, APurchaseWithoutTheActivityPaysNothing) {
    game::Services().platform.Init();
    game::Services().fileData.EnsureLoaded();
    // The refused call leaves no open request behind. The message is then passed straight to the
    // platform, because no activity is bound to send it, and neither the live count nor the stored
    // preference may change.
    EXPECT_FALSE(game::Services().platform.callBilling(2));
    game::Services().platform.onPurcaseSuccess("product_3");
    EXPECT_EQ(game::Services().fileData.coinCount, 0);
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 0);
}

// Valid indexes are 0 to 5. Others, down to INT_MIN, are turned away before the activity is
// called, so the host does not see a bad index.
TEST_F(PlatformTest, BillingBounds) {
    Connect();
    for (int id : {-1, 6, 100, INT_MIN}) {
        EXPECT_FALSE(game::Services().platform.callBilling(id)) << id;
    }
    EXPECT_EQ(activity->calls().size(), 0u);
    // Connect leaves the hook list as it is, so a KeepScreenAwake from Init is accepted here. A
    // coin sound for a refused index is not.
    EXPECT_TRUE(hooks->calls.empty() || hooks->calls == std::vector<std::string>{"KeepScreenAwake"});
    hooks->calls.clear();
    for (int id = 0; id < 6; ++id)
        EXPECT_TRUE(game::Services().platform.callBilling(id)) << id;
    ASSERT_EQ(activity->CountOf("callBilling"), 6);
    EXPECT_EQ(activity->CallsOf("callBilling")[5].args, ActivityArgs{5});
    // The coin sound belongs to the request, one for each accepted index. The payment itself only
    // refreshes the shop, as the coin pack test shows.
    EXPECT_EQ(hooks->calls, std::vector<std::string>(6, "PlayGainCoinSound"));
}

TEST_F(PlatformTest, Messages) {
    Connect();
    hooks->calls.clear();
    // SendMessage returns false only for a name the platform does not handle. onRefreshDailyReward
    // is handled and returns true, although it calls no hook.
    EXPECT_FALSE(activity->SendMessage("onSomethingElse", "x"));
    EXPECT_TRUE(activity->SendMessage("onRefreshDailyReward"));
    EXPECT_TRUE(hooks->calls.empty());
    EXPECT_TRUE(activity->SendMessage("onFullScreenSmallClosed"));
    EXPECT_TRUE(activity->SendMessage("VideoClosed")); // no video was asked for: nothing opens
    // PlayAd records that a video was asked for, and only then does VideoClosed open the reward
    // dialog. The same message one step earlier adds nothing to the list.
    EXPECT_TRUE(game::Services().platform.PlayAd());
    EXPECT_TRUE(activity->SendMessage("VideoClosed"));
    // VideoReceiveSuccess does not take the message at its word but asks the host whether an ad is
    // ready. The first time the answer is false, so the flag stays off and the buttons are not
    // refreshed.
    EXPECT_TRUE(activity->SendMessage("VideoReceiveSuccess"));
    EXPECT_FALSE(game::Services().platform.g_bAdIsReady);
    activity->SetResult("isAdReadyToDisplay", true);
    EXPECT_TRUE(activity->SendMessage("VideoReceiveSuccess"));
    EXPECT_TRUE(game::Services().platform.g_bAdIsReady);
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"OnFullScreenSmallClosed", "OpenVideoRewardDialog",
                                                      "RefreshVideoButtons"}));
}

// Both conditions are needed, so the four rows cover each combination. In the other three the
// message is still accepted, but the activity stays unbound and receives no calls.
TEST_F(PlatformTest, AndroidCreateRebindsOnlyAfterTheLoadingWaitOnAndroid) {
    struct Case {
        bool waitOver;
        bool android;
        bool rebinds;
    };
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        // New services drop the binding of the row before, which would otherwise make IsReachable
        // true by itself. The wait flag lives in them, so it has to be set after this line.
        services.emplace();
        game::Services().platform.bWaitFakeLoadingOver = c.waitOver;
        device->isAndroid = c.android;
        activity->ClearCalls();
        UseActivity();
        EXPECT_TRUE(activity->SendMessage("onAndroidCreate", "ignored"));
        EXPECT_EQ(game::Services().platform.IsReachable(), c.rebinds);
        // Rebinding is shorter than Init: it creates billing again and hides the loading screen,
        // with no connection test and no question about the time left.
        EXPECT_EQ(activity->MethodNames(),
                  c.rebinds ? (std::vector<std::string>{"creatBilling", "internalHideFakeLoading"})
                            : std::vector<std::string>{});
    }
}

// Switching the setting on schedules notification 1 and then 2. Switching it off cancels them in
// the reverse order, 2 before 1, and schedules nothing.
TEST_F(PlatformTest, NotificationsFollowTheSetting) {
    activity->SetResult("internalReadHasGetTodayBonus", true);
    Connect();
    game::Services().fileData.bNotify = true;
    game::Services().platform.RefreshNotifications(game::Services().fileData.bNotify);
    const auto set = activity->CallsOf("internalSetNotification");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].args, (ActivityArgs{1, true, int64_t{0}, std::string("Trotvale"),
                                         std::string("Daily reward is here!")}));
    EXPECT_EQ(
        set[1].args,
        (ActivityArgs{2, false, int64_t{259200000}, std::string("Trotvale"),
                      std::string("Your horse is in the superb form now, come and take a competition.")}));
    activity->ClearCalls();
    game::Services().fileData.bNotify = false;
    game::Services().platform.RefreshNotifications(game::Services().fileData.bNotify);
    EXPECT_EQ(activity->MethodNames(),
              (std::vector<std::string>{"internalCancelNotification", "internalCancelNotification"}));
    EXPECT_EQ(activity->calls()[0].args, ActivityArgs{2});
    EXPECT_EQ(activity->calls()[1].args, ActivityArgs{1});
}

// The test does not call Init: loading the saved state has to do so before it asks for coins,
// because an unbound platform would answer -1 instead of the host's 77.
TEST_F(PlatformTest, TheSavedStateInitialisesTheBridgeBeforeReadingCoins) {
    activity->SetResult("internalGetGoldAmounts", 77);
    UseActivity();
    game::Services().fileData.EnsureLoaded();
    EXPECT_TRUE(game::Services().platform.bInit);
    EXPECT_EQ(game::Services().fileData.coinCount, 77);
    // The names are kept in one local vector so that both searches return iterators into the same
    // sequence and their order can be compared. A missing coin call would give end() and pass that
    // comparison, but the check for 77 above rules it out.
    const auto names = activity->MethodNames();
    const auto connect = std::find(names.begin(), names.end(), "isVexaAndroidConnectSuccess");
    const auto coins = std::find(names.begin(), names.end(), "internalGetGoldAmounts");
    EXPECT_LT(connect, coins);
}
