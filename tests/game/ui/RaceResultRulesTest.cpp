// The task rules of the result screen at and around each threshold, and the coin sums of a normal and
// a reward level.
#include "common/RaceContext.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseEntity.hpp"
#include "ui/RaceResult.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using T = EuTaskType;

// Checks which race results fulfil a level's tasks and how many coins they earn. Horse is a plain
// list of race figures, and Make copies them into a real CHorse, which the tests hand to
// IsGetReward for one task or to RateRace for a whole level. The defaults describe a horse that
// ran 1000 and finished first, so a test names just the figures it cares about. Designated
// initialisers must follow the field order here.
struct Horse {
    int run = 1000, jumps = 0, coins = 0, speedUps = 0, rank = 1, hits = 0, perfect = 0;
};

std::unique_ptr<CHorse> Make(const Horse& s) {
    auto p = std::make_unique<CHorse>(CHorseEntity(0, 10, 2, 2, 100), 1.0f, true);
    CHorse& h = *p;
    h.m_fTotalRunLength = s.run;
    h.m_iJumpTimesSuccess = s.jumps;
    h.m_iCoinCount = s.coins;
    h.m_iHitAriseSpeedToolTimes = s.speedUps;
    h.m_iRank = s.rank;
    h.m_iHitCount = s.hits;
    h.m_iPerfectJumpCount = s.perfect;
    return p;
}

TEST(RaceResultRules, EachTaskKindAtItsThreshold) {
    Level level;
    level.sMatchLength = 1000;
    struct Case {
        T kind;
        int param;
        Horse horse;
        bool met;
    };
    // Kinds with a threshold come in pairs, one figure that just meets it and the next that just
    // misses. Rank runs the other way: with parameter 2, rank 2 passes and rank 3 fails. The last
    // three rows use a horse that ran the full length and still expect no reward.
    const Case cases[] = {
        {T::enum_tasktype_runalltheway, 0, {.run = 1000}, true},
        {T::enum_tasktype_runalltheway, 0, {.run = 999}, false},
        {T::enum_tasktype_jumpbar, 3, {.jumps = 3}, true},
        {T::enum_tasktype_jumpbar, 3, {.jumps = 2}, false},
        {T::enum_tasktype_collectcoins, 10, {.coins = 10}, true},
        {T::enum_tasktype_collectcoins, 10, {.coins = 9}, false},
        {T::enum_tasktype_gainaddspeedtool, 2, {.speedUps = 2}, true},
        {T::enum_tasktype_gainaddspeedtool, 2, {.speedUps = 1}, false},
        {T::enum_tasktype_morethanrank, 2, {.rank = 2}, true},
        {T::enum_tasktype_morethanrank, 2, {.rank = 3}, false},
        {T::enum_task_across_all_barrier, 0, {.hits = 0}, true},
        {T::enum_task_across_all_barrier, 0, {.hits = 1}, false},
        {T::enum_tasktype_perfectjumpnum, 4, {.perfect = 4}, true},
        {T::enum_tasktype_perfectjumpnum, 4, {.perfect = 3}, false},
        {T::enum_tasktype_notask, 0, {}, false},
        {T::enum_tasktype_default, 0, {}, false},
        {static_cast<T>(42), 0, {}, false},
    };
    for (const Case& c : cases) {
        const auto h = Make(c.horse);
        EXPECT_EQ(IsGetReward(c.kind, c.param, *h, level), c.met)
            << "kind " << static_cast<int>(c.kind) << " param " << c.param;
    }
}

TEST(RaceResultRules, TheRaceTimeTaskCountsWholeSeconds) {
    RaceContext race;
    game::ScopedRace bound(race);
    Level level;
    const auto h = Make({});
    const int seconds = h->GetSecondData();
    // The limit is inclusive: a horse whose time equals the parameter passes, and a limit one
    // second lower fails it.
    EXPECT_TRUE(IsGetReward(T::enum_tasktype_completeontime, seconds, *h, level));
    EXPECT_FALSE(IsGetReward(T::enum_tasktype_completeontime, seconds - 1, *h, level));
}

Level ThreeTasks() {
    Level l;
    l.sMatchLength = 500;
    l.euTaskOne = T::enum_tasktype_collectcoins;
    l.sParamTaskOne = 100;
    l.sRewardOne = 30;
    l.euTaskTwo = T::enum_tasktype_runalltheway;
    l.sRewardTwo = 100;
    l.euTaskThree = T::enum_tasktype_jumpbar;
    l.sRewardThree = 50;
    return l;
}

TEST(RaceResultRules, RewardLevelsPayFiveTimesThePickedUpCoins) {
    const Level l = ThreeTasks();
    const auto h = Make({.run = 500, .coins = 40});
    const RaceResult normal = RateRace(l, 10, *h);
    EXPECT_EQ(normal.levelStarCount, 2);
    // The 40 coins miss the 100 asked for, so only the second and third tasks pay: 100 + 50 = 150.
    // Saving adds the picked-up coins: 150 + 40 = 190.
    EXPECT_EQ(normal.totalReward, 150);
    EXPECT_EQ(normal.CoinsToSave(), 190);
    const RaceResult reward = RateRace(l, 11, *h); // level 12
    EXPECT_TRUE(reward.bRewardLevel);
    // The same 150 for tasks plus 5 * 40 for the coins gives 350, and the 40 coins themselves are
    // still added on saving: 390.
    EXPECT_EQ(reward.totalReward, 350);
    EXPECT_EQ(reward.CoinsToSave(), 390);
}

TEST(RaceResultRules, NoTaskRowsAreNotCountedAndNeverPay) {
    Level l = ThreeTasks();
    l.euTaskTwo = T::enum_tasktype_notask;
    const RaceResult r = RateRace(l, 0, *Make({.run = 500, .coins = 100}));
    EXPECT_EQ(r.iTask, 2);
    EXPECT_EQ(r.levelStarCount, 2);
    // The 100 coins now meet the first task, so 30 + 50 = 80; the 100 set for the second row stays
    // out although its distance was run.
    EXPECT_EQ(r.totalReward, 80);
    EXPECT_FALSE(r.arrFlagShow[1]);
}

} // namespace
