// The daily tasks screen through taps at its claim buttons: a met task claimed once and refused the
// second time, the day rolled over midnight on the device clock (and set back), a task not yet met
// taking the player where it can be done, and the list's scrolling.
#include "ShopFixture.hpp"

#include "engine/store/Prefs.hpp"
#include "progress/CDailyTask.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/UIDailyTask.hpp"
#include "ui/UpdateHorse.hpp"

using namespace shop_test;

namespace {

class DailyTaskScreenTest : public ShopTest {
protected:
    UIDailyTask& Open() {
        loader->ActiveDailyTaskUI();
        Step();
        return *ScreenOf<UIDailyTask>(EuMenuScreen::kDailyTaskUI);
    }
    ClickButton& Claim(UIDailyTask& s, int t) {
        return *s.arrClickbtnTaskItem[t]->GetComponent<ClickButton>();
    }
    eng::GameObject* Confirm() { return loader->objRewardUI.get(); }
    bool ConfirmOpen() { return Confirm() && Confirm()->activeSelf(); }
};

TEST_F(DailyTaskScreenTest, AMetTaskIsClaimedOnceAndASecondClaimIsRefused) {
    Build();
    S().fileData.SaveTodayCompleteLevel(7); // target 5: met, shown capped
    UIDailyTask& screen = Open();
    EXPECT_EQ(screen.arrObjProgress[0]->text(), "5 / 5");
    EXPECT_EQ(screen.arrObjProgress[1]->text(), "0 / 1");
    Tap(Claim(screen, 0));
    ASSERT_TRUE(ConfirmOpen());
    EXPECT_TRUE(RewardConfirmUI::bWaitClaimReward);
    Tap(Claim(screen, 0)); // the list under the dialog takes no taps
    Tap(*Confirm(), "OK");
    Tap(*Confirm(), "OK"); // a second OK while the dialog closes pays nothing
    Step(20);
    EXPECT_FALSE(ConfirmOpen());
    EXPECT_EQ(S().fileData.coinCount, 200);
    EXPECT_EQ(S().fileData.arrResultClaimTask[0], CDailyTask::STATE_CLAIMED);
    EXPECT_EQ(eng::Prefs::GetInt("taskNum0"), 2);
    EXPECT_TRUE(screen.arrComplete[0]->activeSelf());
    EXPECT_FALSE(screen.arrClickbtnTaskItem[0]->activeSelf());

    // Claimed: the confirmation's report for it again pays nothing, and nor does a reopened screen.
    screen.SaveRewardData(0);
    EXPECT_EQ(S().fileData.coinCount, 200);
    loader->InactiveDailyTaskUI();
    Step();
    UIDailyTask& again = Open();
    EXPECT_FALSE(again.arrClickbtnTaskItem[0]->activeSelf());
    EXPECT_EQ(S().fileData.coinCount, 200);
}

TEST_F(DailyTaskScreenTest, TheDayRollsOverAtMidnightAndASetBackClockKeepsTheDay) {
    device->now = {2026, 3, 2, 23, 59, 58, 0};
    Build();
    S().fileData.SaveTodayCompleteLevel(5);
    UIDailyTask& screen = Open();
    Tap(Claim(screen, 0));
    Tap(*Confirm(), "OK");
    Step(20);
    ASSERT_EQ(S().fileData.coinCount, 200);

    device->now = {2026, 3, 1, 12, 0, 0, 0}; // set back a day: nothing new to claim
    Step(2);
    EXPECT_EQ(S().fileData.arrResultClaimTask[0], CDailyTask::STATE_CLAIMED);
    EXPECT_EQ(S().fileData.nTodayCompleteLevel, 5);

    device->now = {2026, 3, 3, 0, 0, 1, 0}; // past midnight, the screen still open
    Step(2);
    EXPECT_EQ(S().fileData.arrResultClaimTask[0], CDailyTask::STATE_OPEN);
    EXPECT_EQ(S().fileData.nTodayCompleteLevel, 0);
    EXPECT_EQ(eng::Prefs::GetInt("dayOfTask"), 3);
    EXPECT_EQ(screen.arrObjProgress[0]->text(), "0 / 5");
    EXPECT_TRUE(screen.arrClickbtnTaskItem[0]->activeSelf());
    EXPECT_FALSE(screen.arrComplete[0]->activeSelf());
    EXPECT_EQ(S().fileData.coinCount, 200) << "yesterday's reward is kept";
}

TEST_F(DailyTaskScreenTest, ATaskNotYetMetTakesThePlayerWhereItCanBeDone) {
    struct Case {
        int task;
        EuMenuScreen opens;
    };
    const Case cases[] = {{1, EuMenuScreen::kUpdateHorseUI}, {0, EuMenuScreen::kLevelUI}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        services.emplace();
        ResetUiClassState();
        Build();
        UIDailyTask& screen = Open();
        Tap(Claim(screen, c.task));
        EXPECT_EQ(loader->Object(EuMenuScreen::kDailyTaskUI), nullptr);
        EXPECT_NE(loader->Object(c.opens), nullptr);
        EXPECT_FALSE(ConfirmOpen());
        // The screen opened has read its refresh request already; it comes back to the tasks.
        if (c.opens == EuMenuScreen::kUpdateHorseUI)
            EXPECT_EQ(UpdateHorse::emBackUI, enum_ui_dailytask);
        else
            EXPECT_EQ(ChooseLevel::emBackUI, enum_ui_dailytask);
    }
}

TEST_F(DailyTaskScreenTest, AFlickScrollsTheListToItsEndAndTheLowerTasksCanBeClaimed) {
    Build();
    S().fileData.SaveTodayJumpBarTimes(50); // task 4, the last row
    UIDailyTask& screen = Open();
    EXPECT_FALSE(screen.arrItems[4]->activeSelf()) << "below the list's frame at first";
    const eng::Rect r = screen.rectRange;
    const float x = r.x + r.width / 2;
    feed->QueueFrame(eng::RawInputFrame{}.Finger(0, {x, r.y + r.height * 0.2f}));
    Step();
    for (int i = 1; i <= 4; ++i) {
        feed->QueueFrame(eng::RawInputFrame{}.Finger(0, {x, r.y + r.height * (0.2f + 0.15f * i)}));
        Step();
    }
    feed->QueueFrame(eng::RawInputFrame{});
    Step(90);
    EXPECT_FLOAT_EQ(screen.fScroll, UIDailyTask::item_range_down) << "stopped at the end";
    EXPECT_FALSE(screen.FindObject("arrSlide").activeSelf()) << "the scroll bars go after the slide";
    ASSERT_TRUE(screen.arrItems[4]->activeSelf());
    Tap(Claim(screen, 4));
    ASSERT_TRUE(ConfirmOpen());
    Tap(*Confirm(), "OK");
    EXPECT_EQ(S().fileData.coinCount, 200);
}

} // namespace
