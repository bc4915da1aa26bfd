#pragma once
// The menu scene's screen loader: one object in "StartScence" (and in the screen preview), parent of
// every menu screen. It loads a screen's layout the first time the screen opens, shows and hides it,
// and destroys it on close as its row of kScreens says, so that only the screens in use hold memory.
//
// Use: DynamicLoadUI::instance->ActiveMainUI() / InactiveMainUI(), or Active(EuMenuScreen::kMainUI);
// the object of an open screen is Object(EuMenuScreen::kMainUI) (none when not loaded).
// Switches between main screens go behind the fade (UI_Logic::ShiftUI); this loader only opens and
// closes.
#include "engine/core/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/EuEnableUI.hpp"

#include <array>

enum class EuMenuScreen : int {
    kMainUI,
    kLevelUI,
    kLevelInfoUI,
    kHorseSelectUI,
    kUpdateHorseUI,
    kDailyTaskUI,
    kShopWithDollarUI,
    kShopWithToolUI,
    kOfferTimeUI,
    kLevelOfferTimeUI,
    kTitleUI,
    kCenterUI,
    kCreditsUI,
    kDailyLoginUI,
    kExitUI,
    kFirstWonRewardUI,
    kVideoRewardUI,
    kTutorialEquipUpUI,
    kStepRewardUI,
    kJumpLookAtStable,
    kMoreGameAwakeUI,
    kDailyTaskWakeUI,
    kDailyBonusAwakeUI,
    kDailyBonusNotConnectInternetAwakeUI,
    kBlackgroundUI,
    kCount
};

class DynamicLoadUI : public CommonLoadUI {
public:
    static constexpr int kScreenCount = static_cast<int>(EuMenuScreen::kCount);
    static const std::array<ScreenRow, kScreenCount> kScreens;
    // The screen each open operation records in euCurShowOffTimeUI (kNoCurrent: records nothing).
    static constexpr int kNoCurrent = -1;
    static const std::array<int, kScreenCount> kCurrentOnOpen;
    // Where the daily-task badge stands on the main menu: screen fractions x, y and depth.
    static constexpr float kDailyTaskBadgeX = 0.97f;
    static constexpr float kDailyTaskBadgeY = 0.88f;
    static constexpr float kDailyTaskBadgeDepth = 2.5f;

    static inline eng::Handle<DynamicLoadUI> instance;
    // Shared by the menu screens; they outlive scenes.
    static inline EuEnableUI euShopPriviourUI = enum_ui_main;
    static inline EuEnableUI euCurShowOffTimeUI = enum_ui_firstpage;
    static inline bool bShowOffertimeUI = false;
    static inline bool bShowVideoADUI = false;
    static inline EuEnableUI euBelowVideoAdUI = enum_ui_main;
    static void ResetClassState();

    eng::Handle<eng::GameObject> objMainUI;
    eng::Handle<eng::GameObject> objLevelUI;
    eng::Handle<eng::GameObject> objLevelInfoUI;
    eng::Handle<eng::GameObject> objHorseSelectUI;
    eng::Handle<eng::GameObject> objUpdateHorseUI;
    eng::Handle<eng::GameObject> objDailyTaskUI;
    eng::Handle<eng::GameObject> objShopWithDollarUI;
    eng::Handle<eng::GameObject> objShopWithToolUI;
    eng::Handle<eng::GameObject> objOfferTimeUI;
    eng::Handle<eng::GameObject> objLevelOfferTimeUI;
    eng::Handle<eng::GameObject> objTitleUI;
    eng::Handle<eng::GameObject> objCenterUI;
    eng::Handle<eng::GameObject> objCreditsUI;
    eng::Handle<eng::GameObject> objDailyLoginUI;
    eng::Handle<eng::GameObject> objExitUI;
    eng::Handle<eng::GameObject> objFirstWonRewardUI;
    eng::Handle<eng::GameObject> objVideoADUI;
    eng::Handle<eng::GameObject> objTutorialEquipUpUI;
    eng::Handle<eng::GameObject> objStepRewardUI;
    eng::Handle<eng::GameObject> objJumpLookAtStable;
    eng::Handle<eng::GameObject> objMoregamesFirstAwake;
    eng::Handle<eng::GameObject> objDailyTaskWakeUI;
    eng::Handle<eng::GameObject> objDailyBonusAwakeUI;
    eng::Handle<eng::GameObject> objDailyBonusNotConnectInternet;
    eng::Handle<eng::GameObject> objBlackgroundUI;

    eng::TexturePtr textureLightStar;
    eng::TexturePtr textureGrayStar;
    eng::TexturePtr textureLightVideoAdBtn;
    eng::TexturePtr textureBrayVideoAdBtn;
    static constexpr const char* kLightStar = "Texture/ui_img_xing_xin";
    static constexpr const char* kGrayStar = "Texture/ui_img_xing_xin2";
    static constexpr const char* kLightVideoAdBtn = "Texture/FREE02";
    static constexpr const char* kGrayVideoAdBtn = "Texture/FREE01";

    void Awake() override;
    void OnDestroy() override;

    // Loads if needed and shows the screen (with what its row adds: the recorded current screen, the
    // dialog flags, the badge place).
    void Active(EuMenuScreen screen);
    // Hides it, then destroys it as its row says. Closing a screen that is not open does nothing.
    void Inactive(EuMenuScreen screen);
    void DestroyScreen(EuMenuScreen screen);
    eng::GameObject* Object(EuMenuScreen screen) { return Slot(screen).get(); }

    void ActiveMainUI() { Active(EuMenuScreen::kMainUI); }
    void InactiveMainUI() { Inactive(EuMenuScreen::kMainUI); }
    void ActiveLevelUI() { Active(EuMenuScreen::kLevelUI); }
    void InactiveLevelUI() { Inactive(EuMenuScreen::kLevelUI); }
    void ActiveLevelInfoUI() { Active(EuMenuScreen::kLevelInfoUI); }
    void InactiveLevelInfoUI() { Inactive(EuMenuScreen::kLevelInfoUI); }
    void ActiveHorseSelectUI() { Active(EuMenuScreen::kHorseSelectUI); }
    void InactiveHorseSelectUI() { Inactive(EuMenuScreen::kHorseSelectUI); }
    void ActiveUpdateHorseUI() { Active(EuMenuScreen::kUpdateHorseUI); }
    void InactiveUpdateHorseUI() { Inactive(EuMenuScreen::kUpdateHorseUI); }
    void ActiveDailyTaskUI() { Active(EuMenuScreen::kDailyTaskUI); }
    void InactiveDailyTaskUI() { Inactive(EuMenuScreen::kDailyTaskUI); }
    void ActiveShopWithDollarUI() { Active(EuMenuScreen::kShopWithDollarUI); }
    void InactiveShopWithDollarUI() { Inactive(EuMenuScreen::kShopWithDollarUI); }
    void ActiveShopWithToolUI() { Active(EuMenuScreen::kShopWithToolUI); }
    void InactiveShopWithToolUI() { Inactive(EuMenuScreen::kShopWithToolUI); }
    void ActiveOfferTimeUI() { Active(EuMenuScreen::kOfferTimeUI); }
    void InactiveOfferTimeUI() { Inactive(EuMenuScreen::kOfferTimeUI); }
    void ActiveLevelOfferTimeUI() { Active(EuMenuScreen::kLevelOfferTimeUI); }
    void InactiveLevelOfferTimeUI() { Inactive(EuMenuScreen::kLevelOfferTimeUI); }
    void ActiveTitleUI() { Active(EuMenuScreen::kTitleUI); }
    void InactiveTitleUI() { Inactive(EuMenuScreen::kTitleUI); }
    void ActiveCenterUI() { Active(EuMenuScreen::kCenterUI); }
    void InactiveCenterUI() { Inactive(EuMenuScreen::kCenterUI); }
    void ActiveCreditsUI() { Active(EuMenuScreen::kCreditsUI); }
    void InactiveCreditsUI() { Inactive(EuMenuScreen::kCreditsUI); }
    void ActiveDailyLoginUI() { Active(EuMenuScreen::kDailyLoginUI); }
    void InactiveDailyLoginUI() { Inactive(EuMenuScreen::kDailyLoginUI); }
    void ActiveExitUI() { Active(EuMenuScreen::kExitUI); }
    void InactiveExitUI() { Inactive(EuMenuScreen::kExitUI); }
    void ActiveFirstWonRewardUI() { Active(EuMenuScreen::kFirstWonRewardUI); }
    void InactiveFirstWonRewardUI() { Inactive(EuMenuScreen::kFirstWonRewardUI); }
    void ActiveVideoRewardUI() { Active(EuMenuScreen::kVideoRewardUI); }
    void InactiveVideoRewardUI() { Inactive(EuMenuScreen::kVideoRewardUI); }
    void ActiveTutorialEquipUpUI() { Active(EuMenuScreen::kTutorialEquipUpUI); }
    void InactiveTutorialEquipUpUI() { Inactive(EuMenuScreen::kTutorialEquipUpUI); }
    void ActiveStepRewardUI() { Active(EuMenuScreen::kStepRewardUI); }
    void InactiveStepRewardUI() { Inactive(EuMenuScreen::kStepRewardUI); }
    void ActiveJumpLookAtStable() { Active(EuMenuScreen::kJumpLookAtStable); }
    void InactiveJumpLookAtStable() { Inactive(EuMenuScreen::kJumpLookAtStable); }
    void ActiveMoreGameAwakeUI() { Active(EuMenuScreen::kMoreGameAwakeUI); }
    void InactiveMoreGameAwakeUI() { Inactive(EuMenuScreen::kMoreGameAwakeUI); }
    void ActiveDailyTaskWakeUI() { Active(EuMenuScreen::kDailyTaskWakeUI); }
    void InactiveDailyTaskWakeUI() { Inactive(EuMenuScreen::kDailyTaskWakeUI); }
    void ActiveDailyBonusAwakeUI() { Active(EuMenuScreen::kDailyBonusAwakeUI); }
    void InactiveDailyBonusAwakeUI() { Inactive(EuMenuScreen::kDailyBonusAwakeUI); }
    void ActiveDailyBonusNotConnectInternetAwakeUI() {
        Active(EuMenuScreen::kDailyBonusNotConnectInternetAwakeUI);
    }
    void InactiveDailyBonusNotConnectInternetAwakeUI() {
        Inactive(EuMenuScreen::kDailyBonusNotConnectInternetAwakeUI);
    }
    void ActiveBlackgroundUI() { Active(EuMenuScreen::kBlackgroundUI); }
    void InactiveBlackgroundUI() { Inactive(EuMenuScreen::kBlackgroundUI); }

private:
    eng::Handle<eng::GameObject>& Slot(EuMenuScreen screen);
    void AfterOpen(EuMenuScreen screen);
    void AfterClose(EuMenuScreen screen);
};
