#pragma once
// The progression of the 60 levels: 10 chapters of 6 at one venue each, the sixth a coin-rich bonus
// race. Distances, horse counts, course density and opponents grow chapter by chapter; within a
// chapter the fifth race is the hardest. Star tasks are set from the level's own course (how many
// jumps, coins and speed pickups a rider really meets) and from the pace of the horse a player is
// expected to own by then, so every target can be met.
#include <array>
#include <string>
#include <vector>

namespace content {

constexpr int kLevelCount = 60;
constexpr int kChapterCount = 10;
constexpr int kLevelsPerChapter = 6;

// Star task kinds (the table column holds kind + 1).
enum TaskKind : int {
    kTaskFinish = 0,
    kTaskJumps = 1,
    kTaskCoins = 2,
    kTaskSpeedPickups = 3,
    kTaskTime = 4,
    kTaskRank = 5,
    kTaskNoHits = 6,
    kTaskPerfectJumps = 7,
};

struct TaskSpec {
    int kind = kTaskFinish;
    int param = 0;
    int reward = 0;
};

// What a rider meets on a level's course, counted over the raced laps.
struct CourseStats {
    int obstacles = 0;       // obstacle objects
    int obstacleRows = 0;    // rows holding at least one obstacle
    int jumpRows = 0;        // rows with something to jump
    int coins = 0;           // coin pickups
    int coinRows = 0;        // rows holding a coin
    int speedPickups = 0;    // speed-up pickups
    int kinds = 0;           // distinct obstacle kinds
    std::vector<int> jumpAt; // run length of every row with something to jump, in order
};

struct LevelPlan {
    int index = 0;
    int chapter = 0;
    int position = 0;
    bool bonus = false;
    std::string name;
    std::string venue;
    int unlockStars = 0;
    int scenery = 1; // table value 1..5 (5 is the snow set)
    int sky = 1;     // table value 1..9
    int trees = 2;   // 2 trees, 1 none
    int snowing = 1; // 2 snowing, 1 not
    int site = 0;    // 0 ring track, 1 straight track
    int laps = 1;
    int distance = 1200;
    int horses = 1;
    std::array<TaskSpec, 3> tasks{};
    int firstWinTool = 0; // table value: 0 none, 7 speed-up, 8 auto-jump, 9 shield
    int toolCount = 0;
    double adShare = 0.25;
};

// Everything but the tasks, which need the course.
std::vector<LevelPlan> PlanLevels();
// Sets the three tasks and their rewards from the level's course.
void AssignTasks(LevelPlan& level, const CourseStats& course);

// "Data/LevelTaskInfo" and "Data/stepBox".
std::string LevelTableText(const std::vector<LevelPlan>& levels);
std::string StepBoxText();

} // namespace content
