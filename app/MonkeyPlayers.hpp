#pragma once
// The players the monkey plays in turn on a store that began empty, so that one run meets the screens
// that only a certain saved game leads to: a new player (the first race and its tutorial), players part
// of the way into the first chapter, each with the newest level the one that teaches something (the
// booster at the fourth, the equipment at the fifth's horse selection, the horse offer's prompt after
// the seventh while the offer runs) and step boxes to claim, one of them on a phone without network (the
// daily bonus says so), and a veteran (every level open with three stars, coins to spend). Each is
// written through the game's own store keys before a start, as that player's phone would hold it.
#include <cstdint>

class MonkeyPlayers {
public:
    static constexpr int kCount = 5;
    struct Played {
        const char* name;
        bool offline; // no host answers, whatever the run was given
    };
    // Clears the store and writes player `index` (modulo kCount).
    static Played Write(uint64_t index);
};
