#include "ui/DynamicLoadUI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Textures.hpp"
#include "ui/ShiftUiWithBackground.hpp"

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
    {"UI/TutorialEquiUp", "TutorialEquiUp", EuClosePolicy::DestroySmallPhone},
    {"UI/StepReward", "StepReward", EuClosePolicy::Hide},
    {"UI/JumpLookAtStable", "JumpLookAtStable", EuClosePolicy::Destroy, "JumpLookAtStable"},
    {"UI/moregamesFirstAwake", "moregamesFirstAwake", EuClosePolicy::Hide},
    {"UI/moregamesFirstAwake", "DailyTaskWakeUI", EuClosePolicy::Destroy},
    {"UI/DailyBonusConnectInternet", "DailyBonusConnectInternet", EuClosePolicy::Hide},
    {"UI/DailyBonusNotConnectInternet", "DailyBonusNotConnectInternet", EuClosePolicy::Hide},
    {"UI/BlackgroundUI", "BlackgroundUI", EuClosePolicy::Hide, "ShiftUiWithBackground"},
}};

const std::array<int, DynamicLoadUI::kScreenCount> DynamicLoadUI::kCurrentOnOpen{{
    enum_ui_main,      enum_ui_level,       enum_ui_level_info, enum_ui_horse_select, enum_ui_update_horse,
    enum_ui_dailytask, enum_ui_shop_dollar, enum_ui_shop_tool,  kNoCurrent,           kNoCurrent,
    kNoCurrent,        kNoCurrent,          kNoCurrent,         kNoCurrent,           kNoCurrent,
    kNoCurrent,        kNoCurrent,          kNoCurrent,         kNoCurrent,           kNoCurrent,
    kNoCurrent,        kNoCurrent,          kNoCurrent,         kNoCurrent,           kNoCurrent,
}};

namespace {
const ScreenRow& RowOf(EuMenuScreen s) {
    return DynamicLoadUI::kScreens[static_cast<size_t>(s)];
}
} // namespace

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
    if (instance.get() == this) instance.reset();
}

eng::Handle<eng::GameObject>& DynamicLoadUI::Slot(EuMenuScreen screen) {
    switch (screen) {
    case EuMenuScreen::kMainUI:
        return objMainUI;
    case EuMenuScreen::kLevelUI:
        return objLevelUI;
    case EuMenuScreen::kLevelInfoUI:
        return objLevelInfoUI;
    case EuMenuScreen::kHorseSelectUI:
        return objHorseSelectUI;
    case EuMenuScreen::kUpdateHorseUI:
        return objUpdateHorseUI;
    case EuMenuScreen::kDailyTaskUI:
        return objDailyTaskUI;
    case EuMenuScreen::kShopWithDollarUI:
        return objShopWithDollarUI;
    case EuMenuScreen::kShopWithToolUI:
        return objShopWithToolUI;
    case EuMenuScreen::kOfferTimeUI:
        return objOfferTimeUI;
    case EuMenuScreen::kLevelOfferTimeUI:
        return objLevelOfferTimeUI;
    case EuMenuScreen::kTitleUI:
        return objTitleUI;
    case EuMenuScreen::kCenterUI:
        return objCenterUI;
    case EuMenuScreen::kCreditsUI:
        return objCreditsUI;
    case EuMenuScreen::kDailyLoginUI:
        return objDailyLoginUI;
    case EuMenuScreen::kExitUI:
        return objExitUI;
    case EuMenuScreen::kFirstWonRewardUI:
        return objFirstWonRewardUI;
    case EuMenuScreen::kVideoRewardUI:
        return objVideoADUI;
    case EuMenuScreen::kTutorialEquipUpUI:
        return objTutorialEquipUpUI;
    case EuMenuScreen::kStepRewardUI:
        return objStepRewardUI;
    case EuMenuScreen::kJumpLookAtStable:
        return objJumpLookAtStable;
    case EuMenuScreen::kMoreGameAwakeUI:
        return objMoregamesFirstAwake;
    case EuMenuScreen::kDailyTaskWakeUI:
        return objDailyTaskWakeUI;
    case EuMenuScreen::kDailyBonusAwakeUI:
        return objDailyBonusAwakeUI;
    case EuMenuScreen::kDailyBonusNotConnectInternetAwakeUI:
        return objDailyBonusNotConnectInternet;
    case EuMenuScreen::kBlackgroundUI:
        return objBlackgroundUI;
    case EuMenuScreen::kCount:
        break;
    }
    return objMainUI; // unreachable: every screen has its slot
}

void DynamicLoadUI::Active(EuMenuScreen screen) {
    if (screen == EuMenuScreen::kStepRewardUI && bSmallPhone) return;
    eng::Handle<eng::GameObject>& slot = Slot(screen);
    // The fade layout may exist before the loader knows it: adopt it rather than build a second one.
    if (screen == EuMenuScreen::kBlackgroundUI && !slot && ShiftUiWithBackground::instance)
        slot = &ShiftUiWithBackground::instance->gameObject();
    const bool fresh = !slot;
    Open(slot, RowOf(screen));
    if (fresh && screen == EuMenuScreen::kDailyTaskWakeUI)
        slot->transform().SetPosition({kDailyTaskBadgeX, kDailyTaskBadgeY, kDailyTaskBadgeDepth});
    AfterOpen(screen);
}

void DynamicLoadUI::AfterOpen(EuMenuScreen screen) {
    if (const int cur = kCurrentOnOpen[static_cast<size_t>(screen)]; cur != kNoCurrent)
        euCurShowOffTimeUI = static_cast<EuEnableUI>(cur);
    if (screen == EuMenuScreen::kDailyTaskUI) Inactive(EuMenuScreen::kDailyTaskWakeUI);
    if (screen == EuMenuScreen::kOfferTimeUI || screen == EuMenuScreen::kLevelOfferTimeUI)
        bShowOffertimeUI = true;
    if (screen == EuMenuScreen::kVideoRewardUI) bShowVideoADUI = true;
}

void DynamicLoadUI::Inactive(EuMenuScreen screen) {
    Close(Slot(screen), RowOf(screen));
    AfterClose(screen);
}

void DynamicLoadUI::AfterClose(EuMenuScreen screen) {
    if (screen == EuMenuScreen::kMainUI || screen == EuMenuScreen::kDailyTaskUI)
        Inactive(EuMenuScreen::kDailyTaskWakeUI);
    if (screen == EuMenuScreen::kOfferTimeUI || screen == EuMenuScreen::kLevelOfferTimeUI)
        bShowOffertimeUI = false;
    if (screen == EuMenuScreen::kVideoRewardUI) bShowVideoADUI = false;
}

void DynamicLoadUI::DestroyScreen(EuMenuScreen screen) {
    DestroyIn(Slot(screen), RowOf(screen).close != EuClosePolicy::DestroyKeepAssets);
}
