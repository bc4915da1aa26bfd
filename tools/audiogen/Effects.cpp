// The one-shot effects and the two short loops (warning, wind), and the table of every clip.
#include "Clips.hpp"

namespace synth {
namespace {

const std::vector<Partial> kBell = {{1, 1}, {2.0, 0.35}, {3.0, 0.12}, {4.2, 0.06}};
const std::vector<Partial> kSoft = {{1, 1}, {2, 0.2}, {3, 0.05}};

Buffer OneShot(double seconds) {
    return Buffer(kEffectRate, 1, seconds, false);
}

Buffer Finish(Buffer b, double dbfs = -3.0) {
    b.FadeEdges(0.001, 0.03);
    b.Normalise(dbfs);
    return b;
}

// ---- buttons and menu ------------------------------------------------------------------------------

Buffer ButtonStone() {
    Buffer b = OneShot(0.14);
    Tone(b, 0, 520, 0.12, 1.0f, {{1, 1}, {2.3, 0.3}}, 0.001, 0.022, 0.55);
    NoiseBurst(b, 0, 0.03, 0.5f, 3000, 2000, 0.8, 0.0005, 0.004, 11);
    return Finish(b, -4.0);
}

Buffer ButtonWood() {
    Buffer b = OneShot(0.3);
    Knock(b, 0, 620, 1.0f, 0.045, false, 21);
    Knock(b, 0.07, 820, 0.6f, 0.035, false, 22);
    return Finish(b, -4.0);
}

Buffer PageTurn() {
    Buffer b = OneShot(0.4);
    NoiseBurst(b, 0.0, 0.35, 1.0f, 2500, 6000, 0.9, 0.12, 0.08, 31);
    Rng rng(32);
    for (int i = 0; i < 6; ++i)
        NoiseBurst(b, rng.Range(0.03f, 0.28f), 0.02, 0.35f, 5000, 5000, 2, 0.0005, 0.003, rng.Next());
    return Finish(b, -5.0);
}

Buffer LevelUp() {
    Buffer b = OneShot(1.3);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i)
        Tone(b, 0.07 * i, NoteHz(notes[i]), 0.9, 0.5f, kBell, 0.002, 0.25);
    for (int n : {72, 76, 79, 84})
        Held(b, 0.35, NoteHz(n), 0.3, 0.12f, 6, 0.05, 0.5, 0.8, 0.05, 0, static_cast<uint32_t>(n));
    NoiseBurst(b, 0.3, 0.8, 0.08f, 7000, 9000, 1.5, 0.05, 0.2, 41);
    return Finish(b);
}

Buffer Coin() {
    Buffer b = OneShot(0.5);
    Tone(b, 0.0, 987.8, 0.1, 0.7f, kBell, 0.001, 0.06);
    Tone(b, 0.07, 1318.5, 0.42, 0.8f, kBell, 0.001, 0.12);
    return Finish(b);
}

// ---- the stable horse ------------------------------------------------------------------------------

// A snort: a short breath in, then a fluttering blow out through the lips.
Buffer Sneeze() {
    Buffer b = OneShot(0.85);
    NoiseBurst(b, 0.0, 0.18, 0.25f, 2500, 3000, 0.7, 0.1, 0.05, 51);
    Rng rng(52);
    Svf lp;
    lp.Set(900, 0.8, b.rate);
    const size_t start = b.Frame(0.22), n = b.Frame(0.58);
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / b.rate;
        const double flutter = 0.55 + 0.45 * std::sin(2 * kPi * (32 - 10 * x) * x);
        const double env = std::min(1.0, x / 0.02) * std::exp(-x / 0.2);
        b.Add(start + i, static_cast<float>(env * flutter * lp.Low(rng.Noise()) * 2.0));
    }
    return Finish(b);
}

// A head shake: the bridle's rings jingle and the ears flap.
Buffer HeadShake() {
    Buffer b = OneShot(0.7);
    Rng rng(61);
    for (int i = 0; i < 9; ++i)
        Knock(b, rng.Range(0.02f, 0.45f), rng.Range(2200, 3600), rng.Range(0.2f, 0.45f), 0.03, true,
              rng.Next());
    for (int i = 0; i < 5; ++i)
        NoiseBurst(b, 0.05 + 0.08 * i, 0.06, 0.35f, 400, 300, 0.7, 0.01, 0.02, rng.Next());
    return Finish(b, -4.0);
}

// A harmonic voice through two formants, the pitch following `hz(x)` (x in seconds).
template <class PitchFn, class GainFn>
void Voice(Buffer& b, double t, double seconds, PitchFn hz, GainFn gain, double f1, double f2,
           uint32_t seed) {
    Svf a, c, breath;
    a.Set(f1, 2.5, b.rate);
    c.Set(f2, 3.0, b.rate);
    // The plain sawtooth folds its upper harmonics back down at this rate: only a dull share of it
    // goes past the formants.
    breath.Set(2500, 0.7, b.rate);
    Rng rng(seed);
    double phase = 0;
    const size_t start = b.Frame(t), n = b.Frame(seconds);
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / b.rate;
        phase += hz(x) / b.rate;
        phase -= std::floor(phase);
        const float saw = static_cast<float>(2 * phase - 1) + 0.05f * rng.Noise();
        const float v = a.Band(saw) + 0.6f * c.Band(saw) + 0.15f * breath.Low(saw);
        b.Add(start + i, static_cast<float>(gain(x)) * v);
    }
}

// The whinny: a leap up, a trilled fall, and a few low nickers at the end.
Buffer Whinny() {
    Buffer b = OneShot(1.5);
    Voice(
        b, 0.0, 1.15,
        [](double x) {
            const double rise = x < 0.12 ? 520 + 3300 * x : 916 - 420 * (x - 0.12);
            const double trill = 1.0 + std::min(0.08, 0.12 * x) * std::sin(2 * kPi * 13 * x);
            return rise * trill;
        },
        [](double x) { return std::min(1.0, x / 0.04) * (x > 0.9 ? std::max(0.0, (1.15 - x) / 0.25) : 1.0); },
        1100, 2600, 71);
    for (int k = 0; k < 3; ++k)
        Voice(
            b, 1.12 + 0.11 * k, 0.09, [](double) { return 180.0; },
            [](double x) { return std::sin(kPi * x / 0.09) * 0.6; }, 700, 1500, 72 + k);
    return Finish(b);
}

// The short, low nicker of a horse looking up.
Buffer Nicker() {
    Buffer b = OneShot(0.7);
    Voice(
        b, 0.0, 0.6, [](double x) { return 150 - 30 * x; },
        [](double x) {
            const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * 9 * x - kPi / 2);
            return pulse * std::min(1.0, x / 0.03) * std::max(0.0, 1.0 - x / 0.6);
        },
        600, 1400, 81);
    return Finish(b);
}

// ---- race ------------------------------------------------------------------------------------------

Buffer CountBeep() {
    Buffer b = OneShot(0.35);
    Tone(b, 0, 880, 0.3, 1.0f, kSoft, 0.004, 0.12);
    return Finish(b);
}

// "Go": a higher, longer beep, the gate's latch and the clang of its doors swinging open.
Buffer Go() {
    Buffer b = OneShot(1.6);
    Tone(b, 0, 1318.5, 0.8, 0.8f, kSoft, 0.004, 0.3);
    Knock(b, 0.02, 1400, 0.5f, 0.02, true, 91);
    Knock(b, 0.05, 210, 0.9f, 0.35, true, 92);
    Knock(b, 0.09, 260, 0.6f, 0.3, true, 93);
    NoiseBurst(b, 0.05, 0.5, 0.25f, 700, 300, 0.6, 0.01, 0.15, 94);
    b.Reverb(0.25f, 1.2);
    return Finish(b);
}

// A crowd on its feet: many voices on vowels, a wash of noise and clapping hands.
Buffer Cheer() {
    Buffer b(kEffectRate, 1, 3.2, false);
    Rng rng(101);
    auto shape = [](double x) {
        return std::min(1.0, x / 0.35) * std::min(1.0, std::max(0.0, (3.1 - x) / 1.8));
    };
    for (int v = 0; v < 36; ++v) {
        const double base = rng.Range(170, 420), start = rng.Range(0.0f, 0.4f), len = rng.Range(1.6f, 2.8f);
        const double rate = rng.Range(4, 7), depth = rng.Range(0.02f, 0.06f);
        const double f1 = rng.Range(600, 900), f2 = rng.Range(1000, 1500);
        Voice(
            b, start, len,
            [=](double x) {
                return base * (1 + 0.15 * std::min(1.0, x / 0.3)) *
                       (1 + depth * std::sin(2 * kPi * rate * x));
            },
            [=](double x) {
                return 0.05 * std::min(1.0, x / 0.1) * shape(x + start) * std::max(0.0, 1 - x / len);
            },
            f1, f2, rng.Next());
    }
    NoiseBurst(b, 0, 3.2, 0.5f, 900, 700, 0.5, 0.3, 1.2, rng.Next());
    for (int c = 0; c < 90; ++c) {
        const double t = rng.Range(0.1f, 2.9f);
        NoiseBurst(b, t, 0.03, 0.35f * static_cast<float>(shape(t)), rng.Range(1000, 2200), 1500, 1.0, 0.0005,
                   0.006, rng.Next());
    }
    b.Reverb(0.2f);
    return Finish(b);
}

Buffer Whoosh(double seconds, double fromHz, double toHz, uint32_t seed) {
    Buffer b = OneShot(seconds);
    NoiseBurst(b, 0, seconds, 1.0f, fromHz, toHz, 1.2, seconds * 0.45, seconds * 0.25, seed);
    return b;
}

Buffer TextFly() {
    return Finish(Whoosh(0.45, 2200, 600, 111), -5.0);
}

// A booster: a rising rush with a tone that climbs under it, and sparkles at the top.
Buffer Skill() {
    Buffer b = Whoosh(0.9, 400, 4000, 121);
    Tone(b, 0, 300, 0.6, 0.25f, {{1, 1}, {2, 0.3}}, 0.2, 0.5, 4.0);
    for (int i = 0; i < 6; ++i)
        Tone(b, 0.45 + 0.05 * i, NoteHz(91 + 2 * (i % 3)), 0.3, 0.12f, kBell, 0.001, 0.08);
    return Finish(b);
}

Buffer Star() {
    Buffer b = OneShot(1.0);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        Tone(b, 0.045 * i, NoteHz(notes[i]), 0.8, 0.5f, kBell, 0.001, 0.18);
    NoiseBurst(b, 0.1, 0.6, 0.05f, 8000, 9500, 2, 0.05, 0.15, 131);
    b.Reverb(0.2f);
    return Finish(b);
}

// The reward counter's tick: short, so it can repeat quickly.
Buffer RewardTick() {
    Buffer b = OneShot(0.16);
    Tone(b, 0, 1760, 0.15, 0.8f, {{1, 1}, {1.5, 0.3}}, 0.001, 0.04);
    return Finish(b, -5.0);
}

// The finish warning: a two-note call that repeats while it loops.
Buffer Warning() {
    Buffer b(kEffectRate, 1, 0.8, true);
    Tone(b, 0.0, 987.8, 0.22, 0.8f, {{1, 1}, {3, 0.15}}, 0.005, 0.12);
    Tone(b, 0.4, 784.0, 0.22, 0.8f, {{1, 1}, {3, 0.15}}, 0.005, 0.12);
    b.Normalise(-4.0);
    return b;
}

// Wind past the ears at speed: filtered noise whose band sways with slow gusts.
Buffer Wind() {
    Buffer b(kEffectRate, 1, 4.0, true);
    Rng rng(141);
    std::vector<float> noise(b.frames);
    for (float& n : noise)
        n = rng.Noise();
    Svf band, low;
    // Two passes over the periodic noise; the second is the steady, seamless one.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < b.frames; ++i) {
            const double x = static_cast<double>(i) / b.frames; // one loop = 1
            const double gust = 0.5 + 0.3 * std::sin(2 * kPi * x) + 0.2 * std::sin(2 * kPi * 3 * x + 1.0);
            band.Set(350 + 700 * gust, 1.8, b.rate);
            low.Set(2500, 0.7, b.rate);
            const float v =
                band.Band(noise[i]) * static_cast<float>(0.4 + 0.6 * gust) + 0.15f * low.Low(noise[i]);
            if (pass == 1) b.samples[i] = v;
        }
    b.Normalise(-6.0);
    return b;
}

// A bar knocked off its stands: the hit, then the pole bouncing on the ground.
Buffer WoodFall() {
    Buffer b = OneShot(1.0);
    Rng rng(151);
    const double at[] = {0.0, 0.2, 0.34, 0.43, 0.49, 0.53};
    for (int i = 0; i < 6; ++i) {
        const float g = 1.0f / (1.0f + 0.6f * i);
        Knock(b, at[i], rng.Range(420, 560), g, 0.05, false, rng.Next());
        if (i > 0) Tone(b, at[i], 90, 0.1, 0.4f * g, {{1, 1}}, 0.002, 0.03, 0.7);
    }
    return Finish(b);
}

// A wooden wall coming down: a crash, its boards clattering and a heavy thud.
Buffer WallFall() {
    Buffer b = OneShot(1.5);
    Rng rng(161);
    NoiseBurst(b, 0, 0.6, 0.8f, 1500, 500, 0.6, 0.003, 0.12, rng.Next());
    Tone(b, 0.05, 70, 0.6, 1.0f, {{1, 1}, {1.5, 0.3}}, 0.003, 0.15, 0.6);
    for (int i = 0; i < 14; ++i) {
        const double t = 0.03 + 0.9 * std::pow(rng.Uniform(), 1.6);
        Knock(b, t, rng.Range(160, 380), rng.Range(0.3f, 0.8f) * static_cast<float>(1.0 - 0.6 * t), 0.06,
              false, rng.Next());
    }
    Tone(b, 0.55, 55, 0.5, 0.7f, {{1, 1}}, 0.003, 0.12, 0.7);
    b.Reverb(0.15f);
    return Finish(b);
}

// A horse in the water: a plunge, a spray rising then falling, drops.
Buffer Splash() {
    Buffer b = OneShot(1.1);
    Rng rng(171);
    Tone(b, 0, 85, 0.3, 0.8f, {{1, 1}}, 0.004, 0.07, 0.6);
    NoiseBurst(b, 0, 0.9, 1.0f, 700, 3500, 1.0, 0.04, 0.22, rng.Next());
    for (int i = 0; i < 14; ++i)
        Tone(b, rng.Range(0.12f, 0.9f), rng.Range(600, 1400), 0.05, rng.Range(0.1f, 0.25f), {{1, 1}}, 0.002,
             0.015, 1.8);
    return Finish(b);
}

// ---- result fanfares -------------------------------------------------------------------------------

void Brass(Buffer& b, double t, int note, double seconds, float gain, uint32_t seed, float pan = 0.0f) {
    Held(b, t, NoteHz(note), seconds, gain, 10, 0.04, 0.25, 1.0, 0.08, pan, seed);
}

Buffer Win() {
    Buffer b(kEffectRate, 2, 3.2, false);
    // A triplet pick-up into a held major chord, with a timpani roll under it.
    const int lead[] = {67, 67, 67, 72};
    const double at[] = {0.0, 0.13, 0.26, 0.4};
    for (int i = 0; i < 4; ++i)
        Brass(b, at[i], lead[i], i < 3 ? 0.1 : 0.25, 0.35f, 180 + i);
    const int chord[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        Brass(b, 0.7, chord[i], 1.6, 0.22f, 190 + i, -0.5f + 0.33f * i);
    Brass(b, 0.7, 48, 1.6, 0.3f, 199);
    Rng rng(198);
    for (double t = 0.6; t < 2.2; t += 0.05)
        Tone(b, t, 65.4 * rng.Range(0.99f, 1.01f), 0.3, 0.15f + 0.2f * static_cast<float>(t > 2.1),
             {{1, 1}, {1.5, 0.4}, {2, 0.2}}, 0.002, 0.12);
    for (int i = 0; i < 4; ++i)
        Tone(b, 0.7 + 0.03 * i, NoteHz(chord[i] + 12), 1.5, 0.06f, kBell, 0.002, 0.5);
    b.Reverb(0.3f, 1.3);
    return Finish(b);
}

Buffer Lose() {
    Buffer b(kEffectRate, 2, 2.8, false);
    // The falling "wah-wah-wah-waah" of a sad trombone, then a soft low minor chord.
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i)
        Held(b, 0.42 * i, NoteHz(notes[i]), i < 3 ? 0.3 : 0.9, 0.35f, 8, 0.06, 0.2, 0.6, i < 3 ? 0.05 : 0.4,
             0.0f, 210 + i);
    for (int n : {52, 55, 59})
        Held(b, 1.3, NoteHz(n), 1.0, 0.12f, 5, 0.2, 0.4, 0.3, 0.02, n == 52 ? -0.4f : 0.4f, 220 + n);
    b.Reverb(0.3f, 1.2);
    return Finish(b);
}

} // namespace

const std::vector<ClipSpec>& AllClips() {
    static const std::vector<ClipSpec> clips = {
        {"button1", false, ButtonStone},
        {"button2", false, ButtonWood},
        {"page", false, PageTurn},
        {"levelup", false, LevelUp},
        {"gold", false, Coin},
        {"sneeze", false, Sneeze},
        {"head", false, HeadShake},
        {"scream", false, Whinny},
        {"scream2", false, Nicker},
        {"timing1", false, CountBeep},
        {"timing2", false, Go},
        {"cheer", false, Cheer},
        {"fly", false, TextFly},
        {"skill", false, Skill},
        {"star", false, Star},
        {"number", false, RewardTick},
        {"warning", false, Warning},
        {"wind", false, Wind},
        {"wood", false, WoodFall},
        {"fall", false, WallFall},
        {"water", false, Splash},
        {"game_win", false, Win},
        {"game_lose", false, Lose},
        {"ui_menu", true, MakeMenuMusic},
        {"game_race", true, MakeRaceMusic},
        // Hoof loops on grass carry the names the race asks for; sand and water add a suffix.
        {"walk", false, [] { return MakeGait(Gait::Walk, Ground::Grass); }},
        {"run2", false, [] { return MakeGait(Gait::Jog, Ground::Grass); }},
        {"run4", false, [] { return MakeGait(Gait::Run, Ground::Grass); }},
        {"jump", false, [] { return MakeGait(Gait::Jump, Ground::Grass); }},
        {"walk_sand", false, [] { return MakeGait(Gait::Walk, Ground::Sand); }},
        {"run2_sand", false, [] { return MakeGait(Gait::Jog, Ground::Sand); }},
        {"run4_sand", false, [] { return MakeGait(Gait::Run, Ground::Sand); }},
        {"jump_sand", false, [] { return MakeGait(Gait::Jump, Ground::Sand); }},
        {"walk_water", false, [] { return MakeGait(Gait::Walk, Ground::Water); }},
        {"run2_water", false, [] { return MakeGait(Gait::Jog, Ground::Water); }},
        {"run4_water", false, [] { return MakeGait(Gait::Run, Ground::Water); }},
        {"jump_water", false, [] { return MakeGait(Gait::Jump, Ground::Water); }},
    };
    return clips;
}

} // namespace synth
