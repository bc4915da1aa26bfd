#pragma once
// The game clock: a fixed logic step of 1/60 s. `time` counts on while a race is paused; the game
// checks its own race state.
#include <cstdint>

namespace eng {

class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    static float deltaTime() { return static_cast<float>(kFixedStep); }
    static float time() { return static_cast<float>(s_time); }
    static double timeAsDouble() { return s_time; }
    static uint64_t frameCount() { return s_frameCount; }
    // Wall-clock seconds since start, for measurements only.
    static double realtimeSinceStartup();

    // Called by the scene after each frame. Time is kept as frames × step so it never drifts.
    static void AdvanceFrame() {
        ++s_frameCount;
        s_time = static_cast<double>(s_frameCount) * kFixedStep;
    }
    static void Reset() {
        s_frameCount = 0;
        s_time = 0.0;
    }

private:
    static inline uint64_t s_frameCount = 0;
    static inline double s_time = 0.0;
};

} // namespace eng
