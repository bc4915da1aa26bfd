// The shops inside the shipped menu scene, walked by taps from the main menu with the development host:
// the host's messages reach the game there (a pack, a video), a booster bought in the tool shop is
// spent in the next race, the offer horse costs half inside the 48 hours and its full price after,
// and a won second level brings up the rating prompt on the level selection.
#include "MenuRoadEnv.hpp"

#include "common/GameContext.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/Device.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/Prefs.hpp"
#include "horse/CHorse.hpp"
#include "platform/HostSimActivity.hpp"
#include "player/CPlayer.hpp"
#include "support/ScriptedActivity.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShopTools.hpp"

#include <memory>

using menu_road::MenuRoadTest;

namespace {

// Drives the shop, booster, offer and rating screens by scripted taps and checks coins, stock and
// saved values after each purchase. Every test builds its save through FirstStart under a fixed
// device clock, reaches the main menu, then taps its way on. The clock, the platform activity and
// the save live in global services, so a test sets them up before the screens that read them open.
// Tests that run several cases rebuild the whole fixture for each one.
class ShopsOnTheRoadTest : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        device = std::make_shared<eng::TestDevice>();
        // The clock has to stand at 18:00 on 2 March before FirstStart loads the save, because the
        // offer's 48 hours count from that load.
        device->now = {2026, 3, 2, 18, 0, 0, 0};
        eng::Device::Set(device);
    }
    void TearDown() override {
        // The base fixture is torn down while the test device is still installed; only then is the
        // device reset.
        MenuRoadTest::TearDown();
        eng::Device::Reset();
    }
    void UseHost() {
        PlatformMessageQueue& queue = game::Services().platform.messages;
        // Each lookup makes a new activity, but all of them post to the one queue held by the
        // platform service, so no message is lost between lookups.
        game::Services().platform.SetActivityLocator(
            [&queue] { return std::make_shared<HostSimActivity>(queue); });
    }
    CFileData& File() { return game::Services().fileData; }
    // The first start (it stamps the offer's start), with `coins`.
    void FirstStart(int coins) {
        File().EnsureLoaded();
        // SetCoinCount takes a change, not a total: passing the difference brings any starting
        // balance to exactly `coins`.
        File().SetCoinCount(coins - File().coinCount);
    }
    std::shared_ptr<eng::TestDevice> device;
};

TEST_F(ShopsOnTheRoadTest, APackAndAVideoArePaidThroughTheHostsMessagesInTheMenuScene) {
    UseHost();
    FirstStart(0);
    // A failed ASSERT inside a helper only returns from that helper; the wrapper stops the test as
    // well, so later taps don't run on the wrong screen.
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/store"));
    ASSERT_NO_FATAL_FAILURE(Opens("ShopWithDollarUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("ShopWithDollarUI", "objShopWithDollarUiOpParent/card1"));
    MenuDriver::Step(3);
    EXPECT_EQ(File().coinCount, 5000) << "the host's purchase message reached the game";
    ASSERT_NO_FATAL_FAILURE(Tap("ShopWithDollarUI", "objShopWithDollarUiOpParent/videoad"));
    ASSERT_NO_FATAL_FAILURE(Opens("VideoRewardUI"));
    // The video adds 100 to the pack's 5000, and the next check finds the same total in the saved
    // preferences.
    EXPECT_EQ(File().coinCount, 5100);
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 5100);
}

TEST_F(ShopsOnTheRoadTest, ABoosterBoughtInTheToolShopIsSpentInTheNextRace) {
    // The balance is exactly the price of one shield, so a count of 0 afterwards shows the full
    // price was taken.
    FirstStart(ShopTools::kTools[1].price);
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/shop"));
    ASSERT_NO_FATAL_FAILURE(Opens("ShopWithToolUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("ShopWithToolUI", "objShopWithToolUiOpParent/toolShield"));
    ASSERT_NO_FATAL_FAILURE(Opens("BuyToolConfirmUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("BuyToolConfirmUI", "OK"));
    ASSERT_EQ(File().iToolShieldCount, 1);
    EXPECT_EQ(File().coinCount, 0);
    ASSERT_NO_FATAL_FAILURE(Tap("ShopWithToolUI", "objShopWithToolUiOpParent/back"));
    ASSERT_NO_FATAL_FAILURE(Opens("MainUI"));
    MenuDriver::Idle(1.2f);

    ASSERT_NO_FATAL_FAILURE(FirstLevelRaceFromMainMenu());
    // Waits for the gate in game time, at most 10 seconds; if the race never starts, the assertion
    // after the loop reports it instead of hanging.
    const float end = eng::Time::time() + 10.0f;
    while (game::Race().m_euRaceState != EuRaceState::racing && eng::Time::time() < end)
        MenuDriver::Step();
    ASSERT_EQ(game::Race().m_euRaceState, EuRaceState::racing);

    ASSERT_NO_FATAL_FAILURE(Tap("GamingUI", "UigamingOp/shield"));
    MenuDriver::Step(2);
    EXPECT_EQ(File().iToolShieldCount, 0);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::TOOL_SHIELD_COUNT, -1), 0) << "spent and saved";
    ASSERT_NE(CPlayer::Instance(), nullptr);
    ASSERT_NE(CPlayer::Instance()->m_objHorse.get(), nullptr);
    EXPECT_GT(CPlayer::Instance()->m_objHorse->fShieldTime, 0.0f) << "the horse is shielded";
    // With a shield in stock the tap spends it and must not open the in-race store.
    EXPECT_FALSE(MenuDriver::WaitFor("StoreInGamingUI", 0.1f));
}

// Horse 2 on the upgrade screen: half its price and before its level inside the 48 hours of the
// offer, its full price and its level after them.
TEST_F(ShopsOnTheRoadTest, TheOfferHorseCostsHalfInsideTheFortyEightHoursAndItsFullPriceAfter) {
    struct Case {
        const char* when;
        eng::LocalDateTime now;
        int levels; // unlocked
        bool half;
        bool bought;
    };
    // Counted from 18:00 on 2 March, 17:00 on 4 March is 47 hours and 18:00:01 is one second past
    // 48. The middle row has coins enough for the full price, so only the level can refuse it.
    const Case cases[] = {
        {"47 hours in, level not reached", {2026, 3, 4, 17, 0, 0, 0}, 1, true, true},
        {"48 hours and a second, level not reached", {2026, 3, 4, 18, 0, 1, 0}, 1, false, false},
        {"48 hours and a second, level reached", {2026, 3, 4, 18, 0, 1, 0}, 14, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Restarting the fixture by hand gives each case its own first start and offer stamp; the
        // framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        game::Services().playerHorseData.EnsureLoaded();
        const int full = game::Services().playerHorseData.arrHorseInformation[2].iPrice;
        FirstStart(full);
        File().maxLevelNum = c.levels;
        // The clock moves only after FirstStart has stamped the offer; moved earlier, the offer
        // would start at `now` and every case would fall inside it.
        device->now = c.now;
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/myhorse"));
        ASSERT_NO_FATAL_FAILURE(Opens("UpdateHorseUI"));
        MenuDriver::Idle(1.0f);
        // Two steps right lead from horse 0 to horse 2, with a pause after each before the next
        // tap.
        for (int i = 0; i < 2; ++i) {
            ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/right"));
            MenuDriver::Idle(1.2f);
        }
        ASSERT_EQ(ShiftHorseOp::GetInstance().GetRealityHorseID(), 2);
        const int price = c.half ? full / 2 : full;
        EXPECT_EQ(ShiftHorseOp::GetInstance().GetHorseBuyPrice(), price);
        ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/payHorse"));
        EXPECT_EQ(File().arrbHorseUnlock[2], c.bought);
        // A half-price purchase leaves full - full / 2 coins, a full-price one leaves 0, and a
        // refused one leaves the balance untouched.
        EXPECT_EQ(File().coinCount, c.bought ? full - price : full);
    }
}

TEST_F(ShopsOnTheRoadTest, AWonSecondLevelBringsUpTheRatingPromptOnlyWithANetwork) {
    for (const bool network : {true, false}) {
        SCOPED_TRACE(network ? "network" : "no network");
        TearDown();
        SetUp();
        auto host = std::make_shared<ScriptedActivity>();
        // The server time stands in for the network: a nonzero answer means connected, 0 means
        // none.
        host->SetResult("GetServerTime", int64_t{network ? 1767225600 : 0});
        // The locator returns this same activity each time, so the calls it records can be counted
        // below.
        game::Services().platform.SetActivityLocator([host] { return host; });
        FirstStart(0);
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        // The flag is static and must be set before the tap that opens the level selection, where
        // the prompt is expected.
        ChooseLevel::bShowRateUI = true; // as the result of a won second level asks
        ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/singleplayer"));
        ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
        ASSERT_EQ(MenuDriver::WaitFor("RateUI", 1.0f), network);
        if (!network) {
            EXPECT_FALSE(ChooseLevel::bShowRateUI) << "dropped, so the level selection answers";
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(Tap("RateUI", "go"));
        EXPECT_EQ(host->CountOf("internalDirectToMarket"), 1);
        EXPECT_FALSE(MenuDriver::WaitFor("RateUI", 0.2f));
        ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "transLevelNumParent/levelnum0")) << "the selection answers";
    }
}

} // namespace
