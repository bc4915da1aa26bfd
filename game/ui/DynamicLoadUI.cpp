/*
 * Runs the menu screens from two tables indexed by EuMenuScreen: kScreens gives the layout and
 * close policy, kMenu the object slot and the side effects. Active opens the slot through the base
 * class and then runs AfterOpen; Inactive closes it and then runs AfterClose. Those two steps
 * record the current screen, switch the dialog flags and close the daily-task badge, which goes
 * back through Inactive. The flags and the recorded screen are class-wide, so they outlast a
 * destroyed loader.
 */
#include "ui/DynamicLoadUI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Textures.hpp"
#include "ui/ShiftUiWithBackground.hpp"

// The row order must follow EuMenuScreen, since RowOf indexes by the enumerator's value. Two rows
// load the same layout, UI/moregamesFirstAwake, under different names and policies:
// kMoreGameAwakeUI is hidden on close, kDailyTaskWakeUI is destroyed.
const std::array<ScreenRow, DynamicLoadUI::kScreenCount> DynamicLoadUI::kScreens{{
    {"UI/MainUI", "MainUI", EuClosePolicy::Destroy, "UiMain"},
    {"UI/LevelUI", "LevelUI", EuClosePolicy::Destroy, "ChooseLevel"},
    {"UI/LevelInfomationUI", "LevelInfomationUI", EuClosePolicy::Destroy, "CurLevelInfo"},
    {"UI/HorseSelectUI", "HorseSelectUI", EuClosePolicy::Destroy, "HorseSelectUI"},
    {"UI/UpdateHorseUI", "UpdateHorseUI", EuClosePolicy::Destroy, "UpdateHorse"},
    {"UI/DailyTaskUI", "DailyTaskUI", EuClosePolicy::Destroy},
    {"UI/ShopWithDollarUI", "ShopWithDollarUI", EuClosePolicy::Destroy},
    {"UI/ShopWithToolUI", "ShopWithToolUI", EuClosePolicy::Destroy},
    {"UI/OfferTimeUI", "OfferTimeUI", EuClosePolicy::DestroySmallPhone},
    {"UI/LevelOfferTimeUI", "LevelOfferTimeUI", EuClosePolicy::Destroy},
    {"UI/TitleUI", "TitleUI", EuClosePolicy::Hide, "UiTitleAnimation"},
    {"UI/CenterUI", "CenterUI", EuClosePolicy::Destroy, "UiCenter"},
    {"UI/CreditsUI", "CreditsUI", EuClosePolicy::DestroySmallPhone, "CreditUI"},
    {"UI/DailyLoginUI", "DailyLoginUI", EuClosePolicy::Destroy},
    {"UI/ExitUI", "ExitUI", EuClosePolicy::Destroy, "UIExit"},
    {"UI/FirstWonRewardUI", "FirstWonRewardUI", EuClosePolicy::Destroy},
    {"UI/VideoRewardUI", "VideoRewardUI", EuClosePolicy::DestroyKeepAssets},
    {"UI/TutorialEquiUp", "TutorialEquiUp", EuClosePolicy::DestroySmallPhone, "CTutorialEquipUp"},
    {"UI/StepReward", "StepReward", EuClosePolicy::Hide, "SetRewardFlagPos"},
    {"UI/JumpLookAtStable", "JumpLookAtStable", EuClosePolicy::Destroy, "JumpLookStableAnim"},
    {"UI/moregamesFirstAwake", "moregamesFirstAwake", EuClosePolicy::Hide},
    {"UI/moregamesFirstAwake", "DailyTaskWakeUI", EuClosePolicy::Destroy},
    {"UI/DailyBonusConnectInternet", "DailyBonusConnectInternet", EuClosePolicy::Hide},
    {"UI/DailyBonusNotConnectInternet", "DailyBonusNotConnectInternet", EuClosePolicy::Hide},
    {"UI/BlackgroundUI", "BlackgroundUI", EuClosePolicy::Hide, "ShiftUiWithBackground"},
}};

namespace {
const ScreenRow& RowOf(EuMenuScreen s) {
    return DynamicLoadUI::kScreens[static_cast<size_t>(s)];
}
} // namespace

// Puts back the header's initial values; the loader instance and its loaded screens are left
// alone.
void DynamicLoadUI::ResetClassState() {
    euShopPriviourUI = enum_ui_main;
    euCurShowOffTimeUI = enum_ui_firstpage;
    bShowOffertimeUI = false;
    bShowVideoADUI = false;
    euBelowVideoAdUI = enum_ui_main;
}

void DynamicLoadUI::Awake() {
    instance = this;
    ReadDeviceClass();
    textureLightStar = eng::Textures::Load(kLightStar);
    textureGrayStar = eng::Textures::Load(kGrayStar);
    textureLightVideoAdBtn = eng::Textures::Load(kLightVideoAdBtn);
    textureBrayVideoAdBtn = eng::Textures::Load(kGrayVideoAdBtn);
}

void DynamicLoadUI::OnDestroy() {
    // A newer loader may already have taken instance in its Awake, so it is cleared only while it
    // still points here.
    if (instance.get() == this) instance.reset();
}

namespace {
// The table below uses this constant, while member functions such as AfterOpen see the class's own
// kNoCurrent first, so the two must stay equal. It is negative because 0 is enum_ui_main.
constexpr int kNoCurrent = -1;

// What each screen's open and close operations do besides loading, showing, hiding and destroying,
// in the order of the enumeration.
struct MenuSlot {
    // A pointer to member lets one constant table name a field of whichever loader applies it;
    // Slot does so with this->*.
    eng::Handle<eng::GameObject> DynamicLoadUI::*slot;
    int current;       // recorded in euCurShowOffTimeUI when opened (kNoCurrent: nothing)
    bool* dialogFlag;  // set while the screen is open: the screens under it refuse presses
    bool badgeOnOpen;  // opening it closes the main menu's daily-task badge
    bool badgeOnClose; // closing it closes the badge
};
// The current column can't be derived from the row number, because the two enumerations differ:
// kShopWithDollarUI is row 6 but records enum_ui_shop_dollar, which is 8, while 6 is
// enum_ui_offtime. Both offer screens share bShowOffertimeUI, so closing either one clears it.
const std::array<MenuSlot, DynamicLoadUI::kScreenCount> kMenu{{
    {&DynamicLoadUI::objMainUI, enum_ui_main, nullptr, false, true},
    {&DynamicLoadUI::objLevelUI, enum_ui_level, nullptr, false, false},
    {&DynamicLoadUI::objLevelInfoUI, enum_ui_level_info, nullptr, false, false},
    {&DynamicLoadUI::objHorseSelectUI, enum_ui_horse_select, nullptr, false, false},
    {&DynamicLoadUI::objUpdateHorseUI, enum_ui_update_horse, nullptr, false, false},
    {&DynamicLoadUI::objDailyTaskUI, enum_ui_dailytask, nullptr, true, true},
    {&DynamicLoadUI::objShopWithDollarUI, enum_ui_shop_dollar, nullptr, false, false},
    {&DynamicLoadUI::objShopWithToolUI, enum_ui_shop_tool, nullptr, false, false},
    {&DynamicLoadUI::objOfferTimeUI, kNoCurrent, &DynamicLoadUI::bShowOffertimeUI, false, false},
    {&DynamicLoadUI::objLevelOfferTimeUI, kNoCurrent, &DynamicLoadUI::bShowOffertimeUI, false, false},
    {&DynamicLoadUI::objTitleUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objCenterUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objCreditsUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objDailyLoginUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objExitUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objFirstWonRewardUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objVideoADUI, kNoCurrent, &DynamicLoadUI::bShowVideoADUI, false, false},
    {&DynamicLoadUI::objTutorialEquipUpUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objStepRewardUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objJumpLookAtStable, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objMoregamesFirstAwake, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objDailyTaskWakeUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objDailyBonusAwakeUI, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objDailyBonusNotConnectInternet, kNoCurrent, nullptr, false, false},
    {&DynamicLoadUI::objBlackgroundUI, kNoCurrent, nullptr, false, false},
}};

const MenuSlot& MenuOf(EuMenuScreen s) {
    return kMenu[static_cast<size_t>(s)];
}
} // namespace

eng::Handle<eng::GameObject>& DynamicLoadUI::Slot(EuMenuScreen screen) {
    return this->*MenuOf(screen).slot;
}

void DynamicLoadUI::Active(EuMenuScreen screen) {
    // On a small phone the step reward is skipped before its slot is touched, so a caller can't
    // count on Object returning it afterwards.
    if (screen == EuMenuScreen::kStepRewardUI && bSmallPhone) return;
    eng::Handle<eng::GameObject>& slot = Slot(screen);
    // The fade layout may exist before the loader knows it: adopt it rather than build a second one.
    if (screen == EuMenuScreen::kBlackgroundUI && !slot && ShiftUiWithBackground::instance)
        slot = &ShiftUiWithBackground::instance->gameObject();
    // Has to be read before Open fills the slot. An adopted fade layout counts as not fresh.
    const bool fresh = !slot;
    Open(slot, RowOf(screen));
    // Only a newly loaded badge is placed; opening one that is already there leaves its position
    // as it is.
    if (fresh && screen == EuMenuScreen::kDailyTaskWakeUI)
        slot->transform().SetPosition({kDailyTaskBadgeX, kDailyTaskBadgeY, kDailyTaskBadgeDepth});
    AfterOpen(screen);
}

void DynamicLoadUI::AfterOpen(EuMenuScreen screen) {
    const MenuSlot& m = MenuOf(screen);
    if (m.current != kNoCurrent) euCurShowOffTimeUI = static_cast<EuEnableUI>(m.current);
    if (m.dialogFlag) *m.dialogFlag = true;
    // This stops after one step because the badge's own kMenu row has both badge columns false.
    // Setting badgeOnClose there would make Inactive and AfterClose call each other without end.
    if (m.badgeOnOpen) Inactive(EuMenuScreen::kDailyTaskWakeUI);
}

void DynamicLoadUI::Inactive(EuMenuScreen screen) {
    Close(Slot(screen), RowOf(screen));
    // Runs even when the slot held nothing, so closing an unopened main menu still closes the
    // badge.
    AfterClose(screen);
}

void DynamicLoadUI::AfterClose(EuMenuScreen screen) {
    const MenuSlot& m = MenuOf(screen);
    if (m.dialogFlag) *m.dialogFlag = false;
    if (m.badgeOnClose) Inactive(EuMenuScreen::kDailyTaskWakeUI);
}

// Skips AfterClose, so a dialog flag set on opening stays set and the badge is not touched. The
// second argument is false only for a DestroyKeepAssets row, here kVideoRewardUI.
void DynamicLoadUI::DestroyScreen(EuMenuScreen screen) {
    DestroyIn(Slot(screen), RowOf(screen).close != EuClosePolicy::DestroyKeepAssets);
}
