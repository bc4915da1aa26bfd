#include "ui/UiPlayerGaming.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/store/Prefs.hpp"
#include "horse/CHorse.hpp"
#include "player/CPlayer.hpp"
#include "player/IPlayerControlSource.hpp"
#include "progress/CFileData.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/UI_Sign.hpp"

#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "progress/ControlSettings.hpp"
#include "ui/RacePause.hpp"
#include "ui/RaceTutorialSteps.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using eng::Input;
using eng::KeyCode;

// The player's controller asks the scene's control source for its record; the race controls are that
// source while they exist.
class UiPlayerGaming::Controls : public IPlayerControlSource {
public:
    explicit Controls(UiPlayerGaming& ui) : m_ui(&ui) {}
    void Fill(RacerControls& c, const eng::Transform&, const CHorse&) override {
        if (UiPlayerGaming* ui = m_ui.get()) ui->Fill(c);
    }
    void ReleaseAll() override {
        if (UiPlayerGaming* ui = m_ui.get()) ui->ReleaseAll();
    }

private:
    eng::Handle<UiPlayerGaming> m_ui;
};

namespace {

// One key command: either of two keys; what its press, its holding and its release do.
struct KeyRow {
    KeyCode key, alt;
    void (*down)(UiPlayerGaming&);
    void (*held)(UiPlayerGaming&, bool newPress);
    void (*up)(UiPlayerGaming&);
};

const KeyRow kKeys[] = {
    {KeyCode::W, KeyCode::UpArrow, [](UiPlayerGaming& u) { u.PushButtonDown(); }, nullptr, nullptr},
    {KeyCode::S, KeyCode::DownArrow, [](UiPlayerGaming& u) { u.EasyButtonDown(); }, nullptr,
     [](UiPlayerGaming& u) { u.EasyButtonUp(); }},
    {KeyCode::A, KeyCode::LeftArrow, nullptr,
     [](UiPlayerGaming& u, bool newPress) {
         if (newPress) u.fManualLeftTime = eng::Time::time();
         u.SetPressRate(eng::Time::time() - u.fManualLeftTime);
         u.LeftButtonDown();
     },
     [](UiPlayerGaming& u) { u.LeftButtonUp(); }},
    {KeyCode::D, KeyCode::RightArrow, nullptr,
     [](UiPlayerGaming& u, bool newPress) {
         if (newPress) u.fManualRightTime = eng::Time::time();
         u.SetPressRate(eng::Time::time() - u.fManualRightTime);
         u.RightButtonDown();
     },
     [](UiPlayerGaming& u) { u.RightButtonUp(); }},
    {KeyCode::Space, KeyCode::None, [](UiPlayerGaming& u) { u.StartJump(); }, nullptr, nullptr},
    // The boosters in the order of their column on the screen.
    {KeyCode::Alpha1, KeyCode::None, [](UiPlayerGaming& u) { u.UseBooster(EuBooster::speed); }, nullptr,
     nullptr},
    {KeyCode::Alpha2, KeyCode::None, [](UiPlayerGaming& u) { u.UseBooster(EuBooster::shield); }, nullptr,
     nullptr},
    {KeyCode::Alpha3, KeyCode::None, [](UiPlayerGaming& u) { u.UseBooster(EuBooster::autoJump); }, nullptr,
     nullptr},
};

// Row `index` of kKeys with the player's own key (the settings' remapping of the first five rows).
KeyRow RowFor(size_t index) {
    constexpr EuControlAction kRemappable[] = {EuControlAction::push, EuControlAction::brake,
                                               EuControlAction::left, EuControlAction::right,
                                               EuControlAction::jump};
    KeyRow row = kKeys[index];
    if (index < std::size(kRemappable)) row.key = game::Services().controls.KeyOf(kRemappable[index]);
    return row;
}
enum KeyIndex : size_t { kPushKey = 0, kLeftKey = 2, kRightKey = 3, kJumpKey = 4, kSpeedKey = 5 };

bool KeyDown(const KeyRow& r) {
    return Input::GetKeyDown(r.key) || (r.alt != KeyCode::None && Input::GetKeyDown(r.alt));
}
bool KeyHeld(const KeyRow& r) {
    return Input::GetKey(r.key) || (r.alt != KeyCode::None && Input::GetKey(r.alt));
}
bool KeyUp(const KeyRow& r) {
    return (Input::GetKeyUp(r.key) || (r.alt != KeyCode::None && Input::GetKeyUp(r.alt))) && !KeyHeld(r);
}

// The saved stock of each booster.
int Stock(EuBooster b) {
    const CFileData& save = game::Services().fileData;
    switch (b) {
    case EuBooster::speed:
        return save.iToolAddSpeedCount;
    case EuBooster::autoJump:
        return save.iToolAutoJumpCount;
    case EuBooster::shield:
        return save.iToolShieldCount;
    case EuBooster::none:
        break;
    }
    return 0;
}

struct ButtonRow {
    const char* path;
    int sign;
};
const ButtonRow kButtons[] = {
    {"UigamingOp/push", UI_Sign::PLAY_GAME_UI_PUSH},
    {"UigamingOp/easy", UI_Sign::PLAY_GAME_UI_EASY},
    {"UigamingOp/skill", UI_Sign::PLAY_GAME_UI_SKILL},
    {"UigamingOp/pause", UI_Sign::PLAY_GAME_UI_PAUSE},
    {"UigamingOp/left", UI_Sign::PLAY_GAME_UI_LEFT},
    {"UigamingOp/right", UI_Sign::PLAY_GAME_UI_RIGHT},
    {"UigamingOp/addSpeed", UI_Sign::PLAY_GAME_UI_ADDSPEED},
    {"UigamingOp/autoJump", UI_Sign::PLAY_GAME_UI_AUTOJUMP},
    {"UigamingOp/shield", UI_Sign::PLAY_GAME_UI_SHIELD},
};

} // namespace

UiPlayerGaming::UiPlayerGaming() {
    m_bKeyboardFocus = false; // the race keys steer the horse, they do not move a focus
    RegisterMethod("RefreshDisplay", [this] { RefreshDisplay(); });
    RegisterMethod("DisableGravityRotate", [] {
        CTutorialBaseOperation* t = CTutorialBaseOperation::instance.get();
        if (t && !t->bActiveUI && t->IsDealCurUI(EuCurActiveUI::enum_cur_active_gravity_rotate))
            t->DisableCurUI();
    });
}

void UiPlayerGaming::Awake() {
    instance = this;
    m_pControls = std::make_shared<Controls>(*this);
    IPlayerControlSource::Slot().Fill(m_pControls);
    fLeavePush = fLeaveEasy = eng::Time::time() - PUSH_REPEAT_TIME;
    const float sens = eng::Prefs::GetFloat(TILT_SENSITIVITY_KEY, 1.0f);
    const float dead = eng::Prefs::GetFloat(TILT_DEAD_ZONE_KEY, TILT_DEAD_ZONE);
    fTiltSensitivity = sens >= MIN_SENSITIVITY && sens <= MAX_SENSITIVITY ? sens : 1.0f;
    fTiltDeadZone = dead >= 0.0f && dead <= MAX_DEAD_ZONE ? dead : TILT_DEAD_ZONE;
}

void UiPlayerGaming::OnDestroy() {
    ReleaseAll();
    if (m_pControls) IPlayerControlSource::Slot().Clear(m_pControls.get());
    m_pControls.reset();
    if (instance.get() == this) instance.reset();
}

void UiPlayerGaming::OnApplicationFocus(bool focused) {
    ReleaseAll();
    if (focused && RaceIsRacing()) OnDealPause();
}

void UiPlayerGaming::Start() {
    UI_Logic::Start();
    game::Services().controls.Load(); // the player's own keys from the settings
    ShowSteerButtons();
    InvokeRepeating("RefreshDisplay", REFRESH_START, REFRESH_RATE);
}

void UiPlayerGaming::findTransform() {
    for (const ButtonRow& row : kButtons)
        MakeButton(row.path, row.sign);
    m_oLeft = &FindObject("UigamingOp/left");
    m_oRight = &FindObject("UigamingOp/right");
    m_oSpeedText = FindObject("UigamingShow/speed").GetComponent<eng::GUIText>();
    m_oTaskText = FindObject("UigamingShow/TextTask1").GetComponent<eng::GUIText>();
    m_oSpeedCount = FindObject("UigamingShow/AddSdCount").GetComponent<eng::GUIText>();
    m_oShieldCount = FindObject("UigamingShow/shieldCount").GetComponent<eng::GUIText>();
    m_oAutoJumpCount = FindObject("UigamingShow/autoJumpCount").GetComponent<eng::GUIText>();
    m_oSpeedBar = FindObject("UigamingShow/speedvalue").GetComponent<eng::GUITexture>();
    m_oStaminaBar = FindObject("UigamingShow/staminavalue").GetComponent<eng::GUITexture>();
    if (eng::GUITexture* back = FindObject("UigamingShow/value").GetComponent<eng::GUITexture>())
        m_fBarLength = back->pixelRect().width;
}

bool UiPlayerGaming::RaceIsRacing() const {
    return game::Race().m_euRaceState == EuRaceState::racing;
}

void UiPlayerGaming::ShowSteerButtons() {
    // Tilt steering hides the steering buttons.
    const bool show = !game::Services().fileData.bGravity;
    if (eng::GameObject* l = m_oLeft.get()) l->SetActive(show);
    if (eng::GameObject* r = m_oRight.get()) r->SetActive(show);
}

void UiPlayerGaming::Update() {
    if (game::Race().bRefreshControl) {
        ShowSteerButtons();
        game::Race().bRefreshControl = false;
    }
    const EuRaceState s = game::Race().m_euRaceState;
    if (InputAndroidEscape() && s == EuRaceState::racing) return OnDealPause();
    if (s == EuRaceState::raceEnd) return ReleaseAll();
    if (s != EuRaceState::racing) {
        ReleaseAll();
        TutorialControls();
        return;
    }
    if (game::Services().fileData.bGravity) TiltSteering();
    StickSteering();
    KeyboardControls();
    PadControls();
    SwipeJump();
    RotateTutorialCheck();
}

// ---- the basic tutorial -------------------------------------------------------------------------

namespace {

using Step = EuCurActiveUI;

// The tutorial object while one of its steps is on screen.
CTutorialBaseOperation* ShownStep() {
    CTutorialBaseOperation* t = CTutorialBaseOperation::instance.get();
    return t && !t->bActiveUI ? t : nullptr;
}

bool BoosterStepShown() {
    const CTutorialBaseOperation* t = ShownStep();
    return t && t->bUseAddSpeedToolTutorial &&
           game::Services().chooseLevel.m_iLevelNum == RaceTutorialSteps::kBoosterLevel &&
           !game::Services().fileData.bUseAddSpeedToolTutorial;
}

} // namespace

// While a step pauses the race only the control it teaches is read, and using it ends the step (the
// race runs again from the next frame, with that command in the record).
void UiPlayerGaming::TutorialControls() {
    CTutorialBaseOperation* t = ShownStep();
    if (!t) return;
    if (BoosterStepShown()) {
        if (KeyDown(RowFor(kSpeedKey))) TutorialBooster();
        return;
    }
    if (!RaceTutorialSteps::BasicTutorialPending()) return;
    switch (t->euActiveUI) {
    case Step::enum_cur_active_ui_push:
        if (!KeyDown(RowFor(kPushKey))) return;
        PushButtonDown();
        return EndTutorialStep();
    case Step::enum_cur_active_ui_rotate: {
        const bool left = KeyHeld(RowFor(kLeftKey));
        if (!left && !KeyHeld(RowFor(kRightKey))) return;
        PressSide(left, true);
        return EndTutorialStep();
    }
    case Step::enum_cur_active_gravity_rotate:
        if (std::fabs(Input::acceleration().x * fTiltSensitivity) > fTiltDeadZone &&
            !IsInvoking("DisableGravityRotate"))
            Invoke("DisableGravityRotate", GRAVITY_ROTATE_DELAY);
        return;
    case Step::enum_cur_active_ui_jump:
        if (!t->bTouchJumpTutorial) return;
        if (KeyDown(RowFor(kJumpKey)))
            StartJump();
        else
            SwipeJump();
        if (bPendingJump) EndTutorialStep();
        return;
    default:
        return;
    }
}

// A step done is praised ("Great!"), each time with a fresh prompt (a prompt hides for good).
void UiPlayerGaming::EndTutorialStep() {
    CTutorialBaseOperation* t = ShownStep();
    if (!t) return;
    t->DisableCurUI();
    if (eng::GameObject* old = m_oPraise.get()) eng::GameObject::Destroy(old);
    m_oPraise = &eng::Assets::Instantiate(kPraisePrompt);
}

// The step's free booster is spent as any other; the step is then done for good.
void UiPlayerGaming::TutorialBooster() {
    if (Stock(EuBooster::speed) <= 0) return;
    UseBooster(EuBooster::speed);
    game::Services().fileData.SaveUseAddSpeedToolTutorial();
    EndTutorialStep();
}

// The turn step waits for a curve: past z = 130 the far one, below -130 the near one (the first
// race's third jump comes in the near curve, so its far curve comes again only after the finish),
// once the horse has landed.
void UiPlayerGaming::RotateTutorialCheck() {
    CTutorialBaseOperation* t = CTutorialBaseOperation::instance.get();
    if (!t || !t->bActiveUI || !RaceTutorialSteps::BasicTutorialPending()) return;
    if (!t->IsDealCurUI(Step::enum_cur_active_ui_rotate) &&
        !t->IsDealCurUI(Step::enum_cur_active_gravity_rotate))
        return;
    const CPlayer* p = CPlayer::Instance();
    if (!p || std::fabs(p->transform().position().z) <= ROTATE_TUTORIAL_Z) return;
    // Not in the air: the step would hold the horse mid-jump.
    if (p->m_objHorse && p->m_objHorse->m_bJump) return;
    ReleaseAll();
    t->ActiveCurUI();
}

// The buttons a shown step lets through while it pauses the race.
bool UiPlayerGaming::TutorialTakes(int sign) const {
    const CTutorialBaseOperation* t = ShownStep();
    if (!t) return false;
    if (sign == UI_Sign::PLAY_GAME_UI_ADDSPEED) return BoosterStepShown();
    if (!RaceTutorialSteps::BasicTutorialPending()) return false;
    switch (sign) {
    case UI_Sign::PLAY_GAME_UI_PUSH:
        return t->IsDealCurUI(Step::enum_cur_active_ui_push);
    case UI_Sign::PLAY_GAME_UI_LEFT:
    case UI_Sign::PLAY_GAME_UI_RIGHT:
        return t->bRotateTutorial;
    default:
        return false;
    }
}

bool UiPlayerGaming::InJumpArea(const eng::Vector2& p) const {
    const GamingScenceUIMgr* ui = GamingScenceUIMgr::instance.get();
    if (!ui) return false;
    for (const eng::GameObject* area : {ui->oSlideTopUI.get(), ui->oSlideBottomUI.get()}) {
        const eng::GUIElement* e = area ? area->GetComponent<eng::GUIElement>() : nullptr;
        if (e && e->GetScreenRect().Contains(p)) return true;
    }
    return false;
}

// Either distance between the two points, carried to 2 units in front of the camera, above 0.2.
bool UiPlayerGaming::SwipeLongEnough(const eng::Vector2& from, const eng::Vector2& to) const {
    if (const eng::Camera* cam = eng::Camera::main()) {
        const eng::Vector3 a = cam->ScreenToWorldPoint({from.x, from.y, SWIPE_DEPTH});
        const eng::Vector3 b = cam->ScreenToWorldPoint({to.x, to.y, SWIPE_DEPTH});
        const eng::Vector3 d = b - a;
        return std::fabs(d.y) > fMinVertiDis || std::hypot(d.x, d.z) > fMinVertiDis;
    }
    // No camera (a race without a view): the race camera's 60 degree view at that depth.
    const float worldPerPixel = 2.0f * SWIPE_DEPTH * std::tan(30.0f * 3.14159265f / 180.0f) /
                                static_cast<float>(std::max(1, eng::Screen::height()));
    return std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y)) * worldPerPixel > fMinVertiDis;
}

void UiPlayerGaming::SwipeAt(const eng::Vector2& p, eng::TouchPhase phase) {
    using eng::TouchPhase;
    if (phase == TouchPhase::Began && m_EuCurJumpState == EuJump::enum_default) {
        vtStartPos = p;
        m_EuCurJumpState = EuJump::enum_ready;
    } else if (phase != TouchPhase::Began && m_EuCurJumpState == EuJump::enum_ready &&
               SwipeLongEnough(vtStartPos, p)) {
        StartJump();
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) m_EuCurJumpState = EuJump::enum_default;
}

// A swipe of any direction that starts in a jump area jumps (touch; on the desktop the mouse drags).
void UiPlayerGaming::SwipeJump() {
    const CPlayer* p = CPlayer::Instance();
    if (!p || !p->bTouchJump) return;
    for (const eng::Touch& t : Input::touches()) {
        if (!InJumpArea(t.position)) continue;
        return SwipeAt(t.position, t.phase);
    }
    if (!Input::touches().empty()) {
        m_EuCurJumpState = EuJump::enum_default;
        return;
    }
    const eng::Vector3 m = Input::mousePosition();
    const eng::Vector2 at{m.x, m.y};
    if (Input::GetMouseButtonDown(0) && InJumpArea(at)) return SwipeAt(at, eng::TouchPhase::Began);
    if (Input::GetMouseButton(0)) return SwipeAt(at, eng::TouchPhase::Moved);
    if (Input::GetMouseButtonUp(0)) SwipeAt(at, eng::TouchPhase::Ended);
}

// The first five rows are the actions a player may give keys of their own in the settings (the arrows
// stay as the second key); held push pushes again and again when the settings ask for it (the horse
// takes at most one push a second).
void UiPlayerGaming::KeyboardControls() {
    const bool holdPushSetting = game::Services().controls.bHoldPush;
    for (size_t index = 0; index < std::size(kKeys); ++index) {
        const KeyRow row = RowFor(index);
        const bool holdPush = index == kPushKey && holdPushSetting;
        if (row.down && (KeyDown(row) || (holdPush && KeyHeld(row)))) row.down(*this);
        if (row.held && KeyHeld(row)) row.held(*this, KeyDown(row));
        if (row.up && KeyUp(row)) row.up(*this);
    }
}

// The sideways tilt steers: past the dead zone it presses that side at the filtered tilt's rate.
void UiPlayerGaming::TiltSteering() {
    const float a = Input::acceleration().x * fTiltSensitivity;
    SetRotateFactor(-a);
    if (a < -fTiltDeadZone) {
        bRight = false;
        bLeft = true;
    } else if (a > fTiltDeadZone) {
        bLeft = false;
        bRight = true;
    } else {
        bLeft = bRight = false;
    }
}

// A gamepad's stick steers in either steering mode: past the dead zone its push, scaled by the
// sensitivity and measured from the dead zone's edge, is the share of the fastest turn asked for.
void UiPlayerGaming::StickSteering() {
    const float x = eng::Input::leftStick().x * fTiltSensitivity;
    const float dead = std::max(fTiltDeadZone, STICK_REST_ZONE);
    const float beyond = (std::fabs(x) - dead) / (1.0f - dead);
    fStickShare = beyond > 0.0f ? std::copysign(std::min(beyond, 1.0f), x) : 0.0f;
}

// The steering rate of a button or key press, from how long it has lasted (2.5 at its start, 6.5
// after 2 s, 5.5 from 3 s on), whichever steering mode is chosen.
void UiPlayerGaming::SetPressRate(float seconds) {
    const float b = std::min(seconds, 3.0f);
    m_fRotate_factor = 2.5f + 4.0f * b - b * b;
}

// The steering rate: with tilt, from the (filtered) tilt; with buttons and keys, from how long the
// press has lasted.
void UiPlayerGaming::SetRotateFactor(float f) {
    if (game::Services().fileData.bGravity) {
        if (f > -0.6f && f < 0.6f)
            f = ((f < 0.0f ? -2.0f * f : f) + factorLast) * 0.5f;
        else if (f <= -0.6f)
            f = 2.0f * std::fabs(f) - 0.6f;
        factorLast = f;
        const float b = 3.0f * std::fabs(f);
        m_fRotate_factor = b < 1.8f ? -0.3f + 4.0f * b - b * b : -1.9f + 5.0f * b - b * b;
    } else {
        SetPressRate(f);
    }
}

void UiPlayerGaming::PushButtonDown() {
    const float now = eng::Time::time();
    if (now - fLeavePush <= PUSH_REPEAT_TIME) return;
    fLeavePush = now;
    bPendingPush = true;
}

void UiPlayerGaming::EasyButtonDown() {
    bTouchEasy = true;
    const float now = eng::Time::time();
    if (now - fLeaveEasy > EASY_REPEAT_TIME) {
        fLeaveEasy = now;
        bIsEasy = true;
    } else {
        bIsEasy = false;
    }
}

void UiPlayerGaming::EasyButtonUp() {
    bTouchEasy = false;
    bIsEasy = false;
}

void UiPlayerGaming::LeftButtonUp() {
    bFirstLeft = true;
    bLeft = false;
}

void UiPlayerGaming::RightButtonUp() {
    bFirstRight = true;
    bRight = false;
}

void UiPlayerGaming::StartJump() {
    const CPlayer* p = CPlayer::Instance();
    if (p && p->bTouchJump) bPendingJump = true;
}

// A booster with none owned opens the in-race store instead.
void UiPlayerGaming::UseBooster(EuBooster booster) {
    if (Stock(booster) <= 0) return DealStoreInGaming();
    euPendingBooster = booster;
}

// The pause press goes into the control record (a recording keeps it) and the race's one pause
// (music, display, the pause screen) runs at once; the horse's own handling of the press then finds
// the race paused already and leaves it so.
void UiPlayerGaming::OnDealPause() {
    ReleaseAll();
    bPendingPause = true;
    race_pause::OnDealPause();
}

void UiPlayerGaming::DealStoreInGaming() {
    ReleaseAll();
    game::Race().m_euRaceState = EuRaceState::racePause;
    if (GamingScenceUIMgr* ui = GamingScenceUIMgr::instance.get()) ui->ActiveStoreInGamingUI();
}

void UiPlayerGaming::ReleaseAll() {
    bLeft = bRight = bIsEasy = bTouchEasy = false;
    bFirstLeft = bFirstRight = true;
    fStickShare = 0.0f;
}

void UiPlayerGaming::Fill(RacerControls& c) {
    // Buttons, keys and tilt press a side; the stick asks for a share of its own. The stronger of the
    // two steers, so a stick at rest never dulls a key and a key never cancels a harder stick.
    const float share = std::min(m_fRotate_factor / RacerControls::MAX_ROTATE_FACTOR, 1.0f);
    float pressed = 0.0f;
    if (bLeft) pressed = -share;
    if (bRight) pressed = share;
    c.steer = std::fabs(fStickShare) > std::fabs(pressed) ? fStickShare : pressed;
    c.brake = bIsEasy;
    c.push = std::exchange(bPendingPush, false);
    c.jump = std::exchange(bPendingJump, false);
    c.pause = std::exchange(bPendingPause, false);
    c.booster = std::exchange(euPendingBooster, EuBooster::none);
}

// ---- buttons ------------------------------------------------------------------------------------

bool UiPlayerGaming::commonTouchButton(BaseButton& b) {
    const bool tutorial = TutorialTakes(b.m_iSign);
    if (!RaceIsRacing() && !tutorial) return false;
    switch (b.m_iSign) {
    case UI_Sign::PLAY_GAME_UI_PUSH:
        PushButtonDown();
        if (tutorial) EndTutorialStep();
        break;
    case UI_Sign::PLAY_GAME_UI_EASY:
        EasyButtonDown();
        break;
    case UI_Sign::PLAY_GAME_UI_LEFT:
        PressSide(true, std::exchange(bFirstLeft, false));
        if (tutorial) EndTutorialStep();
        break;
    case UI_Sign::PLAY_GAME_UI_RIGHT:
        PressSide(false, std::exchange(bFirstRight, false));
        if (tutorial) EndTutorialStep();
        break;
    default:
        break;
    }
    return true;
}

void UiPlayerGaming::PressSide(bool left, bool newPress) {
    float& since = left ? fManualLeftTime : fManualRightTime;
    if (newPress) since = eng::Time::time();
    SetPressRate(eng::Time::time() - since);
    bLeft = left;
    bRight = !left;
}

void UiPlayerGaming::commonClickButton(BaseButton& b) {
    switch (b.m_iSign) {
    case UI_Sign::PLAY_GAME_UI_LEFT:
    case UI_Sign::PLAY_GAME_UI_RIGHT:
        m_fRotate_factor = RELEASE_RATE;
        break;
    case UI_Sign::PLAY_GAME_UI_PUSH:
        PushButtonDown();
        break;
    case UI_Sign::PLAY_GAME_UI_PAUSE:
        OnDealPause();
        break;
    case UI_Sign::PLAY_GAME_UI_SKILL:
        StartJump();
        break;
    case UI_Sign::PLAY_GAME_UI_ADDSPEED:
        if (BoosterStepShown())
            TutorialBooster();
        else
            UseBooster(EuBooster::speed);
        break;
    case UI_Sign::PLAY_GAME_UI_AUTOJUMP:
        UseBooster(EuBooster::autoJump);
        break;
    case UI_Sign::PLAY_GAME_UI_SHIELD:
        UseBooster(EuBooster::shield);
        break;
    default:
        break;
    }
}

void UiPlayerGaming::commonLeaveButton(BaseButton& b) {
    if (!RaceIsRacing()) return;
    switch (b.m_iSign) {
    case UI_Sign::PLAY_GAME_UI_EASY:
        EasyButtonUp();
        break;
    case UI_Sign::PLAY_GAME_UI_LEFT:
        LeftButtonUp();
        break;
    case UI_Sign::PLAY_GAME_UI_RIGHT:
        RightButtonUp();
        break;
    default:
        break;
    }
}
