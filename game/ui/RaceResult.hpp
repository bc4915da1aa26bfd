#pragma once
// The rating of a finished race against its level's three tasks, and what the result pays into the
// saved state. The result screen (UiEnd) shows what this computes; the headless runner reaches the
// same saving through that screen.
//
// Design: the rules are plain functions of the level record and the player's horse model, so the
// table of task kinds and the coin sums are tested without a screen. One star per task met; the
// stars shown are always the first levelStarCount, whichever tasks earned them.
#include "progress/Level.hpp"

#include <array>

class CHorse;

struct RaceTask {
    EuTaskType kind = EuTaskType::enum_tasktype_notask;
    int param = 0;
    int reward = 0;
};

struct RaceResult {
    static constexpr int TASKS = 3;
    static constexpr int REWARD_LEVEL_COIN_FACTOR = 5; // reward levels pay five times the coins picked up

    int iTask = 0;          // tasks the level has (kind not notask)
    int levelStarCount = 0; // tasks achieved
    int totalReward = 0;    // coins paid on top of those picked up
    int coinsPicked = 0;    // the player's m_iCoinCount
    bool bRewardLevel = false;
    std::array<bool, TASKS> arrFlagShow{};
    std::array<RaceTask, TASKS> tasks{};

    // Everything SetLevelStarAndCoin receives as coins.
    int CoinsToSave() const { return coinsPicked + totalReward; }
};

// IsGetReward: task `kind` with parameter `param` judged on the player's horse.
bool IsGetReward(EuTaskType kind, int param, const CHorse& horse, const Level& level);
// The three tasks of a level in order.
std::array<RaceTask, RaceResult::TASKS> TasksOf(const Level& level);
// A reward level is the sixth of its chapter: one-based number 6, 12, ..., 60.
bool IsRewardLevel(int levelIndex);
RaceResult RateRace(const Level& level, int levelIndex, const CHorse& horse);

// Writes the result as the result screen does when it starts: stars and coins, daily-task counters,
// the level-selection prompts and the tutorial flag. Returns true when this race completed the
// basic-operation tutorial.
struct ResultPrompts {
    bool bShowLevelOffertime = false;
    bool bShowRateUI = false;
};
bool SaveRaceResult(const RaceResult& result, int levelIndex, const CHorse& horse, ResultPrompts& prompts);
