#pragma once
// `--races N`: N headless races back to back in one process, each reached the way the game reaches a
// race, through the loading scene ("ShiftScence"), so that every scene change and every race context
// is made and torn down for real. One JSON row per race, with the race's peak resident memory, shows
// whether anything piles up from race to race.
//
// The levels run in order from the chosen one (default 1), wrapping after the last; with --seed each
// race starts from that seed again, so a row's hash can be compared with a single race of its level.
#include "RaceLaunch.hpp"

// Returns the exit code: 0 when every race finished.
int RunRaceSeries(const RaceOptions& options, long maxFrames, bool seeded, unsigned long long seed);
