#pragma once
// The race-wide values that every race object reads. GameLogic (the race loop) exposes them as its own
// class-wide fields (GameLogic.m_euRaceState, .m_euMatchSite, .fStartRacingTime, and its line-up as
// GameLogic.instance.m_InstanHorse); they live here so that the horse models, which sit below the race
// loop, can read them without depending on it.
#include "common/EuMatchSite.hpp"
#include "common/EuRaceState.hpp"

class CHorseLineUp;

struct GameLogicState {
    // Set to raceBefore when a race scene's GameLogic starts; moved by the gate, pause and result screens.
    static inline EuRaceState m_euRaceState = EuRaceState::raceBefore;
    // Track kind of the current race, fixed when GameLogic is created.
    static inline EuMatchSite m_euMatchSite = EuMatchSite::enum_null;
    // Game time (seconds) when the race clock last (re)started: the gate opening and every resume.
    static inline float fStartRacingTime = 0.0f;
    // The live race's line-up (every horse model and transform by id), or none outside a race.
    // Published by GameLogic when it lines the horses up, cleared when that line-up goes away.
    static inline CHorseLineUp* m_pInstanHorse = nullptr;
    // Small phones drop decorative particle effects; never set back during the process.
    static inline bool bDisableEffect = false;

    static void Reset() {
        m_euRaceState = EuRaceState::raceBefore;
        m_euMatchSite = EuMatchSite::enum_null;
        fStartRacingTime = 0.0f;
        m_pInstanHorse = nullptr;
        bDisableEffect = false;
    }
};
