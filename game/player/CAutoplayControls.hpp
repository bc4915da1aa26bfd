#pragma once
// The autoplay bot on the player's controls: it keeps the horse in its start lane, pushes now and
// then while it has stamina to spare, and fills only the control record, as a person's keys would.
#include "player/IPlayerControlSource.hpp"
#include "race/CLaneFollower.hpp"

class CAutoplayControls : public IPlayerControlSource {
public:
    static constexpr float DEFAULT_PUSH_INTERVAL = 2.5f;
    CLaneFollower m_oFollower;
    CAutoplayControls() { NewRace(); }
    void NewRace() override {
        m_oFollower = CLaneFollower{};
        m_oFollower.fPushInterval = DEFAULT_PUSH_INTERVAL;
    }
    void Fill(RacerControls& c, const eng::Transform& horse, const CHorse& model) override {
        c = m_oFollower.Decide(horse, model);
    }
};
