#pragma once
// Request flags of the menu screens that the shops and reward dialogs raise for a screen they open or
// return to; the target reads its flag on its next frame. Screens never hold each other, so these are
// class-wide: each belongs to the screen named in front of it.
#include "ui/EuEnableUI.hpp"

struct MenuRequests {
    static inline bool UiMain_bRefreshData = false;
    static inline bool UiMain_bResetData = false;
    static inline bool ChooseLevel_bRefreshSmallLevel = false;
    static inline bool ChooseLevel_bShowRateUI = false;
    static inline bool ChooseLevel_bShowFirstWonReward = false;
    static inline EuEnableUI ChooseLevel_emBackUI = enum_ui_main;
    static inline bool UpdateHorse_bShow = false;
    static inline EuEnableUI UpdateHorse_emBackUI = enum_ui_main;
    static inline bool ShiftHorseOp_bHaveOpenDoor = false;
    // The stable horse keeps quiet while a shop is open.
    static inline bool horseAnimationInStable_bPlaySound = true;

    static void Reset() {
        UiMain_bRefreshData = UiMain_bResetData = false;
        ChooseLevel_bRefreshSmallLevel = ChooseLevel_bShowRateUI = ChooseLevel_bShowFirstWonReward = false;
        ChooseLevel_emBackUI = UpdateHorse_emBackUI = enum_ui_main;
        UpdateHorse_bShow = ShiftHorseOp_bHaveOpenDoor = false;
        horseAnimationInStable_bPlaySound = true;
    }
};
