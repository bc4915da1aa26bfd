/*
 * Renders sounds by summing voices into a float buffer and then shaping that buffer in place. Each
 * voice turns its start and length into frames, computes envelope and waveform sample by sample,
 * and passes the result to Add, which handles wrapping, dropping and panning. Voices keep their
 * running state in locals and take any randomness from a seed argument, so equal arguments add
 * equal samples. Scaling, fades and reverb act on what the buffer already holds, so they belong
 * after the voices; reverb can change the peak, so scale after it.
 */
#include "Synth.hpp"

#include <algorithm>

namespace synth {

// The sample count is computed from the frames member, so frames must stay declared before
// samples. Half a second of stereo at 22050 Hz gives 11025 frames and 22050 floats.
Buffer::Buffer(int rate_, int channels_, double seconds_, bool circular_)
    : rate(rate_), channels(channels_), circular(circular_),
      frames(static_cast<size_t>(std::lround(seconds_ * rate_))),
      samples(frames * static_cast<size_t>(channels_), 0.0f) {}

void Buffer::Add(size_t i, float v, float pan) {
    if (i >= frames) {
        if (!circular) return;
        i %= frames;
    }
    float* f = &samples[i * static_cast<size_t>(channels)];
    if (channels == 1) {
        f[0] += v;
        return;
    }
    // Constant-power pan.
    const double a = (static_cast<double>(pan) + 1.0) * 0.25 * kPi;
    // The root of two keeps a centred sound at unit gain on both sides: pan 0 gives cos(45°) x
    // 1.414 = 1. Hard left gives about 1.414 and 0, so panning can raise a channel's peak.
    f[0] += v * static_cast<float>(std::cos(a) * std::sqrt(2.0));
    f[1] += v * static_cast<float>(std::sin(a) * std::sqrt(2.0));
}

float Buffer::Peak() const {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void Buffer::Normalise(double dbfs) {
    const float peak = Peak();
    // Silence stays as it is; scaling it would divide by zero.
    if (peak <= 0.0f) return;
    // With a peak of 2.0 and a target of -6 dB, the scale is 0.501 / 2, about 0.25.
    const float scale = static_cast<float>(std::pow(10.0, dbfs / 20.0)) / peak;
    for (float& s : samples)
        s *= scale;
}

void Buffer::FadeEdges(double inSeconds, double outSeconds) {
    const size_t in = std::min(frames, Frame(inSeconds));
    const size_t out = std::min(frames, Frame(outSeconds));
    for (size_t i = 0; i < frames; ++i) {
        float g = 1.0f;
        if (i < in) g = static_cast<float>(i) / static_cast<float>(in);
        // Taking the smaller gain lets the two fades overlap in a short clip. With 100 frames and
        // a 10-frame fade out, frame 90 gets 0.9 and frame 99 gets 0.
        if (i + out >= frames && out > 0) g = std::min(g, static_cast<float>(frames - 1 - i) / out);
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] *= g;
    }
}

namespace {

// A feedback comb with a damping low pass in its loop.
struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float feedback;
    float damp = 0.0f;
    // Reads the oldest sample before overwriting it, so the delay equals the line's length. The
    // low pass has unit gain for steady input, so feedback alone sets how long low frequencies
    // ring, while higher ones die sooner.
    float Run(float in) {
        float out = line[pos];
        damp = 0.6f * out + 0.4f * damp;
        line[pos] = in + feedback * damp;
        pos = (pos + 1) % line.size();
        return out;
    }
};

struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
    float Run(float in) {
        float delayed = line[pos];
        float out = delayed - 0.5f * in;
        line[pos] = in + 0.5f * delayed;
        pos = (pos + 1) % line.size();
        return out;
    }
};

} // namespace

void Buffer::Reverb(float wet, double size) {
    // Delays in ms, a little different per side so the room is wide.
    static constexpr double kCombMs[2][4] = {{29.7, 37.1, 41.1, 43.7}, {30.9, 35.9, 40.3, 45.1}};
    static constexpr double kAllpassMs[2] = {5.0, 1.7};
    // Both sides mix their input from all channels, so the second side needs this copy: by then
    // the first has already overwritten its channel.
    std::vector<float> dry = samples;
    for (int side = 0; side < 2; ++side) {
        std::vector<Comb> combs;
        // The extra sample keeps a line from being empty, which the modulo in Run relies on. At
        // size 1 and 22050 Hz, 29.7 ms gives 655 samples. Feedback is 0.82 there and stops rising
        // at 0.87, below 1, so the echoes die away.
        for (double ms : kCombMs[side])
            combs.push_back({std::vector<float>(static_cast<size_t>(ms * size * rate / 1000.0) + 1, 0.0f), 0,
                             static_cast<float>(0.72 + 0.1 * std::min(size, 1.5))});
        std::vector<Allpass> passes;
        for (double ms : kAllpassMs)
            passes.push_back({std::vector<float>(static_cast<size_t>(ms * rate / 1000.0) + 1, 0.0f)});
        const int out = channels == 1 ? 0 : side;
        if (channels == 1 && side == 1) break;
        // A loop runs twice so its tail wraps into its own start; only the second pass is kept.
        const size_t passesToRun = circular ? 2 : 1;
        // The filters are not cleared between passes: the first pass only fills them with the tail
        // that the second starts from.
        for (size_t pass = 0; pass < passesToRun; ++pass) {
            for (size_t i = 0; i < frames; ++i) {
                float in = 0.0f;
                for (int c = 0; c < channels; ++c)
                    in += dry[i * channels + c];
                in /= static_cast<float>(channels);
                float r = 0.0f;
                for (Comb& comb : combs)
                    r += comb.Run(in);
                r *= 0.25f;
                for (Allpass& a : passes)
                    r = a.Run(r);
                if (pass + 1 == passesToRun) samples[i * channels + out] = dry[i * channels + out] + wet * r;
            }
        }
    }
}

// Equal temperament from note 69 at 440 Hz; 12 notes up doubles the pitch, so 81 gives 880 Hz.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void Tone(Buffer& b, double t, double hz, double seconds, float gain, const std::vector<Partial>& partials,
          double attack, double decay, double glide, float pan) {
    const size_t start = b.Frame(t);
    const size_t n = b.Frame(seconds);
    std::vector<double> phase(partials.size(), 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / b.rate;
        // The floor on attack avoids dividing by zero. The decay runs from the very start, not
        // from the end of the attack, and falls to about 37% after `decay` seconds.
        const double env = std::min(1.0, x / std::max(attack, 1e-4)) * std::exp(-x / decay);
        const double f = hz * std::pow(glide, x / seconds);
        double v = 0.0;
        for (size_t p = 0; p < partials.size(); ++p) {
            // Phase is accumulated rather than computed as frequency times time, so a gliding
            // pitch stays continuous.
            phase[p] += 2.0 * kPi * f * partials[p].ratio / b.rate;
            // Upper partials of a struck body die faster than the fundamental.
            v += partials[p].gain * std::sin(phase[p]) *
                 std::exp(-x * (partials[p].ratio - 1.0) / (4.0 * decay));
        }
        b.Add(start + i, static_cast<float>(gain * env * v), pan);
    }
}

void Held(Buffer& b, double t, double hz, double seconds, float gain, int harmonics, double attack,
          double release, double bright, double vibrato, float pan, uint32_t seed) {
    Rng rng(seed);
    const size_t start = b.Frame(t);
    const size_t n = b.Frame(seconds + release);
    // The vibrato phase is drawn before the harmonics' phases; changing the order of draws changes
    // the sound of every seed.
    const double vibPhase = rng.Uniform() * 2.0 * kPi;
    std::vector<double> phase(static_cast<size_t>(harmonics), 0.0);
    for (double& p : phase)
        p = rng.Uniform() * 2.0 * kPi;
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / b.rate;
        double env = std::min(1.0, x / attack);
        // At the very end this factor is exp(-1 / 0.3), about 0.036. The smoothing below turns
        // that into roughly 0.004 for a note that reached full level, so the cut-off is slight.
        if (x > seconds) env *= std::exp(-(x - seconds) / (0.3 * release));
        // Smooth start of the attack (no corner).
        env = env * env * (3.0 - 2.0 * env);
        // Vibrato grows in over the first 0.4 s, so the note begins on its true pitch.
        const double vib = vibrato * std::min(1.0, x / 0.4) * std::sin(2.0 * kPi * 5.0 * x + vibPhase);
        const double f = hz * std::pow(2.0, vib / 12.0);
        double v = 0.0;
        for (int h = 1; h <= harmonics; ++h) {
            phase[h - 1] += 2.0 * kPi * f * h / b.rate;
            // Harmonics fall as 1/h^2 when dull and open up towards 1/h as the note swells.
            const double tilt = 2.0 - bright * env;
            v += std::sin(phase[h - 1]) / std::pow(h, tilt);
        }
        b.Add(start + i, static_cast<float>(gain * env * v), pan);
    }
}

void Pluck(Buffer& b, double t, double hz, double seconds, float gain, double damping, float pan,
           uint32_t seed) {
    Rng rng(seed);
    // The line's length sets the pitch in whole samples: 220 Hz at 22050 Hz rounds to 100 samples,
    // or 220.5 Hz. At least two are needed for a sample to have a distinct neighbour.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(b.rate / hz)));
    std::vector<float> line(period);
    // A softened excitation: filtered noise makes a rounder, less harsh string.
    float lp = 0.0f;
    for (float& s : line) {
        lp = 0.5f * lp + 0.5f * rng.Noise();
        s = lp;
    }
    const size_t start = b.Frame(t);
    const size_t n = b.Frame(seconds);
    size_t pos = 0;
    const float keep = static_cast<float>(0.5 * (1.0 - damping));
    for (size_t i = 0; i < n; ++i) {
        const size_t next = (pos + 1) % period;
        const float out = line[pos];
        // Averaging neighbours on each trip round the line wears down high frequencies first;
        // damping above 0 also shrinks the whole signal.
        line[pos] = keep * (line[pos] + line[next]);
        pos = next;
        const double x = static_cast<double>(i) / b.rate;
        const double fade = x > seconds - 0.05 ? std::max(0.0, (seconds - x) / 0.05) : 1.0;
        b.Add(start + i, static_cast<float>(gain * out * fade * std::min(1.0, x / 0.002)), pan);
    }
}

void NoiseBurst(Buffer& b, double t, double seconds, float gain, double hz, double toHz, double q,
                double attack, double decay, uint32_t seed, float pan) {
    Rng rng(seed);
    Svf filter;
    const size_t start = b.Frame(t);
    const size_t n = b.Frame(seconds);
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / b.rate;
        // The centre moves by equal ratios, so 4000 to 1000 Hz passes 2000 Hz halfway; both ends
        // must be above zero. Only the coefficients change, and the filter's state carries on.
        filter.Set(hz * std::pow(toHz / hz, x / seconds), q, b.rate);
        // Unlike in Tone, the decay waits until the attack is over.
        const double env =
            std::min(1.0, x / std::max(attack, 1e-4)) * std::exp(-std::max(0.0, x - attack) / decay);
        const double fade = x > seconds - 0.01 ? std::max(0.0, (seconds - x) / 0.01) : 1.0;
        b.Add(start + i, static_cast<float>(gain * env * fade * filter.Band(rng.Noise())), pan);
    }
}

void Knock(Buffer& b, double t, double hz, float gain, double decay, bool metal, uint32_t seed) {
    Rng rng(seed);
    // Modes of a free bar (wood) or of a plate (metal), a little detuned per strike.
    static const std::vector<double> kWood = {1.0, 2.76, 5.40, 8.93};
    static const std::vector<double> kMetal = {1.0, 1.59, 2.14, 2.65, 3.91, 5.2};
    const std::vector<double>& modes = metal ? kMetal : kWood;
    std::vector<Partial> partials;
    for (size_t i = 0; i < modes.size(); ++i)
        partials.push_back({modes[i] * rng.Range(0.98f, 1.02f), (metal ? 0.7 : 0.5) / (1.0 + i)});
    // Six decay times leave about 0.25% of the level, so the tone can stop without a fade. The
    // click uses the next seed, so its noise does not replay the draws that detuned the modes.
    Tone(b, t, hz, decay * 6.0, gain, partials, 0.0008, decay);
    // The contact itself: a very short click.
    NoiseBurst(b, t, 0.02, gain * 0.6f, metal ? 4000 : 2500, metal ? 3000 : 1500, 0.7, 0.0005, 0.004,
               seed + 1);
}

} // namespace synth
