#pragma once
// The race scene's control screen ("UI/GamingUI"): it turns the on-screen buttons, the tilt, the back
// key, the keyboard and the gamepad (through the keys and tilt the engine's feed gives it) into the
// player's commands, and hands them to the player's controller as its control record. It also draws
// the race display: speed, stamina, task progress and the booster counts (UiPlayerGamingDisplay.cpp).
//
// Design: the commands keep the race controls' own rules (a push at most once a second, a touch brake
// that brakes one frame a second, the steering-rate curves of buttons and tilt); what they decide is
// written into the record when the controller asks for it (Fill), so a person's race runs exactly the
// controller code a bot or a replay runs. Keys are a table (key -> command). Held keys and buttons are
// let go on pause, on focus loss and when the screen goes.
#include "engine/input/Touch.hpp"
#include "engine/math/Math.hpp"
#include "horse/RacerControls.hpp"
#include "ui/UI_Logic.hpp"

#include <memory>

class CHorse;
class CPlayer;
namespace eng {
class GameObject;
class GUIText;
class GUITexture;
} // namespace eng

class UiPlayerGaming : public UI_Logic {
public:
    // A push (and a touch brake) at most once a second.
    static constexpr float PUSH_REPEAT_TIME = 1.0f;
    static constexpr float EASY_REPEAT_TIME = 1.0f;
    // Tilt beyond this (sideways acceleration) presses a steering side.
    static constexpr float TILT_DEAD_ZONE = 0.05f;
    // The player's own tilt and stick settings, saved under keys of their own: the tilt is scaled by
    // the sensitivity, and the dead zone replaces TILT_DEAD_ZONE. Out-of-range values read as the
    // defaults.
    static constexpr const char* TILT_SENSITIVITY_KEY = "tiltSensitivity";
    static constexpr const char* TILT_DEAD_ZONE_KEY = "tiltDeadZone";
    static constexpr float MIN_SENSITIVITY = 0.25f, MAX_SENSITIVITY = 4.0f, MAX_DEAD_ZONE = 0.5f;
    float fTiltSensitivity = 1.0f;
    float fTiltDeadZone = TILT_DEAD_ZONE;
    // A gamepad stick rests a little off centre: its dead zone is never below this, whatever is saved.
    static constexpr float STICK_REST_ZONE = 0.1f;
    // The stick's steer this frame, a share of the fastest turn (-1 left .. 1 right; 0 in its dead zone).
    float fStickShare = 0.0f;
    // Releasing a steering button on the button leaves this rate.
    static constexpr float RELEASE_RATE = 6.0f;
    static constexpr float REFRESH_START = 0.1f;
    static constexpr float REFRESH_RATE = 0.05f;

    static inline eng::Handle<UiPlayerGaming> instance;

    float fLeavePush = 0.0f, fLeaveEasy = 0.0f;
    float fManualLeftTime = 0.0f, fManualRightTime = 0.0f;
    bool bFirstLeft = true, bFirstRight = true;
    float factorLast = 0.0f;
    // What the commands have decided since the record was last filled.
    bool bLeft = false, bRight = false, bIsEasy = false, bTouchEasy = false;
    float m_fRotate_factor = 0.0f;
    bool bPendingPush = false, bPendingJump = false, bPendingPause = false;
    EuBooster euPendingBooster = EuBooster::none;
    // The tilt step ends this long after the first tilt past the dead zone.
    static constexpr float GRAVITY_ROTATE_DELAY = 0.5f;
    static constexpr const char* kPraisePrompt = "UI/GreatPrompt";
    // Beyond this |z| the horse is in a curve of the ring, where the turn step opens.
    static constexpr float ROTATE_TUTORIAL_Z = 130.0f;
    // Swipe state: enum_ready (a swipe began in a jump area), enum_jump, enum_default (no swipe).
    enum class EuJump { enum_ready, enum_jump, enum_default };
    EuJump m_EuCurJumpState = EuJump::enum_default;
    eng::Vector2 vtStartPos{0.0f, 0.0f};
    // Least swipe, in world units at 2 units in front of the camera, that jumps.
    static constexpr float fMinVertiDis = 0.2f;
    static constexpr float SWIPE_DEPTH = 2.0f;

    UiPlayerGaming();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Losing focus lets every key and button go; coming back to a running race pauses it.
    void OnApplicationFocus(bool focused) override;
    // Hidden (the pause screen hides the race display): whatever is held is let go.
    void OnDisable() override { ReleaseAll(); }
    void findTransform() override;
    bool commonTouchButton(BaseButton& b) override;
    void commonClickButton(BaseButton& b) override;
    void commonLeaveButton(BaseButton& b) override;

    // The commands (Part of the race controls' own vocabulary).
    void PushButtonDown();
    void EasyButtonDown();
    void EasyButtonUp();
    void LeftButtonDown() { bLeft = true; }
    void LeftButtonUp();
    void RightButtonDown() { bRight = true; }
    void RightButtonUp();
    void SetRotateFactor(float factor);
    void SetPressRate(float seconds);
    void StartJump();
    void UseBooster(EuBooster booster);
    void OnDealPause();
    void DealStoreInGaming();
    void ReleaseAll();

    // The record of this frame, from the commands decided since the last one.
    void Fill(RacerControls& c);

    // The display refresh (every 0.05 s).
    void RefreshDisplay();

    // The bars' looks: the normal one, and the warning one of a tiring horse (stamina under a quarter)
    // or a horse near its top speed (over three quarters), which blinks just past the threshold.
    static constexpr const char* textureDefaultFlag = "Texture/blueEnergy";
    static constexpr const char* textureRedFlag = "Texture/redEnergy";
    static constexpr float STAMINA_WARN = 0.25f, STAMINA_BLINK = 0.245f;
    static constexpr float SPEED_WARN = 0.75f, SPEED_BLINK = 0.76f;
    static constexpr float BLINK_HIGH = 0.7f, BLINK_LOW = 0.2f, NORMAL_ALPHA = 0.5f;
    bool bShowDefaultTextureSpeed = true, bShowDefaultTextureStamina = true;
    bool bUp = true, bStaminaUp = true;

private:
    // What the scene's control source holds: a weak way back to this screen.
    class Controls;
    std::shared_ptr<Controls> m_pControls;

    void TiltSteering();
    void StickSteering();
    void SwipeJump();
    void SwipeAt(const eng::Vector2& p, eng::TouchPhase phase);
    bool InJumpArea(const eng::Vector2& p) const;
    bool SwipeLongEnough(const eng::Vector2& from, const eng::Vector2& to) const;
    void KeyboardControls();
    // The basic tutorial: a step on screen pauses the race until its own control is used; the turn
    // step opens in a curve.
    void TutorialControls();
    void RotateTutorialCheck();
    bool TutorialTakes(int sign) const;
    void EndTutorialStep();
    void TutorialBooster();
    // The player's gamepad buttons from the settings (UiPlayerGamingPad.cpp).
    void PadControls();
    void PressSide(bool left, bool newPress);
    bool RaceIsRacing() const;
    void ShowSteerButtons();
    void ShowBoosters(const CHorse& h, const CPlayer& p);

    eng::Handle<eng::GameObject> m_oLeft, m_oRight, m_oPraise;
    eng::Handle<eng::GUIText> m_oSpeedText, m_oTaskText, m_oSpeedCount, m_oShieldCount, m_oAutoJumpCount;
    eng::Handle<eng::GUITexture> m_oSpeedBar, m_oStaminaBar;
    float m_fBarLength = 0.0f;
};
