#pragma once
// Seeded, reproducible random numbers: the same seed and the same inputs give the same race on every
// platform. (The standard distributions are implementation-defined, so the mapping is our own.)
#include <cstdint>

namespace eng {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed() { return s_seed; }
    // Integers: half-open [a, b); returns a when b <= a.
    static int Range(int a, int b);
    // Floats: inclusive [a, b].
    static float Range(float a, float b);
    // [0, 1] inclusive.
    static float value();
    static uint64_t NextU64();

private:
    static inline uint64_t s_seed = 0x5eed;
    static inline uint64_t s_state[4] = {0, 0, 0, 0};
    static inline bool s_init = false;
};

} // namespace eng
