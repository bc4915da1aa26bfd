/*
 * Runs the first menu page: its buttons, the badges, the back key and the two local notifications.
 * Three flags hold input back: bWaitLoadEnd until the loading wait ends, bPlayStartAnim after a
 * start press, and bDisplayChildUI while a dialog lies over the page. A press passes
 * commonTouchButton and then commonClickButton, which dispatches on the button's identifier.
 * Delayed steps go through Invoke by name, so the constructor must register each name used.
 * Whatever closes a dialog has to clear bDisplayChildUI, or the page stays deaf.
 */
#include "ui/UIFirstPage.hpp"
#include "ui/MenuSound.hpp"

#include "common/CommonData.hpp"
#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/DailyLoginUI.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/MenuNav.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UIExit.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiTitleAnimation.hpp"

#include <array>
#include <utility>

namespace {
Platform& Host() {
    return game::Services().platform;
}
CFileData& File() {
    return game::Services().fileData;
}
constexpr const char* kTitle = "Trotvale";
} // namespace

// These statics outlive a page object, so a fresh start puts them back by hand; bWaitLoadEnd
// returns to true, which makes the next page refuse input at first.
void UIFirstPage::ResetClassState() {
    instance.reset();
    bWaitLoadEnd = true;
    bPlayStartAnim = false;
    bRefresh = false;
}

UIFirstPage::UIFirstPage() {
    RegisterMethod("ClearWaitLoadEnd", [] { bWaitLoadEnd = false; });
    RegisterMethod("disableFakeLoading", [] {
        Host().disableFakeLoading();
        Host().showFullScreenSmall();
        bWaitLoadEnd = false;
    });
    RegisterMethod("ShowRedFlag", [this] { ShowRedFlag(); });
    RegisterMethod("DlayDealStart", [this] { DlayDealStart(); });
    RegisterMethod("HideNoNetworkNote", [] {
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveDailyBonusNotConnectInternetAwakeUI();
    });
}

void UIFirstPage::Awake() {
    instance = this;
    if (DynamicLoadUI* l = menu_nav::Loader())
        if (eng::GameObject* fade = l->Object(EuMenuScreen::kBlackgroundUI)) objBlackUI = fade;
    // The 5 second call is an upper bound on the wait. Start also schedules disableFakeLoading
    // after lanuchWaitTime, and whichever runs first opens the page to input.
    if (Host().bWaitFakeLoadingOver)
        bWaitLoadEnd = false;
    else
        Invoke("ClearWaitLoadEnd", kWaitLoadMax);
}

void UIFirstPage::OnDestroy() {
    // A newer page may already have put itself in instance, and that entry must survive the old
    // page's end.
    if (instance.get() == this) instance.reset();
}

void UIFirstPage::findTransform() {
    oDlayShowUIParent = &FindObject("oDlayShowUIParent");
    static constexpr std::array<std::pair<const char*, int>, 4> kButtons{{
        {"moregames", UI_Sign::FIRST_UI_MOREGAMES},
        {"dailylogin", UI_Sign::FIRST_UI_DAILYLOGIN},
        {"start", UI_Sign::FIRST_UI_START},
        {"gameset", UI_Sign::FIRST_UI_GAMESET},
    }};
    // The buttons share the parent oDlayShowUIParent, so OnStart can hide them with one call.
    for (const auto& [name, sign] : kButtons)
        MakeButton(std::string("oDlayShowUIParent/") + name, sign);
}

void UIFirstPage::Start() {
    UI_Logic::Start();
    Host().Init();
    if (!Host().bWaitFakeLoadingOver) Invoke("disableFakeLoading", Host().lanuchWaitTime);
    CheckSignData();
    Invoke("ShowRedFlag", kRedFlagDelay);
    File().g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_no;
    SetNotification();
    // CheckSignData above has just refreshed bToClaim. A false result from OpenDailyLogin leaves
    // the page taking input.
    if (File().bShowDailyBonus && FirstPageAnswers::bToClaim && Host().IsConnectNetwork() &&
        Host().canShowDailyBonus()) {
        bDisplayChildUI = menu_nav::OpenDailyLogin();
    }
}

void UIFirstPage::CheckSignData() {
    FirstPageAnswers::AskHost(Host());
}

void UIFirstPage::ShowOrHideNetworkFlag() {
    DynamicLoadUI* l = menu_nav::Loader();
    // Once the more-games button has been clicked, the badge is not shown again from here,
    // whatever the network does.
    if (!l || !File().bFirstAwakeMoreGame || File().bCompleteMoreGameClick) return;
    if (Host().IsConnectNetwork())
        l->ActiveMoreGameAwakeUI();
    else
        l->InactiveMoreGameAwakeUI();
}

void UIFirstPage::ShowRedFlag() {
    DynamicLoadUI* l = menu_nav::Loader();
    if (!l) return;
    ShowOrHideNetworkFlag();
    CheckSignData();
    if (FirstPageAnswers::bToClaim) l->ActiveDailyBonusAwakeUI();
}

void UIFirstPage::OnChildClosed() {
    bDisplayChildUI = false;
    ShowOrHideNetworkFlag();
}

void UIFirstPage::SetNotification() {
    if (!File().bNotify) {
        Host().cancelNotification(2);
        Host().cancelNotification(1);
        return;
    }
    CheckSignData();
    // Notification 1 gets the opposite of bToClaim, false while a bonus waits, so the state is
    // asked again just before.
    Host().setNotification(1, !FirstPageAnswers::bToClaim, 0, kTitle, Platform::notification[1]);
    Host().setNotification(2, false, kSecondNotificationDelayMs, kTitle, Platform::notification[2]);
}

void UIFirstPage::Update() {
    // A refresh requested behind this gate stays pending until it lifts. It runs even under an
    // open dialog, because the child check comes later.
    if (bWaitLoadEnd || bPlayStartAnim) return;
    if (bRefresh) {
        ShowRedFlag();
        bRefresh = false;
    }
    if (bDisplayChildUI) return;
    // Asked after the gates, since a true answer uses up the key for this frame. If the small
    // full-screen view is showing, this press only hides it and a further one opens the exit
    // prompt.
    if (!InputAndroidEscape()) return;
    if (Host().isFullScreenSmallShowing()) {
        Host().hideFullScreenSmall();
        return;
    }
    OpenExitPrompt();
}

void UIFirstPage::OpenExitPrompt() {
    DynamicLoadUI* l = menu_nav::Loader();
    // Without a loader no prompt can appear, so bDisplayChildUI must stay unset: no dialog would
    // be there to clear it.
    if (!l) return;
    if (UIExit::instance) UIExit::instance->SetExitUI();
    l->ActiveExitUI();
    bDisplayChildUI = true;
    Host().showFullScreenSmallExit();
}

bool UIFirstPage::commonTouchButton(BaseButton&) {
    return !Refusing() && !ShiftUiWithBackground::g_bLockUI;
}

void UIFirstPage::commonClickButton(BaseButton& b) {
    menu_sound::Button();
    switch (b.m_iSign) {
    case UI_Sign::FIRST_UI_MOREGAMES:
        return OnMoreGames();
    case UI_Sign::FIRST_UI_DAILYLOGIN:
        return OnDailyLogin();
    case UI_Sign::FIRST_UI_START:
        return OnStart();
    case UI_Sign::FIRST_UI_GAMESET:
        return OnSettings();
    default:
        return;
    }
}

void UIFirstPage::OnMoreGames() {
    if (!File().bCompleteMoreGameClick) {
        File().ClickMoreGame();
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveMoreGameAwakeUI();
    }
    Host().showMoreGames();
}

void UIFirstPage::OnDailyLogin() {
    if (!Host().IsConnectNetwork()) {
        if (DynamicLoadUI* l = menu_nav::Loader()) l->ActiveDailyBonusNotConnectInternetAwakeUI();
        Invoke("HideNoNetworkNote", kNoNetworkNote);
        return;
    }
    if (!Host().canShowDailyBonus()) return;
    CheckSignData();
    bDisplayChildUI = menu_nav::OpenDailyLogin();
}

void UIFirstPage::OnSettings() {
    bDisplayChildUI = true;
    if (DynamicLoadUI* l = menu_nav::Loader()) l->ActiveCenterUI();
}

void UIFirstPage::OnStart() {
    if (DynamicLoadUI* l = menu_nav::Loader()) {
        l->InactiveMoreGameAwakeUI();
        l->InactiveDailyBonusAwakeUI();
        l->InactiveDailyBonusNotConnectInternetAwakeUI();
    }
    if (!File().bCompleteBaseOperationOfTutorial) return StartFirstRace();
    // Blocks further presses while the title animation runs; DlayDealStart switches the page off 1
    // second later.
    bPlayStartAnim = true;
    UiTitleAnimation::bPlayDisappear = true;
    if (oDlayShowUIParent) oDlayShowUIParent->SetActive(false);
    Invoke("DlayDealStart", kStartDelay);
}

void UIFirstPage::StartFirstRace() {
    // Puts the shift flags back to idle, the reverse of what ShiftUI leaves: lock off here,
    // shifting enabled before ShiftTo is called.
    ShiftUiWithBackground::g_bLockUI = false;
    CommonData::euCurScence = EuScence::enum_scence_game;
    gameObject().SetActive(false);
    ShiftUiWithBackground::g_bEnableShift = true;
    ShiftToNextScence::ShiftTo(enum_next_scence_game_ring);
}

void UIFirstPage::DlayDealStart() {
    EnterStableOfCamera::bEndPlayAnimation = false;
    gameObject().SetActive(false);
    if (oDlayShowUIParent) oDlayShowUIParent->SetActive(true); // shown again with the page next time
}
