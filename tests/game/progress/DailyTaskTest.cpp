/*
 * Drives the five daily tasks from the calls that count play, through the check that marks a task
 * as met, to the claim and the change of day. The counters and claims live in the shared fileData
 * and are written to Prefs as they change, while the met state is worked out again from the
 * counters. A task therefore goes from 0 (open) to 1 (met) to 2 (claimed), and a restart can take
 * it from met back to open. The day is compared when the data is loaded, so these tests set the
 * device clock before Load or Restart.
 */
#include "ProgressTestEnv.hpp"

#include "progress/CDailyTask.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

class DailyTaskTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The clock has to stand before Load, which compares it with the saved task day. The base
        // fixture comes first because it provides the device.
        device->now = {2026, 3, 2, 18, 0, 0, 0};
        Load();
    }
    // Returns a copy, so a caller sees the states as they were at the time of the call.
    static std::array<int, 5> States() { return game::Services().fileData.arrResultClaimTask; }
};

// The arrays run in parallel by task index: task 3 needs 100 coins and pays 200. Types count from
// 1 where indexes count from 0, so task 4 goes with the counter of type 5.
TEST_F(DailyTaskTest, TheTaskTable) {
    EXPECT_EQ(CDailyTask::arrTaskParams, (std::array<int, 5>{5, 1, 1, 100, 50}));
    EXPECT_EQ(CDailyTask::arrTaskReward, (std::array<int, 5>{200, 200, 200, 200, 200}));
    EXPECT_EQ(CDailyTask::arrTaskDesc[3], "Collect 100 coins in the bonus level");
    EXPECT_EQ(CDailyTask::arrTaskType[4], EmTaskType::em_type_perfect_jump_bar_times);
}

TEST_F(DailyTaskTest, CountersByTaskType) {
    game::Services().fileData.SaveTodayCompleteLevel();
    game::Services().fileData.SaveTodayUpdateEquipTimes();
    game::Services().fileData.SaveTodayUpdateEquipTimes();
    game::Services().fileData.SaveTodayGainStar(3);
    game::Services().fileData.SaveTodayCollectCoin(40);
    game::Services().fileData.SaveTodayJumpBarTimes(7);
    // Each counter holds a different value, so two swapped types would show. Types outside 1 to 5
    // read as 0.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 40}, {5, 7}, {0, 0}, {6, 0}, {-1, 0}};
    for (const auto& [type, value] : cases)
        EXPECT_EQ(game::Services().fileData.GetValueOfTaskType(type), value) << type;
    // The key has its own spelling and must keep it: under another name, the count saved on a
    // player's device would read as 0.
    EXPECT_EQ(eng::Prefs::GetInt("todayUpdateEquiTimes"), 2);
    EXPECT_EQ(eng::Prefs::GetInt("todayCollectCoin"), 40);
    EXPECT_EQ(eng::Prefs::GetInt("todayPerfectJumpBarTimes"), 7);
    EXPECT_EQ(eng::Prefs::GetInt("todayGainStar"), 3);
}

TEST_F(DailyTaskTest, FourWinsAndOneLossLeaveTaskZeroOpen) {
    for (int level = 0; level < 4; ++level)
        game::Services().fileData.SetLevelStarAndCoin(level, 1, 0);
    // No stars means a loss, which leaves the count of completed levels at four, one short of the
    // target.
    game::Services().fileData.SetLevelStarAndCoin(4, 0, 0);
    EXPECT_EQ(game::Services().fileData.nTodayCompleteLevel, 4);
    CDailyTask::CheckDailyTaskState(game::Services().fileData);
    EXPECT_EQ(States()[0], CDailyTask::STATE_OPEN);
    // The task counts wins, not newly won levels, so playing level 0 again brings the fifth.
    game::Services().fileData.SetLevelStarAndCoin(0, 1, 0); // a fifth win, on a level already won
    // True means that some task is met and unclaimed. The wins above also earned stars, which meet
    // task 2, so it is the state on the next line that proves task 0.
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState(game::Services().fileData));
    EXPECT_EQ(States()[0], CDailyTask::STATE_MET);
}

// One win with two stars counts as one completed level, short of the five for task 0, and as two
// stars, past the one for task 2. So a single state changes.
TEST_F(DailyTaskTest, ImprovingALevelMeetsTheStarTask) {
    game::Services().fileData.SetLevelStarAndCoin(7, 2, 0);
    EXPECT_EQ(game::Services().fileData.nTodayGainStar, 2);
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState(game::Services().fileData));
    EXPECT_EQ(States(), (std::array<int, 5>{0, 0, 1, 0, 0}));
}

// The target is a lower bound and no cap: 120 meets the 100, and 30 more make 150.
TEST_F(DailyTaskTest, CoinsKeepCountingPastTheTarget) {
    game::Services().fileData.SaveTodayCollectCoin(120);
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState(game::Services().fileData));
    EXPECT_EQ(States()[3], CDailyTask::STATE_MET);
    game::Services().fileData.SaveTodayCollectCoin(30);
    EXPECT_EQ(game::Services().fileData.nTodayCollectCoin, 150);
}

TEST_F(DailyTaskTest, ClaimedTasksStayClaimedAndMetIsMemoryOnly) {
    game::Services().fileData.SaveTodayUpdateEquipTimes();
    game::Services().fileData.SaveTodayJumpBarTimes(50);
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState(game::Services().fileData));
    EXPECT_EQ(eng::Prefs::GetInt("taskNum1"), 0); // met is not saved
    game::Services().fileData.SaveResultFinishClaimOfTask(1);
    EXPECT_EQ(eng::Prefs::GetInt("taskNum1"), 2);
    // The check keeps returning true until the last met task is claimed, not just once when a task
    // becomes met.
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState(game::Services().fileData)); // task 4 still waits
    game::Services().fileData.SaveResultFinishClaimOfTask(4);
    EXPECT_FALSE(CDailyTask::CheckDailyTaskState(game::Services().fileData));
    EXPECT_EQ(States(), (std::array<int, 5>{0, 2, 0, 0, 2}));

    // Valid indexes are 0 to 4; a bad one must not leave a stray key behind.
    game::Services().fileData.SaveResultFinishClaimOfTask(5); // ignored
    game::Services().fileData.SaveResultFinishClaimOfTask(-1);
    EXPECT_FALSE(eng::Prefs::HasKey("taskNum5"));

    // A met task that was never claimed is open after a restart the same day, and met again when checked.
    game::Services().fileData.SaveTodayCollectCoin(100);
    CDailyTask::CheckDailyTaskState(game::Services().fileData);
    // The 100 coins are saved but the met state of task 3 is not, so it loads as 0 and the next
    // check sets it to 1 again. The claims of tasks 1 and 4 come back as 2.
    Restart();
    EXPECT_EQ(States(), (std::array<int, 5>{0, 2, 0, 0, 2}));
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState(game::Services().fileData));
    EXPECT_EQ(States(), (std::array<int, 5>{0, 2, 0, 1, 2}));
}

// The whole date decides, and only a later one clears. Comparing the day number alone would miss
// the same day of another month or year.
TEST_F(DailyTaskTest, DayRollOver) {
    struct Case {
        const char* what;
        eng::LocalDateTime next;
        bool cleared;
    };
    const Case cases[] = {
        {"same day, later", {2026, 3, 2, 23, 59, 59, 0}, false},
        {"next day", {2026, 3, 3, 0, 0, 1, 0}, true},
        {"same day of another month", {2026, 4, 2, 18, 0, 0, 0}, true},
        {"same day of another year", {2027, 3, 2, 18, 0, 0, 0}, true},
        // Turning the clock back must not hand out a fresh set of tasks to claim again.
        {"clock set back a day keeps the saved day", {2026, 3, 1, 18, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        // Each case starts from empty Prefs on the same evening; otherwise a later date saved by
        // the case before would make this one look like a clock set back.
        eng::Prefs::DeleteAll();
        device->now = {2026, 3, 2, 18, 0, 0, 0};
        Restart();
        game::Services().fileData.SaveTodayCompleteLevel(3);
        game::Services().fileData.SaveTodayGainStar(1);
        CDailyTask::CheckDailyTaskState(game::Services().fileData);
        game::Services().fileData.SaveResultFinishClaimOfTask(2);
        device->now = c.next;
        Restart();
        EXPECT_EQ(game::Services().fileData.nTodayCompleteLevel, c.cleared ? 0 : 3) << c.what;
        EXPECT_EQ(game::Services().fileData.nTodayGainStar, c.cleared ? 0 : 1) << c.what;
        EXPECT_EQ(game::Services().fileData.arrResultClaimTask[2], c.cleared ? 0 : 2) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("taskNum2"), c.cleared ? 0 : 2) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("todayCompleteLevel"), c.cleared ? 0 : 3) << c.what;
        // A roll-over saves the new date. Without one the old date stays, also when the clock was
        // set back, so returning to the right date clears nothing either.
        const eng::LocalDateTime day = c.cleared ? c.next : eng::LocalDateTime{2026, 3, 2, 18, 0, 0, 0};
        EXPECT_EQ(game::Services().fileData.dayOfTask, day.day) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("monthOfTask"), day.month) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("yearOfTask"), day.year) << c.what;
    }
}

// Passing midnight during play does not clear anything, since only a load compares dates: 2 before
// and 1 after give 3.
TEST_F(DailyTaskTest, NoRollOverWhileTheGameKeepsRunning) {
    game::Services().fileData.SaveTodayCompleteLevel(2);
    device->now = {2026, 3, 3, 1, 0, 0, 0};
    game::Services().fileData.SaveTodayCompleteLevel(1);
    EXPECT_EQ(game::Services().fileData.nTodayCompleteLevel, 3);
}

TEST_F(DailyTaskTest, ClearTodayTaskDataWritesEveryCounterAndState) {
    game::Services().fileData.SaveTodayCompleteLevel(2);
    game::Services().fileData.SaveTodayUpdateEquipTimes(2);
    game::Services().fileData.SaveTodayCollectCoin(2);
    game::Services().fileData.SaveTodayJumpBarTimes(2);
    game::Services().fileData.SaveTodayGainStar(2);
    game::Services().fileData.SaveResultFinishClaimOfTask(0);
    game::Services().fileData.ClearTodayTaskData();
    // The default of -1 tells a zero that was written from a key that is absent.
    for (const char* key : {"todayCompleteLevel", "todayUpdateEquiTimes", "todayCollectCoin",
                            "todayPerfectJumpBarTimes", "todayGainStar", "taskNum0"})
        EXPECT_EQ(eng::Prefs::GetInt(key, -1), 0) << key;
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(game::Services().fileData.GetValueOfTaskType(type), 0);
}
