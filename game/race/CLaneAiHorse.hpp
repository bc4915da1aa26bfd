#pragma once
// The stand-in AI actor of the "horseAiLatest" template until the AI match models drive the horses: it
// takes the model the line-up builds, runs the AI actor's schedule on it (the per-frame speed and
// stamina steps, the 0.01 s race clock and self-acceleration from 3 s, the 1 s put-back test from 3 s),
// keeps the horse in its lane with a CLaneFollower, runs the horse's queued pickup effects each frame
// (its skill runner, as a pickup's rider), and passes the horse's contacts to the model.
#include "engine/core/Behaviour.hpp"
#include "horse/IAiHorseActor.hpp"
#include "race/CLaneFollower.hpp"
#include "race/CRaceRider.hpp"

#include <memory>

class CLaneAiHorse : public eng::Behaviour, public IAiHorseActor, public CRaceRider {
public:
    static constexpr float FIRST_CALL = 3.0f;
    static constexpr float DATA_RATE = 0.01f;
    static constexpr float CHECK_POS_RATE = 1.0f;

    // Lane changes of every AI stand-in made from now on (seconds between changes; 0: none).
    static inline float s_fLaneChangeInterval = 0.0f;

    std::shared_ptr<CHorse> m_objHorse;
    CLaneFollower m_oFollower;

    CLaneAiHorse();
    void Init(std::shared_ptr<CHorse> oHorse) override;
    void Start() override;
    void Update() override;
    void CheckHorsePos();
    void CalculateData();

    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactStay(const eng::Contact& contact) override;
    void OnContactEnd(const eng::Contact& contact) override;

    static void Reset() { s_fLaneChangeInterval = 0.0f; }
};
