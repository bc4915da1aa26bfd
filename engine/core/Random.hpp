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

    // Keeps the stream where it is across work that draws numbers but must not change what follows
    // (loading a save in the middle of a race): the stream is put back when the guard goes.
    class KeepStream {
    public:
        KeepStream();
        ~KeepStream();
        KeepStream(const KeepStream&) = delete;
        KeepStream& operator=(const KeepStream&) = delete;

    private:
        uint64_t m_state[4];
        bool m_init;
    };

private:
    static inline uint64_t s_seed = 0x5eed;
    static inline uint64_t s_state[4] = {0, 0, 0, 0};
    static inline bool s_init = false;
};

} // namespace eng
