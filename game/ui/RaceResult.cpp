/*
 * Rates a finished race against the level's three tasks and writes the outcome to the saved
 * progress. RateRace only computes: it tests each task through the rule table and adds up stars
 * and coins. SaveRaceResult takes that result, raises the prompts and stores the stars, coins and
 * daily counters. Level indexes count from 0 throughout.
 */
#include "ui/RaceResult.hpp"

#include "horse/CHorse.hpp"
#include "progress/CFileData.hpp"
#include "services/GameServices.hpp"

namespace {

constexpr int kOfferLevelIndex = 6; // the seventh level shows the offer prompt once
constexpr int kRateLevelIndex = 1;  // the second level shows the rating prompt once
constexpr int kLevelsPerChapter = 6;

using Rule = bool (*)(int param, const CHorse& h, const Level& level);

// The rule is a plain function pointer, so the lambdas in the table cannot capture; what a rule
// needs must come in as the parameter, the horse or the level.
struct TaskRule {
    EuTaskType kind;
    Rule met;
};

// One row per task kind; a kind not listed (no task, the default, anything else) is never met.
constexpr TaskRule kTaskRules[] = {
    {EuTaskType::enum_tasktype_runalltheway,
     [](int, const CHorse& h, const Level& l) { return h.m_fTotalRunLength >= l.sMatchLength; }},
    {EuTaskType::enum_tasktype_jumpbar,
     [](int p, const CHorse& h, const Level&) { return h.m_iJumpTimesSuccess >= p; }},
    {EuTaskType::enum_tasktype_collectcoins,
     [](int p, const CHorse& h, const Level&) { return h.m_iCoinCount >= p; }},
    {EuTaskType::enum_tasktype_gainaddspeedtool,
     [](int p, const CHorse& h, const Level&) { return h.m_iHitAriseSpeedToolTimes >= p; }},
    {EuTaskType::enum_tasktype_completeontime,
     [](int p, const CHorse& h, const Level&) { return p >= h.GetSecondData(); }},
    {EuTaskType::enum_tasktype_morethanrank,
     [](int p, const CHorse& h, const Level&) { return p >= h.m_iRank; }},
    {EuTaskType::enum_task_across_all_barrier,
     [](int, const CHorse& h, const Level&) { return h.m_iHitCount == 0; }},
    {EuTaskType::enum_tasktype_perfectjumpnum,
     [](int p, const CHorse& h, const Level&) { return h.m_iPerfectJumpCount >= p; }},
};

} // namespace

// The direction of the comparison depends on the kind: morethanrank with 3 is met by rank 3 or a
// smaller number, while jumpbar with 3 needs at least 3 successful jumps.
bool IsGetReward(EuTaskType kind, int param, const CHorse& horse, const Level& level) {
    for (const TaskRule& rule : kTaskRules)
        if (rule.kind == kind) return rule.met(param, horse, level);
    return false;
}

std::array<RaceTask, RaceResult::TASKS> TasksOf(const Level& l) {
    return {{{l.euTaskOne, l.sParamTaskOne, l.sRewardOne},
             {l.euTaskTwo, l.sParamTaskTwo, l.sRewardTwo},
             {l.euTaskThree, l.sParamTaskThree, l.sRewardThree}}};
}

bool IsRewardLevel(int levelIndex) {
    // Index 5 gives 6 % 6 = 0 and is a reward level; index 6 gives 7 % 6 = 1 and is not.
    return (levelIndex + 1) % kLevelsPerChapter == 0;
}

RaceResult RateRace(const Level& level, int levelIndex, const CHorse& horse) {
    RaceResult r;
    r.tasks = TasksOf(level);
    r.coinsPicked = horse.m_iCoinCount;
    r.bRewardLevel = IsRewardLevel(levelIndex);
    for (int k = 0; k < RaceResult::TASKS; ++k) {
        const RaceTask& t = r.tasks[static_cast<size_t>(k)];
        // Counted before the test, so iTask includes tasks that were not met. An empty task has no
        // rule and earns neither star nor coins.
        if (t.kind != EuTaskType::enum_tasktype_notask) ++r.iTask;
        if (!IsGetReward(t.kind, t.param, horse, level)) continue;
        r.totalReward += t.reward;
        ++r.levelStarCount;
        r.arrFlagShow[static_cast<size_t>(k)] = true;
    }
    // With 40 coins picked up and one met task worth 100, this makes 100 + 5 * 40 = 300;
    // CoinsToSave then adds the 40 themselves, 340 in all.
    if (r.bRewardLevel) r.totalReward += RaceResult::REWARD_LEVEL_COIN_FACTOR * r.coinsPicked;
    return r;
}

bool SaveRaceResult(const RaceResult& r, int levelIndex, const CHorse& horse, ResultPrompts& prompts) {
    CFileData& data = game::Services().fileData;
    data.EnsureLoaded();
    if (r.levelStarCount > 0) {
        // Both prompts need at least one star; the caller's flags are only ever raised here, so it
        // must pass them in with their starting values.
        if (levelIndex == kOfferLevelIndex && !data.bOfferTimeTutorial) prompts.bShowLevelOffertime = true;
        game::Services().platform.flurryEvent_TodayLevelWonTime(levelIndex + 1);
        // bShowRateUI stays set until the prompt has been shown once.
        if (levelIndex == kRateLevelIndex && data.bShowRateUI) {
            prompts.bShowRateUI = true;
            data.SetShowRateUI();
        }
    }
    // Runs without a star too, so the coins picked up in a failed race are still handed over.
    data.SetLevelStarAndCoin(levelIndex, r.levelStarCount, r.CoinsToSave());
    data.SaveTodayJumpBarTimes(horse.m_iPerfectJumpCount);
    data.SaveTodayCollectCoin(horse.m_iCoinCount);
    // Finishing a race completes the tutorial whatever the stars. The result is already stored
    // here, so this return skips only the tutorial flag.
    if (data.bCompleteBaseOperationOfTutorial) return false;
    data.SaveCompleteBaseOperationTutorial();
    return true;
}
