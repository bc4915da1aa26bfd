#pragma once
// The stand-in player controller until the real one comes: it creates the player's horse model when the
// race scene is created (id m_AiCount, the track kind of the chosen level), runs the player's schedule
// on it (per frame while racing; the 0.01 s race clock and self-acceleration from 1 s; the 1 s put-back
// test from 3 s), keeps the horse in its lane with a CLaneFollower, pushes every fPushInterval seconds,
// and once the horse has finished lets it run on like an AI horse.
#include "race/CLaneFollower.hpp"
#include "race/IRacePlayer.hpp"

#include <optional>

class CLanePlayer : public IRacePlayer {
public:
    static constexpr float FIRST_DATA_CALL = 1.0f;
    static constexpr float FIRST_CHECK_CALL = 3.0f;
    static constexpr float DATA_RATE = 0.01f;
    static constexpr float CHECK_POS_RATE = 1.0f;
    static constexpr float DEFAULT_PUSH_INTERVAL = 2.5f;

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

private:
    void DataArise(CHorse& horse);
};
