#pragma once
// A full-view motion-blur effect on a camera's object.
//
// Design: a velocity-free frame blend. Each displayed frame, the camera's view becomes
// new * (1 - blurAmount) + previous result * blurAmount, so moving scenery leaves a short trail whose
// length grows with the amount. It needs no per-object velocities, costs one blend per camera, and
// reads right for the speed effect the races use it for.
#include "engine/core/Component.hpp"

#include <algorithm>

namespace eng {

class MotionBlur : public Component {
public:
    // Share of the previous frame kept each frame, 0 (none) .. 0.92 (long trails; more would smear the
    // picture for seconds).
    static constexpr float kMaxAmount = 0.92f;

    float blurAmount() const { return m_amount; }
    void SetBlurAmount(float amount) { m_amount = std::clamp(amount, 0.0f, kMaxAmount); }
    bool enabled() const { return m_enabled; }
    // Switching on starts from the current frame (no stale trail from before).
    void SetEnabled(bool enabled) {
        if (enabled && !m_enabled) ++m_restarts;
        m_enabled = enabled;
    }
    // Counts switch-ons, so the backend knows to restart its history.
    unsigned restarts() const { return m_restarts; }

private:
    float m_amount = 0.5f;
    bool m_enabled = true;
    unsigned m_restarts = 0;
};

} // namespace eng
