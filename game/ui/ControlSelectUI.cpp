/*
 * Lets the player pick a steering mode and, on confirmation, releases the race to go on. Clicks on
 * the two icons change bGravity and the flag shown beside them, while the ok click runs Confirm,
 * which closes the chapter, saves and updates the shared race state. m_bChosen makes that final:
 * after it, touches are refused and clicks change nothing.
 */
#include "ui/ControlSelectUI.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "common/RaceContext.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

ControlSelectUI::ControlSelectUI() {
    RegisterMethod("ShowPushStep", [] {
        CTutorialBaseOperation* tutorial = CTutorialBaseOperation::instance.get();
        // Checked again when the delayed call runs, because the tutorial may have gone or been
        // completed since Confirm scheduled it.
        if (!tutorial || game::Services().fileData.bCompleteBaseOperationOfTutorial) return;
        tutorial->euActiveUI = EuCurActiveUI::enum_cur_active_ui_push;
        tutorial->ActiveCurUI();
    });
}

void ControlSelectUI::Awake() {
    instance = this;
    // The tutorial object lives on the tutorial frame: build it now, hidden.
    if (GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get()) {
        mgr->ActiveTutorialUI();
        mgr->InactiveTutorialUI();
    }
}

void ControlSelectUI::OnDestroy() {
    // Clears the handle only if it still points here, so a newer copy that registered in Awake
    // keeps its place.
    if (instance.get() == this) instance.reset();
}

void ControlSelectUI::findTransform() {
    MakeButton("gravityIcon", UI_Sign::CONTROL_SELECT_UI_GRAVITY);
    MakeButton("manualIcon", UI_Sign::CONTROL_SELECT_UI_MANUAL);
    MakeButton("ok", UI_Sign::CONTROL_SELECT_UI_OK);
    oGravityFlag = &FindObject("gravityFlag");
    oManualFlag = &FindObject("manualFlag");
}

void ControlSelectUI::Start() {
    UI_Logic::Start();
    // The saved data must be loaded before bGravity is read, or the flags could show a value that
    // was not the stored one.
    game::Services().fileData.EnsureLoaded();
    Mark(game::Services().fileData.bGravity);
}

void ControlSelectUI::Mark(bool gravity) {
    oGravityFlag->SetActive(gravity);
    oManualFlag->SetActive(!gravity);
}

bool ControlSelectUI::commonTouchButton(BaseButton&) {
    return !ShiftUiWithBackground::g_bLockUI && !m_bChosen;
}

void ControlSelectUI::commonClickButton(BaseButton& b) {
    if (CGameScenceAudio* a = CGameScenceAudio::m_oInstance.get())
        a->PlaySound(EuAudioType::enum_type_btn_stone);
    if (m_bChosen) return;
    CFileData& data = game::Services().fileData;
    data.EnsureLoaded();
    switch (b.m_iSign) {
    case UI_Sign::CONTROL_SELECT_UI_GRAVITY:
    case UI_Sign::CONTROL_SELECT_UI_MANUAL:
        // Changes the value in memory only; SaveControlSelect in Confirm is what stores it.
        data.bGravity = b.m_iSign == UI_Sign::CONTROL_SELECT_UI_GRAVITY;
        Mark(data.bGravity);
        break;
    case UI_Sign::CONTROL_SELECT_UI_OK:
        Confirm();
        break;
    default:
        break;
    }
}

void ControlSelectUI::Confirm() {
    // Set before anything else, so a further click during or after the closing cannot confirm
    // twice.
    m_bChosen = true;
    if (GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get()) {
        mgr->InactiveControlSelectChapterUI();
        // The race controls, built now if the race has none yet, show the chosen steering.
        if (!mgr->Object(EuRaceOverlay::kGamingUI)) mgr->ActiveGamingUI();
    } else {
        gameObject().SetActive(false);
    }
    game::Race().bRefreshControl = true;
    game::Race().bCompleteControlSelect = true;
    game::Services().fileData.SaveControlSelect();
    game::Race().m_euRaceState = EuRaceState::raceBefore;
    // The name must match the one registered in the constructor.
    if (!game::Services().fileData.bCompleteBaseOperationOfTutorial) Invoke("ShowPushStep", PUSH_STEP_DELAY);
}
