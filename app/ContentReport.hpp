#pragma once
// The content report: every level raced by the autoplay bot with each seed of a range, one row per race
// (finished, rank, time, the three star tasks, coins, jumps, perfect jumps, hits, the spread of the
// field across the line and the player's lead over the first computer horse) and a summary per chapter
// (stars, races won over the line, the mean lead), for a designer to read how the levels play. Each
// race rides the horse a player is expected to own by that level.
//
// Design: each race runs in a child process of its own (forked from the loaded program, one per core at
// a time): the engine's scene manager and its class-wide slots belong to one thread, and a child that
// crashes costs only its row. Each race is as deterministic as a single --autoplay run of its seed.
#include <cstdint>

struct ContentReportOptions {
    uint64_t firstSeed = 1;
    uint64_t lastSeed = 1;
    bool json = false;
};

// Runs the report and prints it; the exit code is non-zero when a race crashed or did not finish.
int RunContentReport(const ContentReportOptions& options);
