// CFileData: the day's task counters, claim states and the day roll-over.
#include "progress/CFileData.hpp"

#include "progress/CDailyTask.hpp"
#include "progress/SavedValue.hpp"

#include "engine/core/Device.hpp"
#include "engine/store/Prefs.hpp"

namespace {

void AddAndSave(int& counter, const char* key, int add) {
    counter = SavedValue::AddSaturated(counter, add);
    SavedValue::WriteInt(key, counter);
    eng::Prefs::Save();
}

} // namespace

int CFileData::GetValueOfTaskType(int taskType) {
    EnsureLoaded();
    switch (static_cast<EmTaskType>(taskType)) {
    case EmTaskType::em_type_complete_level_count:
        return nTodayCompleteLevel;
    case EmTaskType::em_type_update_equip_times:
        return nTodayUpdateEquipTimes;
    case EmTaskType::em_type_gain_star_count:
        return nTodayGainStar;
    case EmTaskType::em_type_collect_coin_count:
        return nTodayCollectCoin;
    case EmTaskType::em_type_perfect_jump_bar_times:
        return nTodayPerfectJumpBarTimes;
    }
    return 0;
}

void CFileData::SaveResultFinishClaimOfTask(int t) {
    EnsureLoaded();
    if (t < 0 || t >= TASK_COUNT) return;
    arrResultClaimTask[t] = 2;
    SavedValue::WriteInt(arrstrTaskNum[t], 2);
    eng::Prefs::Save();
}

void CFileData::SaveTodayCompleteLevel(int add) {
    EnsureLoaded();
    AddAndSave(nTodayCompleteLevel, TODAYCOMPLETELEVEL, add);
}
void CFileData::SaveTodayUpdateEquipTimes(int add) {
    EnsureLoaded();
    AddAndSave(nTodayUpdateEquipTimes, TODAYUPDATEEQUIPTIMES, add);
}
void CFileData::SaveTodayCollectCoin(int add) {
    EnsureLoaded();
    AddAndSave(nTodayCollectCoin, TODAYCOLLECTCOIN, add);
}
void CFileData::SaveTodayJumpBarTimes(int add) {
    EnsureLoaded();
    AddAndSave(nTodayPerfectJumpBarTimes, TODAYPERFECTJUMPTIMES, add);
}
void CFileData::SaveTodayGainStar(int add) {
    EnsureLoaded();
    AddAndSave(nTodayGainStar, TODAYGAINSTAR, add);
}

// Runs at start and whenever the daily tasks are shown, so a game left running past midnight shows the
// new day's tasks. Only a later day starts new tasks: a clock set back keeps the saved day, its
// counters and its claims, so turning the clock back and forth never pays a task twice.
void CFileData::CheckResultCompleteTask() {
    EnsureLoaded();
    const eng::LocalDateTime today = eng::Device::Get().LocalNow();
    const auto key = [](int y, int m, int d) { return (static_cast<int64_t>(y) * 13 + m) * 32 + d; };
    if (key(today.year, today.month, today.day) <= key(yearOfTask, monthOfTask, dayOfTask)) return;
    yearOfTask = today.year;
    monthOfTask = today.month;
    dayOfTask = today.day;
    SavedValue::WriteInt(YEAROFTASK, yearOfTask);
    SavedValue::WriteInt(MONTHOFTASK, monthOfTask);
    SavedValue::WriteInt(DAYOFTASK, dayOfTask);
    ClearTodayTaskData();
    eng::Prefs::Save();
}

void CFileData::ClearTodayTaskData() {
    EnsureLoaded();
    const std::array<std::pair<int*, const char*>, 5> counters = {{
        {&nTodayCompleteLevel, TODAYCOMPLETELEVEL},
        {&nTodayUpdateEquipTimes, TODAYUPDATEEQUIPTIMES},
        {&nTodayCollectCoin, TODAYCOLLECTCOIN},
        {&nTodayPerfectJumpBarTimes, TODAYPERFECTJUMPTIMES},
        {&nTodayGainStar, TODAYGAINSTAR},
    }};
    for (auto [counter, key] : counters) {
        *counter = 0;
        SavedValue::WriteInt(key, 0);
    }
    for (int t = 0; t < TASK_COUNT; ++t) {
        arrResultClaimTask[t] = 0;
        SavedValue::WriteInt(arrstrTaskNum[t], 0);
    }
}
