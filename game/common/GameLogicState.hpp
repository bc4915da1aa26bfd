#pragma once
// The one race-loop value that outlives a race: whether this device drops decorative particle effects
// (GameLogic.bDisableEffect, set for small phones). GameLogic exposes it as its own class-wide field;
// it lives here so that the course, which sits below the race loop, can read it. The race's own
// race-wide values are in the race context (common/RaceContext.hpp).
struct GameLogicState {
    // Set once a race scene sees a small phone; never set back during the process.
    static inline bool bDisableEffect = false;
};
