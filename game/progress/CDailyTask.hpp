#pragma once
// The five daily tasks: a fixed table (no data file), and the check that marks tasks as met.
// The counters and claim states are saved values of CFileData.
#include <array>
#include <string>

class CFileData;

enum class EmTaskType : int {
    em_type_complete_level_count = 1,
    em_type_update_equip_times = 2,
    em_type_gain_star_count = 3,
    em_type_collect_coin_count = 4,
    em_type_perfect_jump_bar_times = 5,
};

class CDailyTask {
public:
    static constexpr int TASK_COUNT = 5;
    static constexpr int STATE_OPEN = 0;
    static constexpr int STATE_MET = 1; // memory only: the saved key keeps 0 until claimed
    static constexpr int STATE_CLAIMED = 2;

    static const std::array<EmTaskType, TASK_COUNT> arrTaskType;
    static const std::array<int, TASK_COUNT> arrTaskParams;
    static const std::array<int, TASK_COUNT> arrTaskReward;
    static const std::array<std::string, TASK_COUNT> arrTaskDesc;

    // Marks every open task whose counter reached its target as met. True when any task is met and
    // waiting for its claim.
    static bool CheckDailyTaskState(CFileData& fileData);
};
