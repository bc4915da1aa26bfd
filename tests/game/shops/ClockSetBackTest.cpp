// A device clock set back a day after something was earned or claimed today, as table rows: the daily
// task stays claimed, the login bonus stays taken, the offer's countdown shows no more than its 48 hours
// and keeps its start; the coins stay, also after a restart of the game.
#include "ShopFixture.hpp"

#include "engine/store/Prefs.hpp"
#include "progress/CDailyTask.hpp"
#include "ui/DailyLoginUI.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/UIDailyTask.hpp"

#include <functional>

using namespace shop_test;

namespace {

// The rows reach the fixture through these.
class ClockSetBackTest : public ShopTest {
public:
    using ShopTest::device;
    using ShopTest::loader;
    using ShopTest::S;
    using ShopTest::ScreenOf;
    using ShopTest::Step;
    using ShopTest::Tap;
};

TEST_F(ClockSetBackTest, EarnedTodayStaysEarnedAndNothingIsLost) {
    struct Case {
        const char* what;
        std::function<void(ClockSetBackTest&)> earn;  // today, by taps
        std::function<void(ClockSetBackTest&)> check; // with the clock a day back
        int coins;                                    // afterwards, also after a restart
        bool claimsTask = false;
    };
    const Case cases[] = {
        {"a daily task claimed",
         [](ClockSetBackTest& t) {
             t.S().fileData.SaveTodayCompleteLevel(5);
             t.loader->ActiveDailyTaskUI();
             t.Step();
             auto* screen = t.ScreenOf<UIDailyTask>(EuMenuScreen::kDailyTaskUI);
             t.Tap(*screen->arrClickbtnTaskItem[0]->GetComponent<ClickButton>());
             t.Tap(*t.loader->objRewardUI, "OK");
             t.Step(20);
         },
         [](ClockSetBackTest& t) {
             auto* screen = t.ScreenOf<UIDailyTask>(EuMenuScreen::kDailyTaskUI);
             EXPECT_FALSE(screen->arrClickbtnTaskItem[0]->activeSelf()) << "no second claim";
             EXPECT_EQ(t.S().fileData.arrResultClaimTask[0], CDailyTask::STATE_CLAIMED);
         },
         200, true},
        {"the login bonus taken",
         [](ClockSetBackTest& t) {
             t.loader->ActiveDailyLoginUI();
             t.Step();
             auto* dialog = t.ScreenOf<DailyLoginUI>(EuMenuScreen::kDailyLoginUI);
             t.Tap(*dialog->oCurClaim->GetComponent<ClickButton>());
             t.loader->InactiveDailyLoginUI();
             t.Step();
         },
         [](ClockSetBackTest& t) {
             t.loader->ActiveDailyLoginUI();
             t.Step();
             auto* dialog = t.ScreenOf<DailyLoginUI>(EuMenuScreen::kDailyLoginUI);
             EXPECT_FALSE(FirstPageAnswers::bToClaim);
             EXPECT_FALSE(dialog->oCurClaim && dialog->oCurClaim->GetComponent<ClickButton>());
         },
         500},
        {"the offer an hour in",
         [](ClockSetBackTest& t) {
             t.device->now.hour = 19;
             EXPECT_EQ(t.S().fileData.OfferTime(), "46:59:59");
         },
         [](ClockSetBackTest& t) {
             EXPECT_EQ(t.S().fileData.OfferTime(), "47:59:59") << "never more than the 48 hours";
             EXPECT_TRUE(t.S().fileData.bShowOfferTime);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.emplace();
        ResetUiClassState();
        device->now = {2026, 3, 2, 18, 0, 0, 0};
        UseHostSim();
        Build();
        const std::string offerStart = eng::Prefs::GetString("startOfferTime");
        c.earn(*this);
        ASSERT_EQ(S().fileData.coinCount, c.coins);
        device->now = {2026, 3, 1, 18, 30, 0, 0};
        Step(2);
        c.check(*this);
        EXPECT_EQ(S().fileData.coinCount, c.coins);

        services->Restart();
        S().fileData.EnsureLoaded();
        EXPECT_EQ(S().fileData.coinCount, c.coins) << "after a restart";
        EXPECT_EQ(eng::Prefs::GetString("startOfferTime"), offerStart) << "the offer keeps its start";
        if (c.claimsTask) {
            EXPECT_EQ(S().fileData.arrResultClaimTask[0], CDailyTask::STATE_CLAIMED);
        }
    }
}

} // namespace
