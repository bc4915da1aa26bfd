/*
 * Moves the menu camera from its scene pose to a stall and then hands over to the main menu, or
 * opens a requested screen directly. Awake stores the starting pose; Start goes to RestoreScreen
 * when bActive is set. Otherwise Update idles until bEndPlayAnimation turns false, starts the
 * flight on that frame and interpolates until time runs out or bJumpLookStable skips it. EndFlight
 * then passes control by name to EnableMainUI through ShiftUI.
 */
#include "ui/EnterStableOfCamera.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "services/GameServices.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/HorseSelectUI.hpp"
#include "ui/IStableView.hpp"
#include "ui/MenuNav.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/UIFirstPage.hpp"
#include "ui/UiMain.hpp"
#include "ui/UiTitleAnimation.hpp"
#include "ui/UpdateHorse.hpp"

#include <algorithm>
#include <cmath>

void EnterStableOfCamera::ResetClassState() {
    instance.reset();
    bEndPlayAnimation = true;
    bJumpLookStable = false;
    bActive = false;
    g_euActiveCurUi = enum_ui_main;
}

EnterStableOfCamera::EnterStableOfCamera() {
    // The name must match the string EndFlight gives to ShiftUI.
    RegisterMethod("EnableMainUI", [this] { EnableMainUI(); });
}

void EnterStableOfCamera::Awake() {
    instance = this;
    vtCameraOriPos = transform().position();
    vtCamearOriEulerAngle = transform().localEulerAngles();
    // Relies on Awake coming before Start, where RestoreScreen clears bActive.
    if (!bActive) UiTitleAnimation::bPlayShowAnimation = true;
}

void EnterStableOfCamera::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void EnterStableOfCamera::Start() {
    UI_Logic::Start();
    if (eng::Screen::width() < kNarrowScreen && objLeaves) {
        eng::GameObject::Destroy(objLeaves.get());
        objLeaves.reset();
    }
    if (bActive) RestoreScreen();
}

// Entered from a race: the stable camera stands at the chosen horse and the asked-for screen opens at
// once, with no title and no flight.
void EnterStableOfCamera::RestoreScreen() {
    // Cleared first so that the request is used once, even when no loader is found.
    bActive = false;
    UIFirstPage::bWaitLoadEnd = false;
    DynamicLoadUI* l = menu_nav::Loader();
    if (!l) return;
    UiMain::InitStable();
    switch (g_euActiveCurUi) {
    case enum_ui_level:
        ChooseLevel::bRefreshSmallLevel = true;
        l->ActiveLevelUI();
        break;
    case enum_ui_level_info:
        ChooseLevel::ReSetCurPage();
        l->ActiveLevelInfoUI();
        break;
    case enum_ui_horse_select:
        HorseSelectUI::bShow = true;
        l->ActiveHorseSelectUI();
        break;
    case enum_ui_update_horse:
        UpdateHorse::bShow = true;
        l->ActiveUpdateHorseUI();
        break;
    // Screens without a case, such as enum_ui_dailytask, fall back to the main menu.
    default:
        UiMain::bRefreshData = true;
        l->ActiveMainUI();
        break;
    }
    g_euActiveCurUi = enum_ui_main;
}

void EnterStableOfCamera::ShowUnownedStalls(bool show) {
    if (!IStableView::instance) return;
    const int owned = game::Services().fileData.horseCount;
    // Owned horses fill the stalls from 0, so with two owned this starts at stall 2. A negative
    // count is treated as none.
    for (int k = std::max(owned, 0); k < ShiftHorseOp::STALL_COUNT; ++k)
        IStableView::instance->ShowStallHorse(k, show);
}

void EnterStableOfCamera::BeginFlight() {
    m_bFlightStarted = true;
    m_fFlightStart = eng::Time::time();
    // The clamp keeps the saved index inside 0 to 5 before it indexes kStallZ. Stalls 0 to 3 use
    // the left side, 4 and 5 the right.
    const int stall = std::clamp(game::Services().fileData.iLastSelectHorseIndex, 0, 5);
    const bool right = stall > 3;
    m_vtTo = {right ? ShiftHorseOp::RightSideX : ShiftHorseOp::LeftSideX, ShiftHorseOp::CAMERA_Y,
              ShiftHorseOp::kStallZ[static_cast<size_t>(stall)]};
    m_vtToAngles = {ShiftHorseOp::CAMERA_PITCH,
                    right ? ShiftHorseOp::RightSideYaw : ShiftHorseOp::LeftSideYaw, 0.0f};
    if (DynamicLoadUI* l = menu_nav::Loader()) l->ActiveJumpLookAtStable();
    ShowUnownedStalls(false);
}

void EnterStableOfCamera::Update() {
    if (bEndPlayAnimation) return;
    if (!m_bFlightStarted) BeginFlight();
    const float t = std::min((eng::Time::time() - m_fFlightStart) / kFlightTime, 1.0f);
    // A quarter of the way through, at 0.75 s, t is 0.25 and s about 0.156; at half time both are
    // 0.5.
    const float s = t * t * (3.0f - 2.0f * t); // eased in and out
    transform().SetPosition(vtCameraOriPos + (m_vtTo - vtCameraOriPos) * s);
    eng::Vector3 from = vtCamearOriEulerAngle;
    // Turn the short way round.
    float dyaw = std::fmod(m_vtToAngles.y - from.y + 540.0f, 360.0f) - 180.0f;
    // From yaw 350 to 10, dyaw is fmod(200, 360) - 180 = 20, not -340. The yaw then runs up to
    // 370, and EndFlight sets the plain target angle.
    transform().SetLocalEulerAngles({from.x + (m_vtToAngles.x - from.x) * s, from.y + dyaw * s, 0.0f});
    if (t < 1.0f && !bJumpLookStable) return;
    EndFlight();
}

void EnterStableOfCamera::EndFlight() {
    bJumpLookStable = false;
    m_bFlightStarted = false;
    // A skip can arrive midway, so the camera is put on the target instead of trusting the last
    // interpolated pose.
    transform().SetPosition(m_vtTo);
    transform().SetLocalEulerAngles(m_vtToAngles);
    if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveJumpLookAtStable();
    ShiftUI("EnableMainUI");
    bEndPlayAnimation = true;
}

void EnterStableOfCamera::EnableMainUI() {
    UIFirstPage::bPlayStartAnim = false;
    // Cleared again, since a skip set after EndFlight would end the next flight on its first
    // frame.
    bJumpLookStable = false;
    UiMain::bResetDataOfCameraAndDoor = true;
    UiMain::bRefreshData = true;
    if (DynamicLoadUI* l = menu_nav::Loader()) l->ActiveMainUI();
    // Brings back the horses BeginFlight hid.
    ShowUnownedStalls(true);
}
