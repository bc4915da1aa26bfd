/*
 * Handles the choices made while a race is paused: going on, racing again, leaving, the steering
 * mode and its sensitivity. findTransform collects the buttons and marks, Start measures the
 * slider, and InitShow draws the saved settings; later redraws are asked for through the race's
 * bShowText and done by Update. Choices arrive through commonClickButton, while the slider also
 * follows the touch itself. Two things guard the ways out: OnResume acts only in the racePause
 * state, and Restart and Quit raise bLeaving to shut out further input.
 */
#include "ui/UiPause.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUIElement.hpp"
#include "engine/gui/GuiScale.hpp"
#include "engine/input/Input.hpp"
#include "engine/resources/Assets.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/MenuEntryRequest.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Ties an object's name to a sign and to the handle its button goes into. The slot is a pointer to
// a member of UiPause, so one loop in findTransform can fill all the button handles.
struct PauseButton {
    const char* name;
    int sign;
    eng::Handle<ClickButton> UiPause::*slot;
};
// Names must be lower case here, since they are compared with the lowered object name: an object
// called Resume matches "resume", but a row spelled Resume would match nothing.
constexpr PauseButton kButtons[] = {
    {"restart", UI_Sign::PAUSE_UI_RESTART, &UiPause::clickbtnRestart},
    {"resume", UI_Sign::PAUSE_UI_RESUME, &UiPause::clickbtnResume},
    {"quit", UI_Sign::PAUSE_UI_QUIT, &UiPause::clickbtnQuit},
    {"manual", UI_Sign::PAUSE_UI_MANUAL, &UiPause::clickbtnManual},
    {"gravity", UI_Sign::PAUSE_UI_GRAVITY, &UiPause::clickbtnGravity},
    {"sensitive", UI_Sign::PAUSE_UI_SENSITIVE, &UiPause::clickbtnSensitive},
};

// std::tolower is undefined for negative values other than EOF, which a plain char can hold;
// taking each character as unsigned char prevents that.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Breadth first, with the root itself in front: the list grows while it is walked, so children
// added by one step are visited by a later one. The loop goes by index because push_back may move
// the storage and invalidate iterators.
std::vector<eng::GameObject*> Descendants(eng::GameObject& root) {
    std::vector<eng::GameObject*> out{&root};
    for (size_t i = 0; i < out.size(); ++i)
        for (eng::Transform* child : out[i]->transform().children())
            out.push_back(&child->gameObject());
    return out;
}

// Can be null, so callers check it before they play a sound.
CGameScenceAudio* Audio() {
    return CGameScenceAudio::m_oInstance.get();
}

// A level number outside the list counts as not straight, so Restart then goes to the ring scene.
bool LevelIsStraight() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    const auto& levels = game::Services().levelInformation.arrLevel;
    if (n < 0 || n >= static_cast<int>(levels.size())) return false;
    const EuSiteType site = levels[static_cast<size_t>(n)].euSite;
    return site == EuSiteType::enum_sitetype_line || site == EuSiteType::enum_sitetype_lineAI;
}

// Without a touch the result is -1, and commonTouchButton ignores negative values; otherwise the
// clamp in MoveSlider would throw the slider to its left end.
float PointerX() {
    if (ClickButton::g_euInputPath == ClickButton::InputPath::Touch) {
        const auto& touches = eng::Input::touches();
        return touches.empty() ? -1.0f : touches.front().position.x;
    }
    return eng::Input::mousePosition().x;
}

} // namespace

void UiPause::Awake() {
    instance = this;
}

// Cleared only if it still points here, so a late destruction does not wipe out a newer screen
// that has taken the place.
void UiPause::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UiPause::findTransform() {
    objPauseOp = &FindObject("objPauseOp");
    // Buttons are found at any depth below objPauseOp. Should two objects share a name, the later
    // one in breadth-first order keeps the handle.
    for (eng::GameObject* o : Descendants(*objPauseOp))
        for (const PauseButton& b : kButtons)
            if (Lower(o->name()) == b.name) this->*b.slot = &MakeButton(*o, b.sign);
    oManualFlag = &FindObject("oManualFlag");
    oGravityFlag = &FindObject("oGravityFlag");
    oCurSenstiveBar = &FindObject("oCurSenstiveBar");
    oCurSensitivePoint = &FindObject("oCurSensitivePoint");
}

void UiPause::Start() {
    UI_Logic::Start();
    game::Race().m_euRaceState = EuRaceState::racePause;
    if (clickbtnSensitive)
        if (eng::GUIElement* e = clickbtnSensitive->element()) {
            // The slider's background is measured in screen pixels, to compare with the pointer,
            // while the bar's own rectangle below is in unscaled interface units. Both are needed
            // before InitShow places the bar.
            const eng::Rect r = e->GetScreenRect();
            fBackgroundWidth = r.width;
            fBackgroundLeft = r.x;
        }
    if (auto* bar = oCurSenstiveBar->GetComponent<eng::GUIElement>()) rectSensitiveBar = bar->pixelRect();
    vtOriPosSensitivePoint = oCurSensitivePoint->transform().position();
    InitShow();
}

void UiPause::InitShow() {
    game::Services().fileData.EnsureLoaded();
    const bool gravity = game::Services().fileData.bGravity;
    oGravityFlag->SetActive(gravity);
    oManualFlag->SetActive(!gravity);
    // The saved value is a share of the slider's length: for a slider starting at x 100 and 400
    // wide, 0.25 gives a bar of 100, and MoveSlider is called with 200.
    fBarWidth = game::Services().fileData.sens_width * fBackgroundWidth;
    MoveSlider(fBarWidth + fBackgroundLeft);
}

// The filled bar reaches the screen x `x`, kept within the slider so no drag saves a share outside 0..1.
void UiPause::MoveSlider(float x) {
    x = std::clamp(x, fBackgroundLeft, fBackgroundLeft + fBackgroundWidth);
    fBarWidth = x - fBackgroundLeft;
    if (auto* bar = oCurSenstiveBar->GetComponent<eng::GUIElement>()) {
        // Starts from the rectangle measured in Start, so only the width changes however often the
        // slider moves. Screen pixels are turned into interface units by the scale: 100 pixels at
        // a factor of 2 give a width of 50.
        eng::Rect r = rectSensitiveBar;
        r.width = fBarWidth / eng::GuiScale::factor();
        bar->SetPixelRect(r);
    }
    const int width = eng::Screen::width();
    if (width <= 0) return;
    // The point's x is a fraction of the screen width: 200 on a screen 800 wide gives 0.25. Its y
    // and z stay as measured in Start.
    eng::Vector3 p = vtOriPosSensitivePoint;
    p.x = x / static_cast<float>(width);
    oCurSensitivePoint->transform().SetPosition(p);
}

// A steering choice raises bShowText too, so its mark changes here and not in the click. InitShow
// reads the saved values, so the slider also returns to the saved share.
void UiPause::Update() {
    if (game::Race().bShowText) {
        InitShow();
        game::Services().platform.showFeatureView(FeatureViewPosType::MIDDLE);
        game::Race().bShowText = false;
    }
    if (InputAndroidEscape()) OnResume();
}

// A touch on the slider moves it without saving; the click saves it. While the interface is locked
// or the screen is being left, the touch is refused before the slider can move.
bool UiPause::commonTouchButton(BaseButton& b) {
    if (ShiftUiWithBackground::g_bLockUI || bLeaving) return false;
    if (b.m_iSign == UI_Sign::PAUSE_UI_SENSITIVE) {
        const float x = PointerX();
        if (x >= 0.0f) MoveSlider(x);
    }
    return true;
}

void UiPause::commonClickButton(BaseButton& b) {
    if (CGameScenceAudio* a = Audio()) a->PlaySound(EuAudioType::enum_type_btn_stone);
    // Checked here as well as on touch, because a press accepted before leaving could still end in
    // a click afterwards.
    if (bLeaving) return;
    CFileData& data = game::Services().fileData;
    // Loaded before a choice is written into it: a first load would put the saved choice back.
    data.EnsureLoaded();
    switch (b.m_iSign) {
    case UI_Sign::PAUSE_UI_RESUME:
        OnResume();
        break;
    case UI_Sign::PAUSE_UI_RESTART:
        Restart();
        break;
    case UI_Sign::PAUSE_UI_QUIT:
        Quit();
        break;
    case UI_Sign::PAUSE_UI_MANUAL:
    case UI_Sign::PAUSE_UI_GRAVITY:
        // Both steering buttons share this case: gravity stores true, manual false. The choice is
        // written before the save so that the save includes it.
        data.bGravity = b.m_iSign == UI_Sign::PAUSE_UI_GRAVITY;
        game::Race().bShowText = true;
        data.SaveControlSelect();
        break;
    case UI_Sign::PAUSE_UI_SENSITIVE:
        // Saves a share, not pixels: a bar of 100 on a slider of 400 gives 0.25. An unmeasured
        // slider has width 0, and the check avoids dividing by it.
        if (fBackgroundWidth > 0.0f) data.SaveGameSet(fBarWidth / fBackgroundWidth);
        break;
    default:
        break;
    }
}

// Reached from the resume button and the back key. The state check makes a second call, or one
// after Restart or Quit, do nothing.
void UiPause::OnResume() {
    if (bLeaving || game::Race().m_euRaceState != EuRaceState::racePause) return;
    game::Race().m_euRaceState = EuRaceState::racing;
    GamingScenceUIMgr* mgr = GamingScenceUIMgr::instance.get();
    if (mgr) {
        mgr->InactivePauseUI();
        // Shown again only where the race had them: the pause hid them.
        if (mgr->Object(EuRaceOverlay::kGamingUI)) mgr->ActiveGamingUI();
        if (mgr->Object(EuRaceOverlay::kSmallMapUI)) mgr->ActiveSmallMapUI();
    } else {
        // With no manager to hide it, the screen hides itself.
        gameObject().SetActive(false);
    }
    game::Services().platform.hideFeatureView();
    if (CGameScenceAudio* a = Audio()) a->PlaySound(EuAudioType::enum_type_background_game);
    game::Race().fStartRacingTime = eng::Time::time();
}

// bLeaving goes up first and is not lowered again in this class. The raceEnd state set further
// down makes UiPlayerGaming release its controls instead of reading them.
void UiPause::Restart() {
    bLeaving = true;
    MenuEntryRequest::bActive = true;
    eng::Assets::UnloadUnusedAssets();
    gameObject().SetActive(false);
    game::Services().platform.hideFeatureView();
    game::Race().m_euRaceState = EuRaceState::raceEnd;
    // The level index starts at 0 and the reported number at 1: index 4 is sent as 5.
    game::Services().platform.flurryEvent_TodayQuitOrRestartOnPause(game::Services().chooseLevel.m_iLevelNum +
                                                                    1);
    ShiftToNextScence::ShiftTo(LevelIsStraight() ? enum_next_scence_game_linear : enum_next_scence_game_ring);
}

// Leaves as Restart does, but for the menu scene: the request also names the level list as the
// screen to open and asks for the camera and doors to be set up anew.
void UiPause::Quit() {
    bLeaving = true;
    MenuEntryRequest::bResetDataOfCameraAndDoor = true;
    MenuEntryRequest::bActive = true;
    MenuEntryRequest::g_euActiveCurUi = enum_ui_level;
    gameObject().SetActive(false);
    game::Services().platform.hideFeatureView();
    game::Race().m_euRaceState = EuRaceState::raceEnd;
    game::Services().platform.flurryEvent_TodayQuitOrRestartOnPause(game::Services().chooseLevel.m_iLevelNum +
                                                                    1);
    ShiftToNextScence::ShiftTo(enum_next_scence_ui);
}
