#pragma once
// The chosen level, class-wide: the level selection screen (ChooseLevel) stores it, the race and the
// course read it. Index 0..59; the player sees index + 1.
//
// Design: like GameLogicState, the value lives below the screen that owns it so that the race code can
// read it without depending on the menus; ChooseLevel exposes it as its own class-wide m_iLevelNum.
struct ChooseLevelState {
    static inline int m_iLevelNum = 0;

    static void Reset() { m_iLevelNum = 0; }
};
