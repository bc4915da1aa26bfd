#pragma once
// The race state, race-wide (game::Race().m_euRaceState) and per horse (CHorse::m_euRaceState).
#include <cstdint>

enum class EuRaceState : int32_t {
    raceBefore = 0,                // horses behind the gate, nothing moves
    racing = 1,                    // the gate is open and the clock runs
    raceEnd = 2,                   // result screen, or the player quit; a horse: it has finished
    racePause = 3,                 // pause, in-race store or a tutorial step; the engine clock runs on
    raceWaitControlTypeSelect = 4, // the first race waits for the player to choose a control type
};
