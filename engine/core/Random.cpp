/*
 * Feeds one shared stream: a seed is spread over four state words, and both the integer and float
 * mappings draw from NextU64. The first draw seeds the state if InitState has not run. Because the
 * stream is shared, the number and order of earlier draws decide each later result.
 */
#include "engine/core/Random.hpp"

namespace eng {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Random::InitState(uint64_t seed) {
    s_seed = seed;
    uint64_t x = seed;
    // The mix is one-to-one and x differs each time, so the four words differ; even seed 0 avoids
    // the all-zero state, which would return 0 forever.
    for (auto& s : s_state)
        s = SplitMix(x);
    s_init = true;
}

// xoshiro256**: small, fast, and the same sequence everywhere.
uint64_t Random::NextU64() {
    if (!s_init) InitState(s_seed);
    uint64_t* s = s_state;
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened before subtracting, since the distance between two ints can exceed int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::value() {
    constexpr uint32_t kMax = (1u << 24) - 1;
    // The top 24 bits fit a float exactly, so the largest draw gives exactly 1.
    return static_cast<float>(NextU64() >> 40 & kMax) / static_cast<float>(kMax);
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

Random::KeepStream::KeepStream() : m_init(s_init) {
    for (int i = 0; i < 4; ++i)
        m_state[i] = s_state[i];
}

Random::KeepStream::~KeepStream() {
    for (int i = 0; i < 4; ++i)
        s_state[i] = m_state[i];
    s_init = m_init;
}

} // namespace eng
