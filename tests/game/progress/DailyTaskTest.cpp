#include "ProgressTestEnv.hpp"

#include "progress/CDailyTask.hpp"

using namespace progress_test;

class DailyTaskTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        device->now = {2026, 3, 2, 18, 0, 0, 0};
        Load();
    }
    static std::array<int, 5> States() { return CFileData::arrResultClaimTask; }
};

TEST_F(DailyTaskTest, TheTaskTable) {
    EXPECT_EQ(CDailyTask::arrTaskParams, (std::array<int, 5>{5, 1, 1, 100, 50}));
    EXPECT_EQ(CDailyTask::arrTaskReward, (std::array<int, 5>{200, 200, 200, 200, 200}));
    EXPECT_EQ(CDailyTask::arrTaskDesc[3], "Collect 100 coins in the bonus level");
    EXPECT_EQ(CDailyTask::arrTaskType[4], EmTaskType::em_type_perfect_jump_bar_times);
}

TEST_F(DailyTaskTest, CountersByTaskType) {
    CFileData::SaveTodayCompleteLevel();
    CFileData::SaveTodayUpdateEquipTimes();
    CFileData::SaveTodayUpdateEquipTimes();
    CFileData::SaveTodayGainStar(3);
    CFileData::SaveTodayCollectCoin(40);
    CFileData::SaveTodayJumpBarTimes(7);
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 40}, {5, 7}, {0, 0}, {6, 0}, {-1, 0}};
    for (const auto& [type, value] : cases)
        EXPECT_EQ(CFileData::GetValueOfTaskType(type), value) << type;
    EXPECT_EQ(eng::Prefs::GetInt("todayUpdateEquiTimes"), 2);
    EXPECT_EQ(eng::Prefs::GetInt("todayCollectCoin"), 40);
    EXPECT_EQ(eng::Prefs::GetInt("todayPerfectJumpBarTimes"), 7);
    EXPECT_EQ(eng::Prefs::GetInt("todayGainStar"), 3);
}

TEST_F(DailyTaskTest, FourWinsAndOneLossLeaveTaskZeroOpen) {
    for (int level = 0; level < 4; ++level)
        CFileData::SetLevelStarAndCoin(level, 1, 0);
    CFileData::SetLevelStarAndCoin(4, 0, 0);
    EXPECT_EQ(CFileData::nTodayCompleteLevel, 4);
    CDailyTask::CheckDailyTaskState();
    EXPECT_EQ(States()[0], CDailyTask::STATE_OPEN);
    CFileData::SetLevelStarAndCoin(0, 1, 0); // a fifth win, on a level already won
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState());
    EXPECT_EQ(States()[0], CDailyTask::STATE_MET);
}

TEST_F(DailyTaskTest, ImprovingALevelMeetsTheStarTask) {
    CFileData::SetLevelStarAndCoin(7, 2, 0);
    EXPECT_EQ(CFileData::nTodayGainStar, 2);
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState());
    EXPECT_EQ(States(), (std::array<int, 5>{0, 0, 1, 0, 0}));
}

TEST_F(DailyTaskTest, CoinsKeepCountingPastTheTarget) {
    CFileData::SaveTodayCollectCoin(120);
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState());
    EXPECT_EQ(States()[3], CDailyTask::STATE_MET);
    CFileData::SaveTodayCollectCoin(30);
    EXPECT_EQ(CFileData::nTodayCollectCoin, 150);
}

TEST_F(DailyTaskTest, ClaimedTasksStayClaimedAndMetIsMemoryOnly) {
    CFileData::SaveTodayUpdateEquipTimes();
    CFileData::SaveTodayJumpBarTimes(50);
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState());
    EXPECT_EQ(eng::Prefs::GetInt("taskNum1"), 0); // met is not saved
    CFileData::SaveResultFinishClaimOfTask(1);
    EXPECT_EQ(eng::Prefs::GetInt("taskNum1"), 2);
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState()); // task 4 still waits
    CFileData::SaveResultFinishClaimOfTask(4);
    EXPECT_FALSE(CDailyTask::CheckDailyTaskState());
    EXPECT_EQ(States(), (std::array<int, 5>{0, 2, 0, 0, 2}));

    CFileData::SaveResultFinishClaimOfTask(5); // ignored
    CFileData::SaveResultFinishClaimOfTask(-1);
    EXPECT_FALSE(eng::Prefs::HasKey("taskNum5"));

    // A met task that was never claimed is open after a restart the same day, and met again when checked.
    CFileData::SaveTodayCollectCoin(100);
    CDailyTask::CheckDailyTaskState();
    Restart();
    EXPECT_EQ(States(), (std::array<int, 5>{0, 2, 0, 0, 2}));
    EXPECT_TRUE(CDailyTask::CheckDailyTaskState());
    EXPECT_EQ(States(), (std::array<int, 5>{0, 2, 0, 1, 2}));
}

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
        {"clock set back a day", {2026, 3, 1, 18, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        eng::Prefs::DeleteAll();
        device->now = {2026, 3, 2, 18, 0, 0, 0};
        Restart();
        CFileData::SaveTodayCompleteLevel(3);
        CFileData::SaveTodayGainStar(1);
        CDailyTask::CheckDailyTaskState();
        CFileData::SaveResultFinishClaimOfTask(2);
        device->now = c.next;
        Restart();
        EXPECT_EQ(CFileData::nTodayCompleteLevel, c.cleared ? 0 : 3) << c.what;
        EXPECT_EQ(CFileData::nTodayGainStar, c.cleared ? 0 : 1) << c.what;
        EXPECT_EQ(CFileData::arrResultClaimTask[2], c.cleared ? 0 : 2) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("taskNum2"), c.cleared ? 0 : 2) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("todayCompleteLevel"), c.cleared ? 0 : 3) << c.what;
        EXPECT_EQ(CFileData::dayOfTask, c.next.day) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("monthOfTask"), c.next.month) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("yearOfTask"), c.next.year) << c.what;
    }
}

TEST_F(DailyTaskTest, NoRollOverWhileTheGameKeepsRunning) {
    CFileData::SaveTodayCompleteLevel(2);
    device->now = {2026, 3, 3, 1, 0, 0, 0};
    CFileData::SaveTodayCompleteLevel(1);
    EXPECT_EQ(CFileData::nTodayCompleteLevel, 3);
}

TEST_F(DailyTaskTest, ClearTodayTaskDataWritesEveryCounterAndState) {
    CFileData::SaveTodayCompleteLevel(2);
    CFileData::SaveTodayUpdateEquipTimes(2);
    CFileData::SaveTodayCollectCoin(2);
    CFileData::SaveTodayJumpBarTimes(2);
    CFileData::SaveTodayGainStar(2);
    CFileData::SaveResultFinishClaimOfTask(0);
    CFileData::ClearTodayTaskData();
    for (const char* key : {"todayCompleteLevel", "todayUpdateEquiTimes", "todayCollectCoin",
                            "todayPerfectJumpBarTimes", "todayGainStar", "taskNum0"})
        EXPECT_EQ(eng::Prefs::GetInt(key, -1), 0) << key;
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(CFileData::GetValueOfTaskType(type), 0);
}
