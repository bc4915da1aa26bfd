// Hoof beats: one beat per ground, laid out in each gait's footfall pattern. The walk, jog and run
// clips loop (their buffers are circular), the jump plays once: take-off, flight and landing.
#include "Clips.hpp"

#include <array>

namespace synth {
namespace {

// One hoof striking the ground.
void Hoof(Buffer& b, double t, float gain, Ground ground, uint32_t seed) {
    Rng rng(seed);
    const double pitch = rng.Range(0.92f, 1.08f);
    switch (ground) {
    case Ground::Grass:
        // A dull thump with a dropping pitch, a short click of the hoof, a little rustle of turf.
        Tone(b, t, 150 * pitch, 0.12, gain, {{1, 1}, {2.1, 0.25}}, 0.002, 0.035, 0.5);
        NoiseBurst(b, t, 0.04, gain * 0.55f, 1800 * pitch, 900, 0.8, 0.001, 0.008, seed + 1);
        NoiseBurst(b, t + 0.005, 0.08, gain * 0.18f, 3500, 2500, 1.2, 0.004, 0.025, seed + 2);
        break;
    case Ground::Sand:
        // Softer: the hoof sinks in and throws sand, more hiss than thump.
        Tone(b, t, 110 * pitch, 0.1, gain * 0.55f, {{1, 1}}, 0.004, 0.03, 0.6);
        NoiseBurst(b, t, 0.12, gain * 0.6f, 1400 * pitch, 700, 0.6, 0.006, 0.045, seed + 1);
        NoiseBurst(b, t + 0.01, 0.14, gain * 0.25f, 5200, 4200, 1.0, 0.01, 0.05, seed + 2);
        break;
    case Ground::Water:
        // A plop and a splash that falls back in drops.
        Tone(b, t, 320 * pitch, 0.06, gain * 0.35f, {{1, 1}}, 0.002, 0.02, 0.45);
        Tone(b, t, 95 * pitch, 0.1, gain * 0.5f, {{1, 1}}, 0.003, 0.03, 0.7);
        NoiseBurst(b, t, 0.22, gain * 0.7f, 1200, 3200, 1.5, 0.008, 0.07, seed + 1);
        for (int d = 0; d < 3; ++d)
            Tone(b, t + 0.05 + 0.04 * d + 0.03 * rng.Uniform(), rng.Range(700, 1300), 0.03, gain * 0.12f,
                 {{1, 1}}, 0.002, 0.01, 1.6);
        break;
    }
}

// A footfall: when in the stride (fraction 0..1) and how hard.
struct Fall {
    double at;
    float gain;
};

struct GaitShape {
    double stride; // seconds per stride at pitch 1
    int strides;   // strides in one loop
    std::vector<Fall> falls;
    double jitter; // seconds of random timing per beat, so the loop does not sound mechanical
    float breath;  // gain of a snort on each stride (0: none)
};

const GaitShape& Shape(Gait gait) {
    // Walk: four even beats. Jog (trot): two diagonal pairs, each pair a hair apart. Run (gallop): four
    // quick beats, the leading foreleg hardest, then the flight.
    static const GaitShape kWalk{
        1.2, 2, {{0.0, 0.8f}, {0.25, 0.65f}, {0.5, 0.85f}, {0.75, 0.65f}}, 0.008, 0.0f};
    static const GaitShape kJog{
        0.66, 3, {{0.0, 0.85f}, {0.02, 0.6f}, {0.5, 0.8f}, {0.52, 0.6f}}, 0.005, 0.0f};
    static const GaitShape kRun{
        0.44, 6, {{0.0, 0.7f}, {0.16, 0.8f}, {0.34, 0.75f}, {0.48, 1.0f}}, 0.006, 0.22f};
    switch (gait) {
    case Gait::Walk:
        return kWalk;
    case Gait::Jog:
        return kJog;
    default:
        return kRun;
    }
}

uint32_t Seed(Gait gait, Ground ground) {
    return 1000u + 100u * static_cast<uint32_t>(gait) + static_cast<uint32_t>(ground);
}

Buffer Loop(Gait gait, Ground ground) {
    const GaitShape& s = Shape(gait);
    Buffer b(kEffectRate, 1, s.stride * s.strides, true);
    Rng rng(Seed(gait, ground));
    for (int k = 0; k < s.strides; ++k) {
        for (const Fall& f : s.falls) {
            const double t = (k + f.at) * s.stride + s.jitter * rng.Noise();
            Hoof(b, std::max(0.0, t), f.gain * rng.Range(0.85f, 1.0f), ground, rng.Next());
        }
        // The horse blows out once a stride at the gallop.
        if (s.breath > 0)
            NoiseBurst(b, (k + 0.62) * s.stride, 0.16, s.breath * rng.Range(0.8f, 1.0f), 500, 350, 0.9, 0.03,
                       0.05, rng.Next());
    }
    b.Normalise(gait == Gait::Walk ? -4.0 : -3.0);
    return b;
}

Buffer Jump(Ground ground) {
    Buffer b(kEffectRate, 1, 1.0, false);
    Rng rng(Seed(Gait::Jump, ground));
    // Take-off on both hind legs, a push of breath, the flight, then fore and hind legs landing. A horse
    // takes off from the ground before the water, so only the sand jump leaves from its own ground.
    const Ground takeOff = ground == Ground::Sand ? Ground::Sand : Ground::Grass;
    Hoof(b, 0.00, 1.0f, takeOff, rng.Next());
    Hoof(b, 0.04, 0.9f, takeOff, rng.Next());
    NoiseBurst(b, 0.05, 0.25, 0.25f, 600, 400, 0.8, 0.03, 0.06, rng.Next());
    NoiseBurst(b, 0.12, 0.45, 0.08f, 900, 1600, 0.7, 0.2, 0.15, rng.Next());
    const std::array<Fall, 4> landing{{{0.60, 1.25f}, {0.66, 1.1f}, {0.78, 0.9f}, {0.83, 0.8f}}};
    for (const Fall& f : landing)
        Hoof(b, f.at, f.gain, ground, rng.Next());
    b.FadeEdges(0.001, 0.02);
    b.Normalise(-3.0);
    return b;
}

} // namespace

Buffer MakeGait(Gait gait, Ground ground) {
    return gait == Gait::Jump ? Jump(ground) : Loop(gait, ground);
}

} // namespace synth
