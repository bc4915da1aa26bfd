#pragma once
// One level of the level table, and the enumerations its columns hold.
#include <cstdint>
#include <string>

// Track kind of a level.
enum class EuSiteType : int32_t {
    enum_sitetype_ring = 0,   // ring (oval) track, scene "GameScence"
    enum_sitetype_line = 1,   // straight track, scene "DirectFarmScence"
    enum_sitetype_lineAI = 2, // straight track; treated exactly as enum_sitetype_line
    enum_sitetype_null = 3,   // no track
};

// Star task of a level. The table stores the value plus one, so an empty cell is "no task".
enum class EuTaskType : int16_t {
    enum_tasktype_notask = -1,
    enum_tasktype_runalltheway = 0,
    enum_tasktype_jumpbar = 1,
    enum_tasktype_collectcoins = 2,
    enum_tasktype_gainaddspeedtool = 3,
    enum_tasktype_completeontime = 4,
    enum_tasktype_morethanrank = 5,
    enum_task_across_all_barrier = 6,
    enum_tasktype_perfectjumpnum = 7,
    enum_tasktype_default = 8, // never met, like any value outside 0..7
};

// Booster given on the first win of a level.
enum class EuFirstWinTool : int16_t {
    enum_tool_null = -1,
    enum_tool_addSpeed = 0,
    enum_tool_autoJump = 1,
    enum_tool_shield = 2,
};

// A plain value record. A level the table does not list is all zero (ring track, no horses,
// task value 0 everywhere, no reward), which is what a default-constructed record holds.
struct Level {
    std::string strLevelName;
    std::string strSiteName;
    int16_t sUnlockStarCount = 0;
    bool bExistTree = false;
    bool bSnowing = false;
    int16_t sIndexScence = 0;
    int16_t sIndexSky = 0;
    EuSiteType euSite = EuSiteType::enum_sitetype_ring;
    int16_t sMatchLength = 0;
    int16_t sPersonCount = 0;
    EuTaskType euTaskOne = EuTaskType::enum_tasktype_runalltheway;
    EuTaskType euTaskTwo = EuTaskType::enum_tasktype_runalltheway;
    EuTaskType euTaskThree = EuTaskType::enum_tasktype_runalltheway;
    int16_t sParamTaskOne = 0;
    int16_t sParamTaskTwo = 0;
    int16_t sParamTaskThree = 0;
    int16_t sRewardOne = 0;
    int16_t sRewardTwo = 0;
    int16_t sRewardThree = 0;
    EuFirstWinTool euFirstWinTool = EuFirstWinTool::enum_tool_addSpeed;
    int16_t sToolCount = 0;
    float fADTime = 0.0f;
};
