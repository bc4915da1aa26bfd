#pragma once
// A loose piece of a horizontal bar (a rail resting in its cups): knocked down by the player's horse
// when neither a shield nor auto-jump runs, which also spoils the jump (jump score - 100). The fall is
// the clip named after the piece on its parent's animation, with a random twist about the vertical;
// the piece stands up again 5 s later, or at once when no camera sees it any more.
//
// Design: the standing pose is stored when the piece starts and again 1 s later (as the fall clip's
// own settling needs), the second time only while the piece still stands, so a reset never restores
// a pose the piece had while fallen.
#include "course/ICourseSounds.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/math/Math.hpp"

#include <memory>

class CHorse;

class AddForceToBarByCollision : public eng::Behaviour {
public:
    static constexpr float RESET_TIME = 5.0f;
    static constexpr float EULER_STORE_TIME = 1.0f;
    static constexpr int JUMP_SCORE_PENALTY = 100;
    static constexpr int TWIST_MIN = -20; // random twist in [-20, 20)
    static constexpr int TWIST_MAX = 20;

    std::shared_ptr<ICourseSounds> m_oAudio;
    eng::Vector3 vtOriPos{0.0f};
    eng::Vector3 vtOriEulerAngles{0.0f};
    bool bPlayAnim = true;

    AddForceToBarByCollision();

    void Start() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnBecameInvisible() override { ResetData(); }

    void GetEulerAngles();
    void DealCollision(bool bPlaySound);
    void ResetData();
    // Bound to the landing of the fall clip: the piece hits the ground.
    void PlaySound();

    // The contact rule shared with the cross bar: the player's horse, neither shield nor auto-jump
    // running (both timers below 0). Takes the penalty from the jump score and returns true when the
    // bar should fall.
    static bool KnocksDown(const eng::Contact& contact);
};
