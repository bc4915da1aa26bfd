/*
 * Drives the race tutorial as a small state machine over euActiveUI. ActiveCurUI shows the current
 * step, raises its flag for the race controls and pauses the race; DisableCurUI takes the step
 * down, chooses the next one and lets the race run on. Calls must alternate, which bActiveUI
 * enforces: it is true while no step is on screen and false while one is. A table gives each step
 * its overlay, flag and ring target, and a second one its hint text.
 */
#include "ui/CTutorialBaseOperation.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/input/Input.hpp"
#include "progress/ControlSettings.hpp"
#include "services/GameServices.hpp"
#include "ui/GamingScenceUIMgr.hpp"

#include <array>

namespace {

using Step = EuCurActiveUI;
using Flag = bool CTutorialBaseOperation::*;

struct StepRow {
    Step step;
    EuRaceOverlay chapter;
    Flag flag;              // raised while the step is on screen (read by the race controls)
    const char* ringTarget; // race control under the pointer ring, or none
    bool remark;            // shows its explanation under the ring
};

// Steering choice, then push, jump (x3), turn, presentation; the booster step stands alone.
constexpr std::array<StepRow, 7> kSteps{{
    {Step::enum_cur_active_ui_push, EuRaceOverlay::kPushChapterUI, nullptr, "UigamingOp/push", true},
    {Step::enum_cur_active_ui_rotate, EuRaceOverlay::kRotateManualChapterUI,
     &CTutorialBaseOperation::bRotateTutorial, "UigamingOp/left", true},
    {Step::enum_cur_active_gravity_rotate, EuRaceOverlay::kRotateGravityChapterUI,
     &CTutorialBaseOperation::bRotateTutorial, nullptr, true},
    {Step::enum_cur_active_ui_jump, EuRaceOverlay::kJumpChapterUI,
     &CTutorialBaseOperation::bTouchJumpTutorial, nullptr, true},
    {Step::enum_cur_active_ui_control_select, EuRaceOverlay::kControlSelectChapterUI, nullptr, nullptr,
     false},
    {Step::enum_cur_active_ui_game_presentation, EuRaceOverlay::kGamePresentationChapterUI,
     &CTutorialBaseOperation::bGamePresentation, nullptr, false},
    {Step::enum_cur_active_ui_use_addspeedtool, EuRaceOverlay::kUseAddSpeedToolChapterUI,
     &CTutorialBaseOperation::bUseAddSpeedToolTutorial, "UigamingOp/addSpeed", true},
}};

// The enum value is used directly as the index, unchecked, so the rows of kSteps must stand in the
// order of EuCurActiveUI's values. A new step needs its row at the matching place.
const StepRow& RowOf(Step s) {
    return kSteps[static_cast<size_t>(s)];
}

// What each step asks, by the device the player used last: "{}" is the player's own key or pad button
// for the step's action (from the settings), when the step has one.
struct Hint {
    Step step;
    const char* keyboard;
    const char* gamepad;
    int key; // EuControlAction, or -1
    int pad; // EuPadAction, or -1
};
// A step without a row, such as the steering choice, gets an empty hint from KeyHint.
constexpr Hint kHints[] = {
    {Step::enum_cur_active_ui_push, "Press {} to push your horse on", "Press {} to push your horse on",
     static_cast<int>(EuControlAction::push), static_cast<int>(EuPadAction::push)},
    {Step::enum_cur_active_ui_rotate, "Hold A or D (or the arrows) to turn your way",
     "Tilt the left stick (or the d-pad) to turn your way", -1, -1},
    {Step::enum_cur_active_gravity_rotate, "Tilt with Q or E to turn your way",
     "Tilt the left stick to turn your way", -1, -1},
    {Step::enum_cur_active_ui_jump, "Press {} to jump", "Press {} to jump",
     static_cast<int>(EuControlAction::jump), static_cast<int>(EuPadAction::jump)},
    {Step::enum_cur_active_ui_use_addspeedtool, "Press 1 to use the speed-up", "Press {} to use the speed-up",
     -1, static_cast<int>(EuPadAction::speed)},
};

// Replaces the first "{}" only. If the bound key's name is "Space", "Press {} to jump" becomes
// "Press Space to jump"; with action -1 the text comes back unchanged. `pad` decides which enum
// the action number is read as, so it must match the column it came from.
std::string Fill(const char* text, int action, bool pad) {
    std::string s = text;
    const size_t at = s.find("{}");
    if (at == std::string::npos || action < 0) return s;
    const ControlSettings& c = game::Services().controls;
    const eng::KeyCode k =
        pad ? c.PadOf(static_cast<EuPadAction>(action)) : c.KeyOf(static_cast<EuControlAction>(action));
    return s.replace(at, 2, ControlSettings::KeyName(k));
}

GamingScenceUIMgr* Mgr() {
    return GamingScenceUIMgr::instance.get();
}

} // namespace

// Every source other than the gamepad gets the keyboard text.
std::string CTutorialBaseOperation::KeyHint(EuCurActiveUI step, eng::KeySource source) {
    const bool pad = source == eng::KeySource::Gamepad;
    for (const Hint& h : kHints)
        if (h.step == step) return pad ? Fill(h.gamepad, h.pad, true) : Fill(h.keyboard, h.key, false);
    return "";
}

CTutorialBaseOperation::CTutorialBaseOperation() {
    m_bTakesFront = false;
    // Invoke finds the routine by this string, so the name must match the one used in DisableCurUI
    // and ShowGamePresentation.
    RegisterMethod("ShowGamePresentation", [this] { ShowGamePresentation(); });
}

void CTutorialBaseOperation::Awake() {
    instance = this;
    game::Race().iJumpTutorialCount = 0;
}

void CTutorialBaseOperation::OnDestroy() {
    // Clears the shared handle only if it still points here, so an instance that woke later keeps
    // its place.
    if (instance.get() == this) instance.reset();
}

void CTutorialBaseOperation::findTransform() {
    oRingParent = &FindObject("RingEffect");
    oTextureRing = &FindObject("RingEffect/textureRing");
    oParticleRing = &FindObject("RingEffect/particleRing");
    oCameraTutorial = &FindObject("RingEffect/cameraTutorial");
    oTxtRemark = &FindObject("RingEffect/textRemark");
}

// The sparkle follows the ring on screen by itself (ChangeParticleCoordinate).
void CTutorialBaseOperation::SetRingPos(const eng::Vector3& pos) {
    if (!oTextureRing) return;
    oTextureRing->SetActive(true);
    // Takes only x and y from the target; the depth is fixed so that the target's own z has no say
    // in the ring's.
    oTextureRing->transform().SetPosition({pos.x, pos.y, RING_DEPTH});
    if (oParticleRing) oParticleRing->SetActive(true);
}

void CTutorialBaseOperation::ShowRemark() {
    // Remembered so that Update can tell when the player changes device.
    m_shownSource = eng::Input::lastKeySource();
    std::string text = KeyHint(euActiveUI, m_shownSource);
    // A push text set from outside replaces the key hint, whichever device is in use.
    if (euActiveUI == Step::enum_cur_active_ui_push && !strPushRemark.empty()) text = strPushRemark;
    if (!RowOf(euActiveUI).remark) text.clear();
    if (auto* t = oTxtRemark ? oTxtRemark->GetComponent<eng::GUIText>() : nullptr) t->SetText(text);
}

// A player who switches between keyboard and gamepad mid-step reads the other device's keys at once.
void CTutorialBaseOperation::Update() {
    // bActiveUI is false while a step is showing, so the text is refreshed only then.
    if (!bActiveUI && eng::Input::lastKeySource() != m_shownSource) ShowRemark();
}

// Shows the step in euActiveUI. Without a manager it returns before changing any state, so the
// call can be made again later.
void CTutorialBaseOperation::ActiveCurUI() {
    if (!bActiveUI) return;
    GamingScenceUIMgr* mgr = Mgr();
    if (!mgr) return;
    bActiveUI = false;
    Init();
    mgr->ActiveTutorialUI();
    const StepRow& row = RowOf(euActiveUI);
    if (row.flag) this->*row.flag = true;
    // Counted when shown, not when done; DisableCurUI compares this number with JUMP_STEPS.
    if (euActiveUI == Step::enum_cur_active_ui_jump) ++game::Race().iJumpTutorialCount;
    mgr->Active(row.chapter);
    if (euActiveUI == Step::enum_cur_active_ui_jump)
        if (eng::GameObject* chapter = mgr->Object(row.chapter))
            if (eng::Transform* flag = chapter->transform().Find("JumpFlag")) oJumpFlag = &flag->gameObject();
    // The ring may still stand where the previous step put it. It is hidden first and comes back
    // through SetRingPos only if this step has a target that is found.
    if (oTextureRing) oTextureRing->SetActive(false);
    if (oParticleRing) oParticleRing->SetActive(false);
    eng::GameObject* controls = mgr->Object(EuRaceOverlay::kGamingUI);
    if (row.ringTarget && controls)
        if (eng::Transform* target = controls->transform().Find(row.ringTarget))
            SetRingPos(target->position());
    ShowRemark();
    // The presentation covers the screen on its own.
    if (euActiveUI == Step::enum_cur_active_ui_game_presentation) mgr->InactiveTutorialUI();
    game::Race().m_euRaceState = EuRaceState::racePause;
}

// Ends the step on screen and picks its successor. With no manager the overlays are left alone,
// but the step still advances and the race still resumes.
void CTutorialBaseOperation::DisableCurUI() {
    if (bActiveUI) return;
    GamingScenceUIMgr* mgr = Mgr();
    bActiveUI = true;
    // The row must be read before the switch below changes euActiveUI, or the flag and overlay of
    // the next step would be cleared instead of this one's.
    const StepRow& row = RowOf(euActiveUI);
    if (row.flag) this->*row.flag = false;
    // The presentation closes itself (EndGamePresentation).
    if (mgr && euActiveUI != Step::enum_cur_active_ui_game_presentation) mgr->Inactive(row.chapter);
    switch (euActiveUI) {
    case Step::enum_cur_active_ui_control_select:
        euActiveUI = Step::enum_cur_active_ui_push;
        break;
    case Step::enum_cur_active_ui_push:
        euActiveUI = Step::enum_cur_active_ui_jump;
        break;
    case Step::enum_cur_active_ui_jump:
        // Below the limit euActiveUI stays on jump, so the next ActiveCurUI shows the jump step
        // again. If JUMP_STEPS is 3, the first two endings repeat it and the third moves on to
        // turning, by tilt or by buttons as the saved setting says.
        if (game::Race().iJumpTutorialCount >= JUMP_STEPS)
            euActiveUI = game::Services().fileData.bGravity ? Step::enum_cur_active_gravity_rotate
                                                            : Step::enum_cur_active_ui_rotate;
        break;
    case Step::enum_cur_active_ui_rotate:
    case Step::enum_cur_active_gravity_rotate:
        euActiveUI = Step::enum_cur_active_ui_game_presentation;
        // The race runs on for this delay before the presentation opens.
        Invoke("ShowGamePresentation", PRESENTATION_DELAY);
        break;
    // Neither step has a successor, so euActiveUI stays as it is.
    case Step::enum_cur_active_ui_game_presentation:
    case Step::enum_cur_active_ui_use_addspeedtool:
        break;
    }
    if (mgr) mgr->InactiveTutorialUI();
    game::Race().m_euRaceState = EuRaceState::racing;
    // Stamped anew at the end of each step, so time measured from it starts after the tutorial's
    // pause.
    game::Race().fStartRacingTime = eng::Time::time();
}

void CTutorialBaseOperation::ShowGamePresentation() {
    // While the race is paused the presentation is put off by another full delay, as often as
    // needed, so it does not open on top of whatever holds the pause.
    if (game::Race().m_euRaceState == EuRaceState::racePause) {
        Invoke("ShowGamePresentation", PRESENTATION_DELAY);
        return;
    }
    ActiveCurUI();
}
