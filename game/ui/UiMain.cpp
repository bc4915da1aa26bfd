/*
 * Runs the main menu drawn over the stable. A click plays its sound and then browses in place (the
 * arrows), opens the offer, or hands a method name to ShiftUI; the constructor registers the
 * methods behind those names, and they swap this menu for another screen. Static flags drive the
 * display: bResetDataOfCameraAndDoor has the stable set up and then raises bRefreshData, which
 * makes UpdateCurData redraw the panel, the arrows and the daily task reminder. The horse being
 * looked at is kept by the ShiftHorseOp singleton, to which InitStable hands the doors, the fade
 * and the camera.
 */
#include "ui/UiMain.hpp"
#include "ui/MenuSound.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "progress/CDailyTask.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/ClickButton.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/MenuNav.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/Stable.hpp"
#include "ui/UIFirstPage.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiTitleAnimation.hpp"
#include "ui/UpdateHorse.hpp"

#include <array>
#include <utility>

namespace {
ShiftHorseOp& Op() {
    return ShiftHorseOp::GetInstance();
}
CFileData& File() {
    return game::Services().fileData;
}

// Null when there is no stable camera object or it carries no camera component; SetLens then
// changes nothing.
eng::Camera* MenuCamera() {
    return EnterStableOfCamera::instance
               ? EnterStableOfCamera::instance->gameObject().GetComponent<eng::Camera>()
               : nullptr;
}
void SetLens(float fov, float nearClip) {
    if (eng::Camera* c = MenuCamera()) {
        c->fieldOfView = fov;
        c->nearClipPlane = nearClip;
    }
}
} // namespace

// The names link a click to its action: each must match, letter for letter, the string that
// commonClickButton, OnClickBtnBack or Start passes on, since the compiler cannot check them.
UiMain::UiMain() {
    RegisterMethod("EnableShopUI", [this] {
        // The menu is hidden only once the shop reports that it opened. On a refusal it stays up;
        // hiding it first could leave the player with no screen.
        if (!menu_nav::OpenToolShop(enum_ui_main)) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveMainUI();
    });
    RegisterMethod("EnableMyHorseUI", [] {
        // The camera data is saved and the horse screen's flags are set before the loader shows
        // that screen, so it finds them in place.
        Op().SaveCameraData();
        UpdateHorse::bShow = true;
        UpdateHorse::emBackUI = enum_ui_main;
        if (DynamicLoadUI* l = menu_nav::Loader()) {
            l->InactiveMainUI();
            l->ActiveUpdateHorseUI();
        }
        Op().ResetOpenDoorFlag();
    });
    RegisterMethod("EnableLevelUI", [] {
        if (DynamicLoadUI* l = menu_nav::Loader()) {
            l->InactiveMainUI();
            l->ActiveLevelUI();
        }
        ChooseLevel::bRefreshSmallLevel = true;
        ChooseLevel::emBackUI = enum_ui_main;
        Op().ResetOpenDoorFlag();
    });
    RegisterMethod("EnableStoreUi", [] {
        if (!menu_nav::OpenCoinShop(enum_ui_main)) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveMainUI();
        Op().ResetOpenDoorFlag();
    });
    RegisterMethod("EnableDailyTaskUI", [] {
        if (!menu_nav::OpenDailyTasks()) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveMainUI();
    });
    RegisterMethod("BackToFirstPage", [this] { BackToFirstPage(); });
    RegisterMethod("ResetOfferRect", [this] {
        // When a delayed call arrives the offer may have ended and SetHorseInformation may have
        // dropped the button, hence the check.
        if (m_offer)
            if (auto* b = m_offer->GetComponent<ClickButton>()) b->ResetRect();
    });
}

void UiMain::findTransform() {
    // The first value is the object's name under objUiOp, the second the sign that the touch and
    // click handlers switch on. A new button needs a row here and a case in commonClickButton,
    // whose default does nothing.
    static constexpr std::array<std::pair<const char*, int>, 9> kButtons{{
        {"shop", UI_Sign::MAIN_UI_SHOP},
        {"myhorse", UI_Sign::MAIN_UI_MYHORSE},
        {"singleplayer", UI_Sign::MAIN_UI_SINGLEPLAYER},
        {"left", UI_Sign::MAIN_UI_LEFT},
        {"right", UI_Sign::MAIN_UI_RIGHT},
        {"store", UI_Sign::MAIN_UI_STORE},
        {"back", UI_Sign::MAIN_UI_BACK},
        {"dailytask", UI_Sign::MAIN_UI_DAILYTASK},
        {"offertime", UI_Sign::MAIN_UI_OFFERTIME},
    }};
    for (const auto& [name, sign] : kButtons)
        MakeButton(std::string("objMainUi/objUiOp/") + name, sign);
    m_left = &FindObject("objMainUi/objUiOp/left");
    m_right = &FindObject("objMainUi/objUiOp/right");
    m_offer = &FindObject("objMainUi/objUiOp/offertime");
    m_offerLight = &FindObject("objMainUi/objUiDisplay/oOfferLight");
    textOfTime = FindObject("objMainUi/objUiDisplay/textOfTime").GetComponent<eng::GUIText>();
    m_panel.Find(*this, "objMainUi/objUiDisplay", kBarShare);
}

void UiMain::Start() {
    UI_Logic::Start();
    // The offer button flies in: its rectangle is taken again while it moves.
    for (float t : {0.6f, 0.8f, 1.0f})
        Invoke("ResetOfferRect", t);
    eng::Input::SetMultiTouchEnabled(false);
    UpdateCurData();
}

// The order matters: the stall browser gets its doors, camera and fade first, and only then is
// asked to place the camera and open the door.
void UiMain::InitStable() {
    if (EnterStableOfCamera::instance && EnterStableOfCamera::instance->objLeaves)
        EnterStableOfCamera::instance->objLeaves->SetActive(false);
    SetLens(kStableFieldOfView, kStableNearClip);
    eng::Transform* cam =
        EnterStableOfCamera::instance ? &EnterStableOfCamera::instance->transform() : nullptr;
    if (Stable::instance) Op().InitData(Stable::instance->Doors(), cam, Stable::instance->transBlackUI.get());
    Op().PlaceCameraAt(ShiftHorseOp::iCurHorseIndex);
    Op().OpenBarDoor();
}

// Works in up to two passes. When a reset is asked for, the first pass only sets up the stable and
// raises bRefreshData; the next call fills in the panel. After a reset, Start's single call
// therefore leaves the panel to Update. With neither flag up it returns at once, so calling it
// every frame costs little.
void UiMain::UpdateCurData() {
    if (bResetDataOfCameraAndDoor) {
        InitStable();
        bRefreshData = true;
        bResetDataOfCameraAndDoor = false;
        return;
    }
    if (!bRefreshData) return;
    bResetData = false;
    SetHorseInformation();
    bRefreshData = false;
    if (DynamicLoadUI* l = menu_nav::Loader()) {
        if (CDailyTask::CheckDailyTaskState(File()))
            l->ActiveDailyTaskWakeUI();
        else
            l->InactiveDailyTaskWakeUI();
    }
    // Each refresh sets this to yes; OnClickBtnBack sets it to no on the way to the first page.
    File().g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_yes;
}

// Shared by UpdateCurData and the arrow clicks. An arrow click calls it right after moving, so the
// stats and the visible arrows change within the same click, without waiting for a refresh flag.
void UiMain::SetHorseInformation() {
    m_panel.Show(Op());
    if (m_left) m_left->SetActive(Op().IsShowLeftBtn());
    if (m_right) m_right->SetActive(Op().IsShowRightBtn());
    if (EnterStableOfCamera::instance && EnterStableOfCamera::instance->objLeaves)
        EnterStableOfCamera::instance->objLeaves->SetActive(false);
    // The offer button lives only while the offer runs.
    if (!File().bShowOfferTime && m_offer) {
        eng::GameObject::Destroy(m_offer.get());
        if (m_offerLight) eng::GameObject::Destroy(m_offerLight.get());
        if (textOfTime) {
            textOfTime->SetText("");
            textOfTime->gameObject().SetActive(false);
        }
        // Emptying the handles makes the removal run once: the next call finds m_offer null and
        // skips it, and Update stops writing the countdown because textOfTime is gone.
        m_offer.reset();
        m_offerLight.reset();
        textOfTime.reset();
    }
}

// The order decides what goes on under the offer dialog: the countdown still runs, but the
// refresh, the camera and the back key wait until the dialog closes.
void UiMain::Update() {
    if (File().bShowOfferTime && textOfTime) {
        textOfTime->SetText(File().CheckOfferTime());
        // The flag is read a second time in case the check just made ended the offer. The refresh
        // raised here then leads through UpdateCurData to SetHorseInformation, which removes the
        // button, its light and its text.
        if (!File().bShowOfferTime) bRefreshData = bResetData = true;
    }
    if (DynamicLoadUI::bShowOffertimeUI) return;
    UpdateCurData();
    Op().UpdateCameraPosAndDoor();
    if (InputAndroidEscape()) OnClickBtnBack();
}

// Returning false refuses the touch. The right arrow has a second condition besides IsRight: with
// 8 horses in all, a GetCurNumOfHorse of 7 lets it through and 8 refuses it.
bool UiMain::commonTouchButton(BaseButton& b) {
    if (ShiftUiWithBackground::g_bLockUI || DynamicLoadUI::bShowOffertimeUI) return false;
    switch (b.m_iSign) {
    case UI_Sign::MAIN_UI_RIGHT:
        return Op().IsRight() && Op().GetCurNumOfHorse() < game::Services().gameData.iTotalHorseCount();
    case UI_Sign::MAIN_UI_LEFT:
        return Op().IsLeft();
    default:
        return true;
    }
}

// Nothing to undo: a touch on this screen changes no state.
void UiMain::commonLeaveButton(BaseButton&) {}

void UiMain::Switch(const char* operation) {
    ShiftUI(operation);
}

void UiMain::commonClickButton(BaseButton& b) {
    menu_sound::Button();
    // The arrows sound twice, the button and then the page turn.
    if (b.m_iSign == UI_Sign::MAIN_UI_LEFT || b.m_iSign == UI_Sign::MAIN_UI_RIGHT) menu_sound::TurnPage();
    switch (b.m_iSign) {
    case UI_Sign::MAIN_UI_SHOP:
        return Switch("EnableShopUI");
    case UI_Sign::MAIN_UI_MYHORSE:
        return Switch("EnableMyHorseUI");
    case UI_Sign::MAIN_UI_SINGLEPLAYER:
        return Switch("EnableLevelUI");
    case UI_Sign::MAIN_UI_LEFT:
        Op().Left();
        return SetHorseInformation();
    case UI_Sign::MAIN_UI_RIGHT:
        Op().Right();
        return SetHorseInformation();
    case UI_Sign::MAIN_UI_STORE:
        return Switch("EnableStoreUi");
    case UI_Sign::MAIN_UI_BACK:
        return OnClickBtnBack();
    case UI_Sign::MAIN_UI_DAILYTASK:
        return Switch("EnableDailyTaskUI");
    case UI_Sign::MAIN_UI_OFFERTIME:
        menu_nav::OpenOffer();
        return;
    default:
        return;
    }
}

// Reached from both the back button and the back key. The change of screen itself is left to
// BackToFirstPage, which ShiftUI is given by name.
void UiMain::OnClickBtnBack() {
    File().g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_no;
    ShiftUI("BackToFirstPage");
    File().bShowDailyBonus = true;
}

// Puts back what InitStable changed: the leaves show again, and the lens goes from a field of view
// of 20 and a near plane of 5 to 35 and 3, at the camera's original position and angles. Without a
// loader it stops there and swaps no screen.
void UiMain::BackToFirstPage() {
    Op().CloseCurDoor();
    Op().SavaSelectHorseIndex();
    if (EnterStableOfCamera::instance) {
        if (EnterStableOfCamera::instance->objLeaves)
            EnterStableOfCamera::instance->objLeaves->SetActive(true);
        SetLens(kTitleFieldOfView, kTitleNearClip);
        EnterStableOfCamera::instance->transform().SetPosition(EnterStableOfCamera::vtCameraOriPos);
        EnterStableOfCamera::instance->transform().SetLocalEulerAngles(
            EnterStableOfCamera::vtCamearOriEulerAngle);
    }
    DynamicLoadUI* l = menu_nav::Loader();
    if (!l) return;
    l->InactiveMainUI();
    // Raised before the title is activated, so the title finds it set as soon as it wakes.
    UiTitleAnimation::bPlayShowAnimation = true;
    l->ActiveTitleUI();
    UIFirstPage::bRefresh = true;
}
