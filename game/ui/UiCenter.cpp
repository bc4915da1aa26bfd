/*
 * Runs the settings dialog, with its key and gamepad panels, and the credits dialog that opens
 * over it. Controls write straight into CFileData or the control settings and update their flag or
 * label at once; the slider's value is read back from the bar and saved only when the dialog
 * closes. The panels are child objects, and whether one is active decides which buttons answer and
 * which branch Update takes. An action waiting for a new key or pad button is held as an index,
 * with -1 for none. Closing hands control back to UIFirstPage.
 */
#include "ui/UiCenter.hpp"
#include "ui/MenuSound.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GuiScale.hpp"
#include "engine/input/Input.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/ClickButton.hpp"
#include "ui/MenuNav.hpp"
#include "ui/UIFirstPage.hpp"
#include "ui/UI_Sign.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {
CFileData& File() {
    return game::Services().fileData;
}
constexpr std::array<std::pair<const char*, int>, 9> kButtons{{
    {"cancel", UI_Sign::CENTER_UI_CANCEL},
    {"gravity", UI_Sign::CENTER_UI_GRAVITY},
    {"manual", UI_Sign::CENTER_UI_MANUAL},
    {"music", UI_Sign::CENTER_UI_MUSIC},
    {"sound", UI_Sign::CENTER_UI_SOUND},
    {"sensitive", UI_Sign::CENTER_UI_SENSITIVE},
    {"credit", UI_Sign::CENTER_UI_CREDIT},
    {"notify", UI_Sign::CENTER_UI_NOTIFY},
    {"username", UI_Sign::CENTER_UI_USERNAME},
}};
// Reads the texture held by a child of "textures" in the layout, so both looks of a button can be
// swapped by name later. The child must carry a GUITexture.
std::string TextureOf(const UI_Logic& s, const char* name) {
    return s.FindObject(std::string("textures/") + name).GetComponent<eng::GUITexture>()->texture();
}
} // namespace

UiCenter::UiCenter() {}

void UiCenter::Awake() {
    instance = this;
    if (DynamicLoadUI* l = menu_nav::Loader()) {
        // Switching the credits on and straight off again leaves them hidden when the settings
        // appear.
        l->ActiveCreditsUI();
        l->InactiveCreditsUI();
    }
}

void UiCenter::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UiCenter::findTransform() {
    for (const auto& [name, sign] : kButtons)
        MakeButton(std::string("objCurOpUiParnet/") + name, sign);
    MakeButton("objCurOpUiParnet/keys", kSignKeys);
    MakeButton("objCurOpUiParnet/holdPush", kSignHoldPush);
    MakeButton("objKeysPanel/keysDone", kSignKeysDone);
    // The identifier carries the action's index: the button for action 2 gets kSignKeyAction + 2,
    // and ClickKeys subtracts the base again. KEY_NAMES must therefore stay in the order of
    // EuControlAction.
    for (int a = 0; a < ControlSettings::ACTION_COUNT; ++a)
        MakeButton(std::string("objKeysPanel/") + ControlSettings::KEY_NAMES[static_cast<size_t>(a)],
                   kSignKeyAction + a);
    MakeButton("objCurOpUiParnet/pad", kSignPad);
    MakeButton("objPadPanel/padDone", kSignPadDone);
    // The same scheme for the pad, with its own base; the two ranges must not overlap, or
    // ClickKeys would take the pad's presses.
    for (int a = 0; a < ControlSettings::PAD_ACTION_COUNT; ++a)
        MakeButton(std::string("objPadPanel/") + ControlSettings::PAD_NAMES[static_cast<size_t>(a)],
                   kSignPadAction + a);
    m_padPanel = &FindObject("objPadPanel");
    m_holdPushFlag = &FindObject("objHoldPushFlag");
    m_keysPanel = &FindObject("objKeysPanel");
    textUserName = FindObject("textUserName").GetComponent<eng::GUIText>();
    objSensitiveBar = FindObject("objSensitiveBar").GetComponent<eng::GUITexture>();
    objSensitive = &FindObject("objSensitive");
    objSoundFlag = &FindObject("objSoundFlag");
    objMusicFlag = &FindObject("objMusicFlag");
    objNotifyFlag = &FindObject("objNotifyFlag");
    m_gravity = FindObject("objCurOpUiParnet/gravity").GetComponent<eng::GUITexture>();
    m_manual = FindObject("objCurOpUiParnet/manual").GetComponent<eng::GUITexture>();
    textureGravitySelect = TextureOf(*this, "textureGravitySelect");
    textureGravityNoSelect = TextureOf(*this, "textureGravityNoSelect");
    textureManualSelect = TextureOf(*this, "textureManualSelect");
    textureManualNoSelect = TextureOf(*this, "textureManualNoSelect");
    vtSensitivePos = objSensitive->transform().position();
    // Kept as the template for the bar: SetSlider copies it and changes only the width.
    rectSensitiveBar = objSensitiveBar->pixelRect();
    // Taken as a screen rectangle because pointer positions are compared with it; the bar's own
    // pixelRect is in units before the GUI scale.
    const eng::Rect back =
        FindObject("objSensitiveBackground").GetComponent<eng::GUITexture>()->GetScreenRect();
    fBackgroundWidth = back.width;
    fBackgroundLeft = back.x;
}

void UiCenter::Start() {
    UI_Logic::Start();
    // The saved settings and the controls have to be loaded before InitData copies them to the
    // flags, labels and slider.
    File().EnsureLoaded();
    game::Services().controls.Load();
    InitData();
    textUserName->SetText(File().strUsername);
}

void UiCenter::SetControl() {
    m_gravity->SetTexture(File().bGravity ? textureGravitySelect : textureGravityNoSelect);
    m_manual->SetTexture(File().bGravity ? textureManualNoSelect : textureManualSelect);
}

// The filled part is `filledWidth` screen pixels long; the knob sits at its end.
void UiCenter::SetSlider(float filledWidth) {
    // Pointer positions beyond either end are pulled back here, so callers may pass any length.
    // With a background 200 wide starting at 100, a scale of 2 and an 800 wide screen, a length of
    // 50 stores a bar width of 25 and, away from the full end, puts the knob at 150 / 800 =
    // 0.1875.
    filledWidth = std::clamp(filledWidth, 0.0f, fBackgroundWidth);
    const float scale = eng::GuiScale::factor();
    eng::Rect r = rectSensitiveBar;
    r.width = scale > 0.0f ? filledWidth / scale : filledWidth;
    objSensitiveBar->SetPixelRect(r);
    float x = (filledWidth + fBackgroundLeft) / static_cast<float>(eng::Screen::width());
    // Near the full end the knob is drawn back a little from the end of the bar. Only the knob
    // moves, so SliderValue is unaffected.
    if (fBackgroundWidth - filledWidth < kNearFull) x -= kKnobInset;
    const eng::Vector3 p = objSensitive->transform().position();
    objSensitive->transform().SetPosition({x, p.y, p.z});
}

// The inverse of SetSlider: a stored width of 25 at scale 2 is 50 pixels, and 50 of 200 gives
// 0.25. With no background width the saved value is returned, which avoids a division by zero.
float UiCenter::SliderValue() const {
    const float scale = eng::GuiScale::factor();
    const float filled = objSensitiveBar->pixelRect().width * (scale > 0.0f ? scale : 1.0f);
    return fBackgroundWidth > 0.0f ? std::clamp(filled / fBackgroundWidth, 0.0f, 1.0f) : File().sens_width;
}

// Brings every control in line with the stored settings. It runs at Start and again in the first
// free Update after the dialog was closed.
void UiCenter::InitData() {
    SetControl();
    objSoundFlag->SetActive(File().bSound);
    objMusicFlag->SetActive(File().bMusic);
    objNotifyFlag->SetActive(File().bNotify);
    m_holdPushFlag->SetActive(game::Services().controls.bHoldPush);
    ShowKeys();
    SetSlider(File().sens_width * fBackgroundWidth);
}

void UiCenter::Update() {
    // The order matters: a child dialog stops everything, an open panel takes the back key for
    // itself, and only then can that key close the settings.
    if (bDisplayChildUI) return;
    if (KeysPanelOpen()) return UpdateKeysPanel();
    if (PadPanelOpen()) return UpdatePadPanel();
    if (bRefresh) {
        InitData();
        bRefresh = false;
    }
    if (InputAndroidEscape()) OnClickBtnCancel();
}

void UiCenter::ChangeSencitive() {
    // A negative position leaves the slider alone. One on the screen but left of the bar gives a
    // negative length, which SetSlider turns into 0.
    float x = -1.0f;
    if (ClickButton::g_euInputPath == ClickButton::InputPath::Touch) {
        if (eng::Input::touchCount() == 0) return;
        x = eng::Input::GetTouch(0).position.x;
    } else {
        x = eng::Input::mousePosition().x;
    }
    if (x < 0.0f) return;
    SetSlider(x - fBackgroundLeft);
}

bool UiCenter::commonTouchButton(BaseButton& b) {
    // Below, the two sides must agree: with a panel open only PanelSign buttons pass, and with
    // none open those are refused. The buttons that open a panel count as ordinary ones.
    if (bDisplayChildUI) return false;
    // While a keys panel is open only its own buttons answer.
    if ((KeysPanelOpen() || PadPanelOpen()) != PanelSign(b.m_iSign)) return false;
    switch (b.m_iSign) {
    case UI_Sign::CENTER_UI_SENSITIVE:
        ChangeSencitive();
        return false; // follows the finger, never pressed
    case UI_Sign::CENTER_UI_GRAVITY:
    case UI_Sign::CENTER_UI_MANUAL:
        // The choice is made on touch, so the later click finds no case in commonClickButton and
        // only plays its sound.
        File().bGravity = b.m_iSign == UI_Sign::CENTER_UI_GRAVITY;
        SetControl();
        return true;
    default:
        return true;
    }
}

void UiCenter::commonClickButton(BaseButton& b) {
    menu_sound::Button();
    // The panel handlers report whether the identifier was theirs; only the rest reach the switch.
    if (ClickKeys(b.m_iSign) || ClickPad(b.m_iSign)) return;
    switch (b.m_iSign) {
    case UI_Sign::CENTER_UI_CANCEL:
        return OnClickBtnCancel();
    case UI_Sign::CENTER_UI_MUSIC:
        File().bMusic = !File().bMusic;
        objMusicFlag->SetActive(File().bMusic);
        // Tests the value after the toggle, so the menu music follows the new setting at once.
        File().bMusic ? menu_sound::Play(EuAudioType::enum_type_background_ui)
                      : menu_sound::Stop(EuAudioType::enum_type_background_ui);
        return;
    case UI_Sign::CENTER_UI_SOUND:
        File().bSound = !File().bSound;
        objSoundFlag->SetActive(File().bSound);
        return;
    case UI_Sign::CENTER_UI_NOTIFY:
        // Only the setting changes here. The notifications are planned or cancelled when the
        // dialog closes, so repeated toggling has no effect on them.
        File().bNotify = !File().bNotify;
        objNotifyFlag->SetActive(File().bNotify);
        return;
    case UI_Sign::CENTER_UI_CREDIT:
        bDisplayChildUI = true;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->ActiveCreditsUI();
        return;
    case UI_Sign::CENTER_UI_USERNAME:
        File().RandomUserName();
        textUserName->SetText(File().strUsername);
        return;
    default:
        return;
    }
}

void UiCenter::OnClickBtnCancel() {
    // The slider lives only in the bar until now, so it is measured here and passed to the save.
    File().SaveGameSet(SliderValue());
    if (!File().bNotify && File().bFlurryCloseNotify) {
        game::Services().platform.flurryEvent_CloseNotification();
        File().SetFlurryCloseNofity();
    }
    if (UIFirstPage::instance) {
        // Called after the toggles are final, as it reads bNotify. The flag below is cleared
        // directly and not through OnChildClosed, so the page's badge is not refreshed on this
        // path.
        UIFirstPage::instance->SetNotification();
        UIFirstPage::instance->bDisplayChildUI = false;
    }
    // Stays set while the dialog is hidden, so the next time it opens Update rebuilds the controls
    // from the stored settings.
    bRefresh = true;
    if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveCenterUI();
}

bool UiCenter::KeysPanelOpen() const {
    return m_keysPanel && m_keysPanel->activeSelf();
}

bool UiCenter::PadPanelOpen() const {
    return m_padPanel && m_padPanel->activeSelf();
}

// The buttons inside the two panels (not the ones that open them).
bool UiCenter::PanelSign(int s) const {
    // Both ranges exclude their upper end: with a base of b and 3 actions, b to b + 2 belong to
    // the panel and b + 3 does not.
    const bool keys =
        s == kSignKeysDone || (s >= kSignKeyAction && s < kSignKeyAction + ControlSettings::ACTION_COUNT);
    const bool pad =
        s == kSignPadDone || (s >= kSignPadAction && s < kSignPadAction + ControlSettings::PAD_ACTION_COUNT);
    return keys || pad;
}

// Each action's button reads "Push: W"; the one waiting for its key says so.
void UiCenter::ShowKeys() {
    const ControlSettings& c = game::Services().controls;
    // A waiting action takes every key, Enter and Space (and the pad's A) too.
    m_bKeyboardFocus = m_iWaitingAction < 0 && m_iWaitingPad < 0;
    for (int a = 0; a < ControlSettings::PAD_ACTION_COUNT; ++a) {
        const size_t i = static_cast<size_t>(a);
        eng::Transform* label =
            m_padPanel->transform().Find(std::string(ControlSettings::PAD_NAMES[i]) + "/label");
        // A layout may leave out a label; that button then works without text.
        if (!label) continue;
        const std::string button = a == m_iWaitingPad
                                       ? "press a button"
                                       : ControlSettings::KeyName(c.PadOf(static_cast<EuPadAction>(a)));
        label->gameObject().GetComponent<eng::GUIText>()->SetText(
            std::string(ControlSettings::PAD_ACTION_NAMES[i]) + ": " + button);
    }
    for (int a = 0; a < ControlSettings::ACTION_COUNT; ++a) {
        const size_t i = static_cast<size_t>(a);
        eng::Transform* label =
            m_keysPanel->transform().Find(std::string(ControlSettings::KEY_NAMES[i]) + "/label");
        if (!label) continue;
        const std::string key = a == m_iWaitingAction
                                    ? "press a key"
                                    : ControlSettings::KeyName(c.KeyOf(static_cast<EuControlAction>(a)));
        label->gameObject().GetComponent<eng::GUIText>()->SetText(
            std::string(ControlSettings::ACTION_NAMES[i]) + ": " + key);
    }
}

// The keys panel: a key pressed while an action waits becomes its key; the back key cancels the wait,
// or closes the panel when nothing waits.
void UiCenter::UpdateKeysPanel() {
    if (m_iWaitingAction >= 0) {
        for (size_t k = 1; k < eng::kKeyCodeCount; ++k) {
            const auto key = static_cast<eng::KeyCode>(k);
            if (key == eng::KeyCode::Escape || !eng::Input::GetKeyDown(key)) continue;
            // A refused key leaves the action waiting, so the player can try another. The break
            // means that only the first key found down is tried in a frame.
            if (game::Services().controls.Rebind(static_cast<EuControlAction>(m_iWaitingAction), key)) {
                m_iWaitingAction = -1;
                ShowKeys();
            }
            break;
        }
    }
    if (!InputAndroidEscape()) return;
    if (m_iWaitingAction >= 0)
        m_iWaitingAction = -1;
    else
        m_keysPanel->SetActive(false);
    // Needed after a cancelled wait to replace "press a key" with the old binding and give the
    // keyboard focus back.
    ShowKeys();
}

// The gamepad panel: a pad button pressed while an action waits becomes its button (B, the back key,
// cancels the wait, or closes the panel when nothing waits).
void UiCenter::UpdatePadPanel() {
    if (m_iWaitingPad >= 0) {
        // Walks the enum from PadA to PadRightTrigger, so every button that may be bound must lie
        // between these two.
        for (size_t k = eng::KeyIndex(eng::KeyCode::PadA); k <= eng::KeyIndex(eng::KeyCode::PadRightTrigger);
             ++k) {
            const auto button = static_cast<eng::KeyCode>(k);
            if (!eng::Input::GetKeyDown(button) || !ControlSettings::PadBindable(button)) continue;
            // PadBindable has already filtered the button, so the wait ends here whatever
            // RebindPad does, unlike the keys panel, which waits on after a refusal.
            game::Services().controls.RebindPad(static_cast<EuPadAction>(m_iWaitingPad), button);
            m_iWaitingPad = -1;
            ShowKeys();
            break;
        }
    }
    if (!InputAndroidEscape()) return;
    if (m_iWaitingPad >= 0)
        m_iWaitingPad = -1;
    else
        m_padPanel->SetActive(false);
    ShowKeys();
}

bool UiCenter::ClickPad(int sign) {
    if (sign == kSignPad) {
        // Dropping any wait on opening and on closing keeps a reopened panel from taking the next
        // button as a binding.
        m_iWaitingPad = -1;
        m_padPanel->SetActive(true);
    } else if (sign == kSignPadDone) {
        m_iWaitingPad = -1;
        m_padPanel->SetActive(false);
    } else if (sign >= kSignPadAction && sign < kSignPadAction + ControlSettings::PAD_ACTION_COUNT) {
        m_iWaitingPad = sign - kSignPadAction;
    } else {
        return false;
    }
    ShowKeys();
    return true;
}

bool UiCenter::ClickKeys(int sign) {
    if (sign == kSignKeys) {
        m_iWaitingAction = -1;
        m_keysPanel->SetActive(true);
        ShowKeys();
    } else if (sign == kSignKeysDone) {
        m_iWaitingAction = -1;
        m_keysPanel->SetActive(false);
    } else if (sign == kSignHoldPush) {
        ControlSettings& c = game::Services().controls;
        c.SetHoldPush(!c.bHoldPush);
        m_holdPushFlag->SetActive(c.bHoldPush);
    } else if (sign >= kSignKeyAction && sign < kSignKeyAction + ControlSettings::ACTION_COUNT) {
        // Choosing another action while one waits just moves the wait, and ShowKeys restores the
        // first one's label.
        m_iWaitingAction = sign - kSignKeyAction;
        ShowKeys();
    } else {
        return false;
    }
    return true;
}

void CreditUI::findTransform() {
    MakeButton("oCancel", UI_Sign::CREDIT_UI_CANCEL);
}

void CreditUI::Update() {
    // The key is marked as taken for this frame, so the settings underneath cannot close on the
    // same release once their flag is cleared.
    if (InputAndroidEscape()) OnDealCancel();
}

void CreditUI::commonClickButton(BaseButton& b) {
    menu_sound::Button();
    if (b.m_iSign == UI_Sign::CREDIT_UI_CANCEL) OnDealCancel();
}

void CreditUI::OnDealCancel() {
    // Without this the settings would stay locked after the credits disappear, since their Update
    // and touch handler both stop on the flag.
    if (UiCenter::instance) UiCenter::instance->bDisplayChildUI = false;
    gameObject().SetActive(false);
}
