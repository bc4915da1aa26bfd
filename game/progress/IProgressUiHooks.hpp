#pragma once
// What the saved state asks of screens that are built elsewhere. The menu scene fills the saved state's
// seam (CFileData::uiHooks) with its implementation; until then the saved state skips these calls.
#include "progress/Level.hpp"

class IProgressUiHooks {
public:
    virtual ~IProgressUiHooks() = default;
    // A level was first won and has a first-win booster: hand it to the first-win screen
    // (FirstWonRewardUI.InitRewardToolCount) and ask the level selection to show it
    // (ChooseLevel.bShowFirstWonReward).
    virtual void ShowFirstWonReward(EuFirstWinTool /*tool*/, int /*count*/) {}
    // The 48-hour horse offer has just ended: raise the main menu's refresh flag (UiMain.bResetData) and
    // let each open shop screen refresh itself.
    virtual void OnOfferTimeEnded() {}
};
