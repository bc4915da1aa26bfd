#pragma once
// The stand-in player controller until the real one comes: it creates the player's horse model when the
// race scene is created (id m_AiCount, the track kind of the chosen level), runs the player's schedule
// on it (per frame while racing; the 0.01 s race clock and self-acceleration from 1 s; the 1 s put-back
// test from 3 s), keeps the horse in its lane with a CLaneFollower, pushes every fPushInterval seconds,
// and once the horse has finished lets it run on like an AI horse.
//
// Each racing frame it acts on its control record (RacerControls) exactly as the player controller
// does: steer, move, run the queued pickup effects, count the booster timers and the magnet down, push,
// brake. Here the autoplay bot (the lane follower) fills the record; the real controller fills it from
// the keys, touches and tilt. As a pickup's rider (ICourseRider) it counts coins, takes stamina, speed
// and boosters, and pulls coins under a magnet; under a shield it drops every contact but guard bars
// and AI horses.
#include "horse/IRacePlayer.hpp"
#include "race/CLaneFollower.hpp"
#include "race/CRaceRider.hpp"

#include <optional>

class CLanePlayer : public IRacePlayer, public CRaceRider {
public:
    static constexpr float FIRST_DATA_CALL = 1.0f;
    static constexpr float FIRST_CHECK_CALL = 3.0f;
    static constexpr float DATA_RATE = 0.01f;
    static constexpr float CHECK_POS_RATE = 1.0f;
    static constexpr float DEFAULT_PUSH_INTERVAL = 2.5f;
    // A running speed booster pulses at most once a second; a contact holds it off for a second.
    static constexpr float BOOSTER_PULSE_TIME = 1.0f;
    static constexpr float FORBID_ADD_SPEED_TIME = 1.0f;

    // The player's horse stats. Set: these; else record 0 of the horse table when it is loaded; else
    // kDefaultStats.
    struct Stats {
        float fSpeed = 12.0f;
        float fPower = 2.5f;
        float fStamina = 2.0f;
        float fMaxStamina = 100.0f;
    };
    static inline std::optional<Stats> s_oStats;
    static inline float s_fPushInterval = DEFAULT_PUSH_INTERVAL;

    CLaneFollower m_oFollower;
    // This frame's controls, filled by FillControls before the frame step acts on them.
    RacerControls m_oControls;
    // Seconds left of the magnet (CPlayer.fMagnetTime); below 0: none.
    float fMagnetTime = -1.0f;

    // Seconds of game time when the booster last pulsed (or a contact held it off).
    float pushTimeInUseAddTool = 0.0f;
    bool bCollisionForbidAddSpeedIn1s = false;

    void SetMagnetTime(float seconds) override { fMagnetTime = seconds; }
    void ActiveSkillUI(ENUM_SKILL skill) override;
    void SetCollisionForbidAddSpeed() override;

    CLanePlayer();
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
        s_fPushInterval = DEFAULT_PUSH_INTERVAL;
    }

protected:
    // Where this frame's controls come from: here the autoplay (the lane follower decides them); the
    // player controller fills them from the keys, touches and tilt, a replay from its timeline.
    virtual void FillControls(const CHorse& horse);

private:
    void DataArise(CHorse& horse);
    void ApplyControls(CHorse& horse);
    void StartBooster(CHorse& horse, EuBooster booster);
    void CountDownTimers(CHorse& horse);
    // A pause press toggles racing and paused; true when the press was taken.
    bool TakePause();
    bool ShieldDrops(const eng::Contact& contact) const;
};
