#pragma once
// What a race asks of the menu scene it returns to: which screen to open, whether the main menu must
// re-place its camera and door, whether the stable camera starts active, whether the horse screen opens
// at the first horse not owned, and which prompts the level selection shows next. The race screens
// write it before loading "ShiftScence"; the menu scene reads it when it starts.
//
// Design: the menu's own classes (EnterStableOfCamera, UiMain, ShiftHorseOp, ChooseLevel) come above
// the race screens, so the request lives here, below both, as one record with their field names.
#include "progress/Level.hpp"
#include "ui/EuEnableUI.hpp"

struct MenuEntryRequest {
    // EnterStableOfCamera
    static inline EuEnableUI g_euActiveCurUi = enum_ui_main;
    static inline bool bActive = false;
    // UiMain
    static inline bool bResetDataOfCameraAndDoor = false;
    static inline bool bResetData = false; // the horse offer ended during the race
    // ShiftHorseOp
    static inline bool bBuyHorseFlag = false;
    // ChooseLevel
    static inline bool bShowLevelOffertime = false;
    static inline bool bShowRateUI = false;
    static inline bool bShowFirstWonReward = false;
    // FirstWonRewardUI.InitRewardToolCount: the booster a first win earned, shown by the level selection.
    static inline EuFirstWinTool euFirstWinTool = EuFirstWinTool::enum_tool_null;
    static inline int iFirstWinCount = 0;

    static bool LevelSelectionHasPrompt() {
        return bShowRateUI || bShowLevelOffertime || bShowFirstWonReward;
    }
    static void Reset() {
        g_euActiveCurUi = enum_ui_main;
        bActive = bResetDataOfCameraAndDoor = bBuyHorseFlag = false;
        bShowLevelOffertime = bShowRateUI = bShowFirstWonReward = bResetData = false;
        euFirstWinTool = EuFirstWinTool::enum_tool_null;
        iFirstWinCount = 0;
    }
};
