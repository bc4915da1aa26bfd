#pragma once
// The player's horse controller: it creates the player's horse model from the chosen horse, and each
// racing frame it asks its control source (IPlayerControlSource) for the control record and acts on
// it: push, brake, steer, jump, a bought booster (spent from the saved stock), pause. It runs the
// booster timers, the shield and the magnet, shows the perfect-jump display, filters the horse's
// contacts before the model sees them, and once the horse has finished hands it to the model that
// runs it on by itself (CreateAfterFinishDriver) and asks for the end screen, once.
//
// Design: the record is the only input, so a person, the autoplay bot and a replay all run this code.
// As a pickup's rider (ICourseRider) it counts coins, takes stamina, speed and boosters and pulls
// coins under a magnet; as a jump rider (IJumpRider) it hears from the animation when the next jump
// may start and when a jump was perfect.
#include "horse/IRacePlayer.hpp"
#include "horse/RacerControls.hpp"
#include "player/AddSpeedEightSec.hpp"
#include "player/CAfterFinishDriver.hpp"
#include "player/IJumpRider.hpp"
#include "race/CRaceRider.hpp"

#include <memory>
#include <optional>
#include <utility>

class IControlRecorder;

enum class ENUM_OP_DIREC : int { enum_op_left = 0, enum_op_forward = 1, enum_op_right = 2 };

class CPlayer : public IRacePlayer, public CRaceRider, public IJumpRider {
public:
    static constexpr float FIRST_DATA_CALL = 1.0f;
    static constexpr float FIRST_CHECK_CALL = 3.0f;
    static constexpr float DATA_RATE = 0.01f;
    static constexpr float CHECK_POS_RATE = 1.0f;
    // A running speed booster pulses at most once a second; a contact holds it off for a second.
    static constexpr float BOOSTER_PULSE_TIME = 1.0f;
    static constexpr float FORBID_ADD_SPEED_TIME = 1.0f;
    // The perfect-jump display is asked to go once it has been up this long.
    static constexpr float EXCELLENT_SHOW_TIME = 1.0f;
    // The speed lines show above this share of the top speed.
    static constexpr float LINE_EFFECT_SHARE = 0.9f;

    // The player's horse stats. Set: these (tests); else the chosen horse's record of the horse
    // table; else kDefaultStats.
    struct Stats {
        float fSpeed = 12.0f;
        float fPower = 2.5f;
        float fStamina = 2.0f;
        float fMaxStamina = 100.0f;
    };
    static inline std::optional<Stats> s_oStats;

    // This frame's controls, as the source filled them.
    RacerControls m_oControls;
    ENUM_OP_DIREC m_enum_direc = ENUM_OP_DIREC::enum_op_forward;
    // Seconds left of the magnet; below 0: none.
    float fMagnetTime = -1.0f;
    // Seconds of game time when the booster last pulsed (or a contact held it off).
    float pushTimeInUseAddTool = 0.0f;
    bool bCollisionForbidAddSpeedIn1s = false;
    // A new jump may start (cleared when one starts, set again by the animation 1 s later).
    bool bTouchJump = true;
    // A perfect jump was judged and the display is still to be shown.
    bool bPlayExcellectAnimation = false;
    float fShowExcellentTime = 0.0f;
    float fShowLineEffectSpeed = 0.0f;
    // The shield's bubble (a child of the horse, from the prefab) is showing.
    bool bActiveShieldGameobject = false;
    static constexpr const char* SHIELD_PATH = "ShieldBubble";
    // The end-of-race hand-over has not happened yet.
    bool bFirst = true;
    // Where every frame's record goes while a race is being recorded (none: not recording).
    static inline IControlRecorder* s_pRecorder = nullptr;

    static CPlayer* Instance();

    void SetMagnetTime(float seconds) override { fMagnetTime = seconds; }
    void ActiveSkillUI(ENUM_SKILL skill) override;
    void SetCollisionForbidAddSpeed() override;
    void ReSetTouchJump() override { bTouchJump = true; }
    void OnPerfectJump() override { bPlayExcellectAnimation = true; }
    bool TakeTutorialJump() override { return std::exchange(bTuritoalJump, false); }
    // The jump step of the tutorial took the last jump trigger: that jump is judged perfect.
    bool bTuritoalJump = false;

    CPlayer();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CheckHorsePos();
    void CalculateData();

    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactStay(const eng::Contact& contact) override;
    void OnContactEnd(const eng::Contact& contact) override;

    static Stats PlayerStats();
    static void Reset() {
        s_oStats.reset();
        s_pRecorder = nullptr;
    }

protected:
    // Where this frame's controls come from: the control source of the scene.
    virtual void FillControls(const CHorse& horse);

private:
    void RunFinished(CHorse& horse);
    void DataArise(CHorse& horse);
    void ApplyControls(CHorse& horse);
    void Move(CHorse& horse);
    void Steer(CHorse& horse, float steer);
    void StartBooster(CHorse& horse, EuBooster booster);
    void CountDownTimers(CHorse& horse);
    void ShowPerfectJump(CHorse& horse);
    // A pause press toggles racing and paused; true when the press was taken.
    bool TakePause();
    bool ShieldDrops(const eng::Contact& contact) const;
    void ShowShield(bool show);

    std::unique_ptr<IAfterFinishDriver> m_pAfterFinish;
    eng::Handle<eng::GameObject> oExcellentJump;
    eng::Handle<eng::GameObject> oShieldGameObject;
    eng::Handle<AddSpeedEightSec> oFlame;
};
