#pragma once
// The program's way into a race of a given level: watched in the window (the gate opens after a short
// wait and a camera rides behind the player's horse), or raced headless to the finish by the stand-in
// riders with the result printed.
//
// Design: these options belong to the game, not the engine, so they are taken off the command line
// here before the engine's parser sees the rest.
#include "engine/app/CommandLine.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct RaceOptions {
    int level = 0; // one-based; 0: none asked for
    bool autoplay = false;
    bool json = false;
    int races = 0; // --races N: that many autoplay races in a row (RaceSeries.hpp); 0: one race
    // --autoplay-all --seeds A..B: the content report over every level.
    bool autoplayAll = false;
    bool seedsGiven = false;
    uint64_t firstSeed = 1;
    uint64_t lastSeed = 1;
    // --bot-skill 0..1: the autoplay bot's timing accuracy.
    bool botSkillGiven = false;
    float botSkill = 1.0f;
    std::string record; // write the player's control records of the race here
    std::string replay; // race with the control records of this recording
};

// Half an hour of race time: a stuck race ends anyway.
inline constexpr int kMaxRaceFrames = 60 * 60 * 30;
// At most this many races in one --races run.
inline constexpr int kMaxRaces = 1000000;

// Removes --level N, --races N, --autoplay, --json, --record FILE and --replay FILE from `args`. Returns
// false (and the reason) on a bad value.
bool TakeRaceOptions(std::vector<std::string>& args, RaceOptions& out, std::string* error);
// False (and the reason) when the race options and the engine's options do not go together: each option
// is either used by the run it is given to or refused.
bool CheckRaceOptions(const RaceOptions& race, const eng::AppOptions& app, std::string* error);
const char* RaceOptionsHelp();

// Registers "WatchRace": the level's race scene plus a following camera, a sun and the gate opener.
// Returns the scene name to start in, or "" (with the reason) when the level cannot be raced.
std::string PrepareWatchedRace(const RaceOptions& options, std::string* error);

// Races the level headless to the finish and prints the player's result. Returns the exit code.
int RunAutoplayRace(const RaceOptions& options, long maxFrames, bool seeded, unsigned long long seed);

// Reads the recording of --replay into `options` (its level) and installs it on the player's controls;
// false with the reason when the file cannot be read, is truncated, of another version or of another
// level than --level asks for. Also seeds the race as it was recorded.
bool PrepareReplay(RaceOptions& options, std::string* error);
