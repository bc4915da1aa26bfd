#pragma once
// The component on every AI horse: it owns the horse's motion model, its skill runner (as a pickup's
// rider) and its match model, passes the horse's contacts to the model, runs the AI frame, and for the
// race's pace makers stretches or squeezes the horse's top speed with its distance to the player so
// that the race stays close.
//
// Design: the pace values are fixed at Init, so the bands always scale the top speed the horse was
// created with; which horses pace is the race's (RaceContext::arrActor), picked once per race through
// the IAiPaceMakers seam (AiPaceMakers).
#include "ai/CMatchFactory.hpp"
#include "engine/core/Behaviour.hpp"
#include "horse/IAiHorseActor.hpp"
#include "race/CRaceRider.hpp"

#include <memory>
#include <optional>

class AiHorse : public eng::Behaviour, public IAiHorseActor, public CRaceRider {
public:
    static constexpr float FIRST_CALL = 3.0f;
    static constexpr float DATA_RATE = 0.01f;
    static constexpr float CHECK_POS_RATE = 1.0f;
    // Distance bands to the player (run-length units) and the top-speed shares of a pace maker in them.
    static constexpr int RANGE_ONE = 25;
    static constexpr int RANGE_TWO = 50;
    static constexpr float PLUS_ONE = 1.2f, MINUS_ONE = 0.8f, PLUS_TWO = 1.4f, MINUS_TWO = 0.6f;
    // A pace maker's base speed is this share of its top speed.
    static constexpr float BASE_SHARE = 0.5f;

    std::shared_ptr<CHorse> m_objHorse;
    std::unique_ptr<CMatchFactory> m_oMatchFactory;
    CMatchModel* m_oMatchModel = nullptr;
    bool m_bVisible = true;
    float speedBuffStepPlusOne = 0.0f;
    float speedBuffStepMinusOne = 0.0f;
    float speedBuffStepPlusTwo = 0.0f;
    float speedBuffStepMinusTwo = 0.0f;

    AiHorse();
    void Init(std::shared_ptr<CHorse> oHorse) override;
    void Start() override;
    void Update() override;
    void CheckHorsePos();
    void CalculateData();

    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactStay(const eng::Contact& contact) override;
    void OnContactEnd(const eng::Contact& contact) override;

    // The pace maker's top speed for a run-length difference d (this horse minus the player), or none
    // inside the middle band, where the top speed keeps its last value.
    std::optional<float> PacedTopSpeed(int d) const;

private:
    void Pace(CHorse& h);
};
