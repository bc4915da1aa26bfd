/*
 * Ties the menu's screen classes to the names used in the screen tables and puts their class-wide
 * state back to its start. Both are plain lists kept by hand, so a new screen has to be entered
 * here.
 */
#include "ui/MenuScreens.hpp"

#include "ui/CTutorialEquipUp.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/CurLevelInfo.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/HorseSelectUI.hpp"
#include "ui/JumpLookStableAnim.hpp"
#include "ui/MenuNav.hpp"
#include "ui/SetRewardFlagPos.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/UIExit.hpp"
#include "ui/UIFirstPage.hpp"
#include "ui/UiCenter.hpp"
#include "ui/UiComponents.hpp"
#include "ui/UiMain.hpp"
#include "ui/UiTitleAnimation.hpp"
#include "ui/UpdateHorse.hpp"

// Each string must match the name in the screen tables letter for letter, because the class is
// found by that text alone.
void RegisterMenuScreens() {
    RegisterScreen<UiTitleAnimation>("UiTitleAnimation");
    RegisterScreen<UIFirstPage>("UIFirstPage");
    RegisterScreen<UIExit>("UIExit");
    RegisterScreen<UiMain>("UiMain");
    RegisterScreen<ChooseLevel>("ChooseLevel");
    RegisterScreen<CurLevelInfo>("CurLevelInfo");
    RegisterScreen<HorseSelectUI>("HorseSelectUI");
    RegisterScreen<UpdateHorse>("UpdateHorse");
    RegisterScreen<UiCenter>("UiCenter");
    RegisterScreen<CreditUI>("CreditUI");
    RegisterScreen<JumpLookStableAnim>("JumpLookStableAnim");
    RegisterScreen<SetRewardFlagPos>("SetRewardFlagPos");
    RegisterScreen<CTutorialEquipUp>("CTutorialEquipUp");
}

// Static members outlive the screen objects, so destroying a screen does not clear them. This list
// is not a copy of the one above: EnterStableOfCamera and ShiftHorseOp are not registered here,
// yet they hold flags that screens set, such as bJumpLookStable and bStableHorsePlaySound.
void ResetMenuScreensClassState() {
    UiTitleAnimation::ResetClassState();
    UIFirstPage::ResetClassState();
    UIExit::ResetClassState();
    UiMain::ResetClassState();
    ChooseLevel::ResetClassState();
    CurLevelInfo::ResetClassState();
    HorseSelectUI::ResetClassState();
    UpdateHorse::ResetClassState();
    UiCenter::ResetClassState();
    EnterStableOfCamera::ResetClassState();
    ShiftHorseOp::ResetClassState();
    SetRewardFlagPos::ResetClassState();
    CTutorialEquipUp::ResetClassState();
}
