#pragma once
// The small synthesiser behind every shipped sound: a float sample buffer, seeded noise, filters and a
// few voices (tones with partials, plucked strings, noise bursts) that the clip makers place in time.
//
// Design: a buffer can be circular. Then whatever is written past its end wraps round to its start, so
// a hoof beat, a held note or a reverb tail that crosses the loop point lands at the beginning instead
// of being cut: a looping clip joins without a click by construction.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;
constexpr int kEffectRate = 22050;

struct Buffer {
    Buffer(int rate, int channels, double seconds, bool circular);

    int rate;
    int channels;
    bool circular;
    size_t frames;
    std::vector<float> samples; // interleaved

    double seconds() const { return static_cast<double>(frames) / rate; }
    size_t Frame(double t) const { return static_cast<size_t>(std::lround(t * rate)); }
    // Adds to frame `i` (wrapped when circular, dropped past the end otherwise); pan -1 left .. 1 right.
    void Add(size_t i, float v, float pan = 0.0f);
    float Peak() const;
    // Scales so that the loudest sample sits at `dbfs` (for example -3).
    void Normalise(double dbfs);
    // Short fades so that a one-shot starts and ends at silence.
    void FadeEdges(double inSeconds, double outSeconds);
    // A stereo room: a few delayed, filtered echoes per side; wraps when circular.
    void Reverb(float wet, double size = 1.0);
};

// Seeded, so every generated file is the same on every run.
class Rng {
public:
    explicit Rng(uint32_t seed) : m_state(seed ? seed : 1u) {}
    uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    float Uniform() { return static_cast<float>(Next() >> 8) / 16777216.0f; } // [0, 1)
    float Range(float a, float b) { return a + (b - a) * Uniform(); }
    float Noise() { return 2.0f * Uniform() - 1.0f; }

private:
    uint32_t m_state;
};

// A state-variable filter (trapezoidal form: stable at every setting): low, band and high pass.
class Svf {
public:
    void Set(double hz, double q, int rate) {
        const double g = std::tan(kPi * std::min(hz, rate * 0.45) / rate);
        m_k = 1.0 / q;
        m_a1 = 1.0 / (1.0 + g * (g + m_k));
        m_a2 = g * m_a1;
        m_a3 = g * m_a2;
    }
    void Run(float in) {
        const double v3 = in - m_ic2;
        const double v1 = m_a1 * m_ic1 + m_a2 * v3;
        const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        m_low = v2;
        m_band = v1;
        m_high = in - m_k * v1 - v2;
    }
    float Low(float in) { return Run(in), static_cast<float>(m_low); }
    float Band(float in) { return Run(in), static_cast<float>(m_band); }
    float High(float in) { return Run(in), static_cast<float>(m_high); }

private:
    double m_k = 1, m_a1 = 0, m_a2 = 0, m_a3 = 0, m_ic1 = 0, m_ic2 = 0, m_low = 0, m_band = 0, m_high = 0;
};

double NoteHz(int midi);

// A decaying tone made of partials (ratio, gain); `glide` multiplies the pitch from start to end.
struct Partial {
    double ratio;
    double gain;
};
void Tone(Buffer& b, double t, double hz, double seconds, float gain, const std::vector<Partial>& partials,
          double attack, double decay, double glide = 1.0, float pan = 0.0f);
// A held note with attack and release (pads, brass, flute); `bright` adds upper harmonics as it swells,
// `vibrato` in semitones at 5 Hz.
void Held(Buffer& b, double t, double hz, double seconds, float gain, int harmonics, double attack,
          double release, double bright, double vibrato, float pan, uint32_t seed);
// A plucked string (Karplus-Strong).
void Pluck(Buffer& b, double t, double hz, double seconds, float gain, double damping, float pan,
           uint32_t seed);
// Filtered noise with an attack and an exponential decay; the band centre glides from `hz` to `toHz`.
void NoiseBurst(Buffer& b, double t, double seconds, float gain, double hz, double toHz, double q,
                double attack, double decay, uint32_t seed, float pan = 0.0f);
// A struck wooden or metal body: inharmonic partials that die fast.
void Knock(Buffer& b, double t, double hz, float gain, double decay, bool metal, uint32_t seed);

} // namespace synth
