#pragma once
// The players the monkey plays in turn on a store that began empty, so that one run meets the screens
// that only a certain saved game leads to: a new player (the first race and its tutorial), one in the
// middle of the first chapter (step boxes to claim on the level selection, the horse offer running with
// its level prompt still to come, the fifth level open with the equipment tutorial not done, the first
// start's reminders done) and a veteran (every level open with three stars, coins to spend). Each is
// written through the game's own store keys before a start, as that player's phone would hold it.
#include <cstdint>

class MonkeyPlayers {
public:
    static constexpr int kCount = 3;
    // Clears the store and writes player `index` (modulo kCount); returns its name.
    static const char* Write(uint64_t index);
};
