#pragma once
// The chosen level: the level selection screen (ChooseLevel) stores it, the race and the course read it.
// Index 0..59; the player sees index + 1.
//
// Design: it outlives the menu scene that sets it (the race scene reads it), so it is one of the
// long-lived services (game::Services().chooseLevel). It lives below the screen that owns it so that the
// race code can read it without depending on the menus; ChooseLevel exposes it as its own m_iLevelNum.
struct ChooseLevelState {
    int m_iLevelNum = 0;
    // The horse the player races on (index 0..5 of the horse table): the horse selection's start sets
    // it (ShiftHorseOp.g_arrHorseRealityID[iCurHorseIndex]), the player's controller reads it.
    int m_iPlayerHorseId = 0;
};
