/*
 * Holds the daily tasks as parallel arrays and compares the player's counters with their targets.
 * Index t means the same task in the four arrays and in the saved claim states, so reordering one
 * array would pair a claim with another task.
 */
#include "progress/CDailyTask.hpp"

#include "progress/CFileData.hpp"

const std::array<EmTaskType, CDailyTask::TASK_COUNT> CDailyTask::arrTaskType = {
    EmTaskType::em_type_complete_level_count,   EmTaskType::em_type_update_equip_times,
    EmTaskType::em_type_gain_star_count,        EmTaskType::em_type_collect_coin_count,
    EmTaskType::em_type_perfect_jump_bar_times,
};
const std::array<int, CDailyTask::TASK_COUNT> CDailyTask::arrTaskParams = {5, 1, 1, 100, 50};
const std::array<int, CDailyTask::TASK_COUNT> CDailyTask::arrTaskReward = {200, 200, 200, 200, 200};
const std::array<std::string, CDailyTask::TASK_COUNT> CDailyTask::arrTaskDesc = {
    "Complete level 5 times", "Update horse equipment once",
    "Get a new level rating", "Collect 100 coins in the bonus level",
    "50 perfect jump rail",
};

bool CDailyTask::CheckDailyTaskState(CFileData& fileData) {
    fileData.EnsureLoaded();
    bool anyMet = false;
    for (int t = 0; t < TASK_COUNT; ++t) {
        int& state = fileData.arrResultClaimTask[t];
        // Reaching the target exactly is enough: 99 coins leave the task open, 100 mark it met. A
        // claimed task is skipped.
        if (state == STATE_OPEN &&
            fileData.GetValueOfTaskType(static_cast<int>(arrTaskType[t])) >= arrTaskParams[t])
            state = STATE_MET;
        anyMet = anyMet || state == STATE_MET;
    }
    return anyMet;
}
