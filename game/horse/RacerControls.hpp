#pragma once
// What a racer asks of its horse this frame: the one record the player's horse reads. Keys, mouse,
// touch, tilt and gamepad fill it for a person, the autoplay bot fills it in headless races, and a
// recorded timeline fills it on replay, so all three run exactly the same horse code.
//
// Design: plain values, filled before the controller's frame step and read once by it. Presses that
// act once (push, jump, a booster, pause) are cleared by the reader when it has acted on them; held
// ones (brake, steer) stay as filled until the filler changes them.
#include <cstdint>

enum class EuBooster : int8_t { none, speed, autoJump, shield };

struct RacerControls {
    // A full steer (+-1) turns at this steering rate of the horse (m_fRotate_factor): the top of the
    // steering buttons' rate curve, 2.5 + 4b - b^2 at b = 2 s.
    static constexpr float MAX_ROTATE_FACTOR = 6.5f;
    // Heading change asked for, as a share of the fastest turn (MAX_ROTATE_FACTOR): -1 hard left .. +1 hard
    // right, 0 straight on.
    float steer = 0.0f;
    bool push = false;  // one push of the horse (IncreaseSpeed)
    bool brake = false; // held: the horse slows (DecreaseSpeed)
    bool jump = false;  // start a jump if the horse is not jumping
    EuBooster booster = EuBooster::none;
    bool pause = false; // toggles the race between racing and paused
};
