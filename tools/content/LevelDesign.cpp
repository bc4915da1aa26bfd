/*
 * Plans the levels from their chapter and position, gives each its three tasks and writes the
 * resulting tables as text. PlanLevels comes first and leaves the tasks untouched; AssignTasks
 * then needs both the plan and the CourseStats of that level's course, because most targets are
 * worked out from what the course holds. LevelTableText has to come after that, once the tasks are
 * filled in. StepBoxText depends only on the chapter number.
 */
#include "tools/content/LevelDesign.hpp"

#include "tools/content/HorseDesign.hpp"
#include "tools/content/NameLists.hpp"
#include "tools/content/RacePace.hpp"
#include "tools/content/TextFormat.hpp"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

using ChapterRow = std::array<int, kLevelsPerChapter>;

// Laps of 1200 units per level; the sixth column is the bonus race.
constexpr std::array<ChapterRow, kChapterCount> kLaps = {{
    {1, 1, 1, 2, 2, 1},
    {1, 2, 2, 2, 2, 1},
    {2, 2, 2, 3, 3, 2},
    {2, 3, 3, 3, 3, 2},
    {3, 3, 3, 3, 4, 2},
    {3, 3, 4, 4, 4, 2},
    {3, 4, 4, 4, 4, 3},
    {4, 4, 4, 5, 5, 3},
    {4, 5, 5, 5, 5, 3},
    {5, 5, 5, 5, 5, 3},
}};

// Horses in the race, the player's included.
constexpr std::array<ChapterRow, kChapterCount> kHorses = {{
    {1, 2, 2, 3, 3, 1},
    {2, 3, 3, 3, 4, 2},
    {3, 3, 4, 4, 4, 2},
    {3, 4, 4, 5, 5, 3},
    {4, 4, 5, 5, 5, 3},
    {4, 5, 5, 6, 6, 3},
    {5, 5, 6, 6, 6, 4},
    {5, 6, 6, 7, 7, 4},
    {6, 6, 7, 7, 7, 5},
    {6, 7, 7, 7, 7, 5},
}};

// Scenery set of each venue (table value; 5 is the snow set).
constexpr std::array<int, kChapterCount> kScenery = {1, 2, 3, 4, 1, 2, 3, 5, 4, 5};

// Task kinds handed out in turn to the second and third task of the regular races.
constexpr std::array<int, 7> kTaskCycle = {kTaskCoins, kTaskJumps,        kTaskTime,  kTaskSpeedPickups,
                                           kTaskRank,  kTaskPerfectJumps, kTaskNoHits};

// Coins per task by kind, relative to the chapter's base reward.
constexpr std::array<double, 8> kRewardWeight = {0.8, 1.0, 1.0, 1.1, 1.3, 1.2, 1.5, 1.4};

int RoundUpTo(double v, int step) {
    return static_cast<int>(std::ceil(v / step)) * step;
}
// Nearest multiple, but never below one step: 82.5 in steps of 10 gives 80, and 3 gives 10.
int RoundTo(double v, int step) {
    return std::max(step, static_cast<int>(std::lround(v / step)) * step);
}

bool IsSnowVenue(int chapter) {
    return kScenery[chapter] == 5;
}

// Every race's first task is to finish it, so one star, and with it the next level, is always
// within reach.
int FirstTaskKind(const LevelPlan&) {
    return kTaskFinish;
}

// Second and third task kinds of a regular race, skipping kinds the race cannot have.
std::array<int, 2> RegularTaskKinds(const LevelPlan& l, int first) {
    // Counts the regular races in order, five to a chapter; each one starts two kinds further
    // along the cycle than the one before. Chapter 0, position 4 starts at 8 % 7 = 1 and gets
    // jumps and time.
    const int n = l.chapter * 5 + l.position;
    std::array<int, 2> kinds = {-1, -1};
    int pick = 2 * n;
    for (int slot = 0; slot < 2; ++slot) {
        for (;;) {
            // The cycle's seven kinds outnumber the three that can be ruled out, so the loop
            // always ends.
            const int k = kTaskCycle[pick++ % kTaskCycle.size()];
            const bool rankImpossible = k == kTaskRank && (l.horses < 2 || first == kTaskRank);
            if (!rankImpossible && k != first && k != kinds[0]) {
                kinds[slot] = k;
                break;
            }
        }
    }
    return kinds;
}

// Early chapters only ask the player not to come last; from chapter 6 on, fields of 5 to 7 horses
// all give 2. A lone rider would get 0 from the first branch, and RegularTaskKinds keeps the rank
// task out of such races.
int RankTarget(const LevelPlan& l) {
    const int n = l.horses;
    if (l.chapter < 3) return n - 1;
    if (l.chapter < 6) return std::max(1, n - 2);
    return std::max(1, (n + 1) / 3);
}

// The expected horse's simulated time plus 15 percent, rounded up to a multiple of 5 seconds: 52
// becomes 59.8 and then 60.
int TimeTarget(const LevelPlan& l, const CourseStats& c) {
    const HorseSpec& h = Horses()[ExpectedHorse(l.chapter)];
    const PaceHorse horse{h.speed, h.power, h.maxStamina, static_cast<double>(h.staminaRecovery)};
    // Later chapters ask for a quicker push rhythm.
    const PaceRider rider{1.0 - 0.03 * l.chapter, 0.4};
    return RoundUpTo(1.15 * SimulateRaceSeconds(l.distance, c.jumpAt, horse, rider), 5);
}

// Shares grow with the chapter but stay well under one: 50 jump rows in chapter 5 ask for 0.4 * 50
// = 20 jumps. Coin targets go by rows with coins, not by single coins.
int TaskParam(int kind, const LevelPlan& l, const CourseStats& c) {
    const double ch = l.chapter;
    switch (kind) {
    case kTaskJumps:
        return std::max(1, static_cast<int>(std::lround(c.jumpRows * (0.3 + 0.02 * ch))));
    case kTaskPerfectJumps:
        return std::max(1, static_cast<int>(std::lround(c.jumpRows * (0.08 + 0.015 * ch))));
    case kTaskCoins: {
        const double share = l.bonus ? 0.4 + 0.02 * ch : 0.3 + 0.02 * ch;
        return std::max(3, static_cast<int>(std::lround(c.coinRows * share)));
    }
    case kTaskSpeedPickups:
        // std::clamp needs its bounds in order, so the course must hold at least one speed pickup.
        return std::clamp(static_cast<int>(std::lround(c.speedPickups * (0.35 + 0.02 * ch))), 1,
                          c.speedPickups);
    case kTaskTime:
        return TimeTarget(l, c);
    case kTaskRank:
        return RankTarget(l);
    default:
        return 0; // finish, no hits
    }
}

} // namespace

std::vector<LevelPlan> PlanLevels() {
    std::vector<LevelPlan> levels(kLevelCount);
    for (int k = 0; k < kLevelCount; ++k) {
        LevelPlan& l = levels[k];
        // Level 20 is chapter 3, position 2; its star requirement is 20 * 1.24 = 24.8, cut to 24.
        const int c = k / kLevelsPerChapter, p = k % kLevelsPerChapter;
        l.index = k;
        l.chapter = c;
        l.position = p;
        l.bonus = p == kLevelsPerChapter - 1;
        l.name = LevelName(k);
        l.venue = ChapterVenue(c);
        // A little over one star per level early on, about 1.7 at the end: three stars everywhere
        // are never needed.
        l.unlockStars = k == 0 ? 0 : static_cast<int>(std::floor(k * (1.0 + 0.08 * c)));
        l.scenery = kScenery[c];
        l.sky = (2 * c + p) % 9 + 1;
        l.trees = k % 5 == 3 ? 1 : 2;
        l.snowing = IsSnowVenue(c) && p != 0 && p != 2 ? 2 : 1;
        l.site = l.bonus ? c % 2 : (p + c) % 2;
        l.laps = kLaps[c][p];
        // Has to match kLapLength, the scale on which MeasureCourse places the jumps that
        // TimeTarget races over.
        l.distance = l.laps * 1200;
        l.horses = kHorses[c][p];
        if (l.bonus) {
            l.firstWinTool = 0;
            l.toolCount = 0;
            l.adShare = 0.5;
        } else {
            l.firstWinTool = 7 + k % 3;
            l.toolCount = 1 + c / 4;
            l.adShare = c < 2 ? 0.2 : (c < 5 ? 0.25 : 0.34);
        }
    }
    return levels;
}

void AssignTasks(LevelPlan& l, const CourseStats& course) {
    std::array<int, 3> kinds{};
    kinds[0] = FirstTaskKind(l);
    if (l.bonus) {
        kinds[1] = kTaskCoins;
        kinds[2] = l.chapter % 2 == 0 ? kTaskJumps : kTaskSpeedPickups;
    } else {
        const auto rest = RegularTaskKinds(l, kinds[0]);
        kinds[1] = rest[0];
        kinds[2] = rest[1];
    }
    // Chapter 4 gives 150, or 360 for the bonus race; a weight of 1.1 turns 150 into 165, rounded
    // to 170.
    const double base = l.bonus ? 120 + 60 * l.chapter : 50 + 25 * l.chapter;
    for (int i = 0; i < 3; ++i) {
        l.tasks[i].kind = kinds[i];
        l.tasks[i].param = TaskParam(kinds[i], l, course);
        l.tasks[i].reward = RoundTo(base * kRewardWeight[kinds[i]], 10);
    }
}

std::string LevelTableText(const std::vector<LevelPlan>& levels) {
    std::string text;
    for (const LevelPlan& l : levels) {
        // The break goes between records only, so the text does not end with an empty line.
        if (!text.empty()) text += '\n';
        auto add = [&text](const std::string& cell) { text += cell + ","; };
        add(std::to_string(l.unlockStars));
        add(l.name);
        add(l.venue);
        for (int v : {l.scenery, l.sky, l.trees, l.snowing, l.site, l.distance, l.horses})
            add(std::to_string(v));
        for (const TaskSpec& t : l.tasks) {
            // Kinds count from 0 here and from 1 in the table.
            add(std::to_string(t.kind + 1));
            add(std::to_string(t.param));
        }
        for (const TaskSpec& t : l.tasks)
            add(std::to_string(t.reward));
        add(std::to_string(l.firstWinTool));
        add(std::to_string(l.toolCount));
        text += Decimal(l.adShare) + "|";
    }
    return text;
}

std::string StepBoxText() {
    std::string text;
    for (int c = 0; c < kChapterCount; ++c) {
        // The top step goes from 13 stars in chapter 0 to 16 in chapter 9, below the 18 that six
        // levels of three stars can give.
        const std::array<int, 3> stars = {4 + c / 4, 9 + c / 4, 13 + c / 3};
        const std::array<int, 3> coins = {100 + 50 * c, 200 + 100 * c, 400 + 150 * c};
        for (int step = 0; step < 3; ++step)
            text += std::to_string(stars[step]) + "," + std::to_string(coins[step]) + "|";
    }
    return text;
}

} // namespace content
