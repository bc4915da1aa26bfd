// The two music loops. Each is a chord progression in sections, played by a soft pad, plucked
// arpeggios, a bass and (in some sections) a melody made from the chords, with light percussion. The
// sections change what plays so that a few minutes of looping do not tire the ear; the buffer is
// circular, so the last bar's tails ring on into the first and the loop has no seam.
#include "Clips.hpp"

#include <algorithm>
#include <array>

namespace synth {
namespace {

constexpr int kMusicRate = 22050;

struct Chord {
    int root; // MIDI note of the root in the bass octave
    bool minor;
    std::array<int, 3> Triad(int octaveUp) const {
        return {root + 12 * octaveUp, root + (minor ? 3 : 4) + 12 * octaveUp, root + 7 + 12 * octaveUp};
    }
};

// Roots in the octave from E2 (40) up.
constexpr Chord C{48, false}, D{50, false}, E_m{52, true}, G{43, false}, A{45, false}, A_m{45, true},
    B_m{47, true}, Fs_m{42, true};

struct Section {
    std::vector<Chord> bars;
    bool melody;
    int arpPattern; // which arpeggio figure
    bool drums;     // full kit (race) or shaker only (menu)
};

struct Song {
    double bpm;
    std::vector<int> scale; // pitch classes of the key
    std::vector<Section> sections;
    float padGain, arpGain, bassGain, leadGain, drumGain;
    int arpDivision; // notes per beat
    bool race;
    uint32_t seed;
};

double Beat(const Song& s) {
    return 60.0 / s.bpm;
}

int Bars(const Song& s) {
    int n = 0;
    for (const Section& sec : s.sections)
        n += static_cast<int>(sec.bars.size());
    return n;
}

bool InScale(const Song& s, int midi) {
    return std::find(s.scale.begin(), s.scale.end(), midi % 12) != s.scale.end();
}

// The scale note `steps` scale degrees from `midi` (which is in the scale).
int Step(const Song& s, int midi, int steps) {
    while (steps != 0) {
        midi += steps > 0 ? 1 : -1;
        if (InScale(s, midi)) steps += steps > 0 ? -1 : 1;
    }
    return midi;
}

// The chord tone nearest to `midi`.
int NearestChordTone(const Chord& c, int midi) {
    int best = midi, bestDist = 99;
    for (int octave = 3; octave <= 6; ++octave)
        for (int n : c.Triad(0)) {
            const int cand = n % 12 + 12 * octave;
            if (std::abs(cand - midi) < bestDist) bestDist = std::abs(cand - midi), best = cand;
        }
    return best;
}

void Drums(Buffer& b, const Song& s, double bar, bool full, bool fill, Rng& rng) {
    const double beat = Beat(s);
    for (int e = 0; e < 8; ++e) {
        const double t = bar + e * beat * 0.5;
        // Hats or shaker on every eighth, the off-beats a little louder.
        NoiseBurst(b, t, 0.05, s.drumGain * (e % 2 ? 0.22f : 0.14f), full ? 8000 : 6000, full ? 7000 : 5500,
                   1.0, full ? 0.001 : 0.01, full ? 0.015 : 0.025, rng.Next(), 0.3f);
        if (!full) continue;
        if (e == 0 || e == 4 || (e == 5 && fill))
            Tone(b, t, 110, 0.25, s.drumGain * 1.1f, {{1, 1}, {1.6, 0.2}}, 0.001, 0.09, 0.35);
        if (e == 2 || e == 6) {
            NoiseBurst(b, t, 0.15, s.drumGain * 0.55f, 2200, 1800, 0.7, 0.001, 0.05, rng.Next(), -0.1f);
            Tone(b, t, 185, 0.1, s.drumGain * 0.35f, {{1, 1}}, 0.001, 0.04, 0.8);
        }
    }
    // A galloping tom figure leads into the next section.
    if (fill && full)
        for (int k = 0; k < 6; ++k)
            Tone(b, bar + 3 * beat + k * beat / 6, 150 - 12 * k, 0.2, s.drumGain * 0.5f, {{1, 1}, {1.5, 0.3}},
                 0.001, 0.08, 0.7, -0.4f + 0.15f * k);
}

void Arpeggio(Buffer& b, const Song& s, double bar, const Chord& c, int pattern, Rng& rng) {
    static const std::vector<std::vector<int>> kFigures = {{0, 1, 2, 3, 2, 1, 0, 1},
                                                           {0, 2, 1, 3, 0, 2, 1, 2},
                                                           {0, 1, 2, 1, 3, 2, 1, 2},
                                                           {3, 2, 1, 0, 1, 2, 3, 2}};
    const std::vector<int>& fig = kFigures[static_cast<size_t>(pattern) % kFigures.size()];
    const std::array<int, 3> t = c.Triad(2);
    const int tones[4] = {t[0], t[1], t[2], t[0] + 12};
    const double step = Beat(s) / s.arpDivision;
    const int count = 4 * s.arpDivision;
    for (int i = 0; i < count; ++i) {
        const int n = tones[fig[static_cast<size_t>(i) % fig.size()]];
        const float accent = i % s.arpDivision == 0 ? 1.0f : 0.7f;
        Pluck(b, bar + i * step + 0.004 * rng.Noise(), NoteHz(n), step * 2.5, s.arpGain * accent, 0.012,
              (i % 2 ? 0.35f : -0.35f), rng.Next());
    }
}

void Bass(Buffer& b, const Song& s, double bar, const Chord& c, const Chord& next, Rng& rng) {
    const double beat = Beat(s);
    const std::vector<Partial> tone = {{1, 1}, {2, 0.35}, {3, 0.1}};
    if (s.race) {
        // Driving eighths on the root, jumping the octave on the off-beats, a walk up to the next bar.
        for (int e = 0; e < 8; ++e) {
            int n = c.root + (e % 2 ? 12 : 0);
            if (e == 7 && next.root != c.root) n = next.root + (next.root > c.root ? -2 : 2);
            Tone(b, bar + e * beat * 0.5, NoteHz(n), beat * 0.45, s.bassGain, tone, 0.004, beat * 0.3);
        }
        return;
    }
    Held(b, bar, NoteHz(c.root), beat * 1.8, s.bassGain, 3, 0.02, 0.3, 0.2, 0.0, 0, rng.Next());
    Held(b, bar + 2 * beat, NoteHz(c.root + 7), beat * 1.6, s.bassGain * 0.8f, 3, 0.02, 0.3, 0.2, 0.0, 0,
         rng.Next());
}

void Pad(Buffer& b, const Song& s, double bar, const Chord& c, Rng& rng) {
    const std::array<int, 3> t = c.Triad(1);
    const float pans[3] = {-0.6f, 0.0f, 0.6f};
    for (int i = 0; i < 3; ++i)
        Held(b, bar, NoteHz(t[static_cast<size_t>(i)]), 4 * Beat(s) - 0.2, s.padGain, 5, 0.6, 1.2, 0.4, 0.04,
             pans[i], rng.Next());
}

// A melody for one section: chord tones on strong beats, steps between them, a long note to close.
void Melody(Buffer& b, const Song& s, double start, const Section& sec, Rng& rng) {
    static const std::vector<std::vector<double>> kRhythms = {
        {0, 1, 2, 3}, {0, 1.5, 2, 3}, {0, 0.5, 1, 2, 3}, {0, 2, 2.5, 3}, {0, 1, 1.5, 2.5}};
    const double beat = Beat(s);
    int note = NearestChordTone(sec.bars[0], s.race ? 78 : 74);
    size_t rhythm = 0;
    for (size_t k = 0; k < sec.bars.size(); ++k) {
        const double bar = start + k * 4 * beat;
        const bool last = k + 1 == sec.bars.size();
        if (last) {
            Held(b, bar, NoteHz(NearestChordTone(sec.bars[k], note)), 3 * beat, s.leadGain, 6, 0.05, 0.6, 0.6,
                 0.15, 0.1f, rng.Next());
            break;
        }
        // Every other bar echoes the rhythm of the one before, so phrases come in pairs.
        if (k % 2 == 0) rhythm = rng.Next() % kRhythms.size();
        const std::vector<double>& r = kRhythms[rhythm];
        for (size_t i = 0; i < r.size(); ++i) {
            if (r[i] == 0 || r[i] == 2)
                note = NearestChordTone(sec.bars[k], Step(s, note, static_cast<int>(rng.Next() % 3) - 1));
            else
                note = Step(s, note, (rng.Next() % 2) ? 1 : -1);
            note = std::clamp(note, s.race ? 69 : 67, 86);
            if (!InScale(s, note)) note = Step(s, note - 1, 1);
            const double len = (i + 1 < r.size() ? r[i + 1] : 4.0) - r[i];
            Held(b, bar + r[i] * beat, NoteHz(note), len * beat * 0.85, s.leadGain, 6, 0.03, 0.25, 0.6, 0.12,
                 0.1f, rng.Next());
        }
    }
}

Buffer Render(const Song& s) {
    const double barLen = 4 * Beat(s);
    Buffer b(kMusicRate, 2, barLen * Bars(s), true);
    Rng rng(s.seed);
    double t = 0;
    for (size_t si = 0; si < s.sections.size(); ++si) {
        const Section& sec = s.sections[si];
        if (sec.melody) Melody(b, s, t, sec, rng);
        for (size_t k = 0; k < sec.bars.size(); ++k) {
            const Chord& c = sec.bars[k];
            const bool endOfSection = k + 1 == sec.bars.size();
            const Section& nextSec = endOfSection ? s.sections[(si + 1) % s.sections.size()] : sec;
            const Chord& next = endOfSection ? nextSec.bars[0] : sec.bars[k + 1];
            Pad(b, s, t, c, rng);
            Arpeggio(b, s, t, c, sec.arpPattern, rng);
            Bass(b, s, t, c, next, rng);
            // The menu's quiet sections have no percussion; the race's breakdown keeps only the hats.
            if (sec.drums || s.race) Drums(b, s, t, sec.drums && s.race, endOfSection, rng);
            t += barLen;
        }
    }
    b.Reverb(0.3f, 1.2);
    b.Normalise(-3.0);
    return b;
}

} // namespace

// Calm and warm for the stable and menus: G major at 80 beats per minute, 24 bars (72 s).
Buffer MakeMenuMusic() {
    Song s;
    s.bpm = 80;
    s.scale = {7, 9, 11, 0, 2, 4, 6};
    s.sections = {{{G, D, E_m, C, G, D, C, D}, false, 0, false},
                  {{E_m, C, G, D, E_m, C, A_m, D}, true, 1, true},
                  {{C, D, B_m, E_m, C, D, G, G}, true, 2, true}};
    s.padGain = 0.05f, s.arpGain = 0.2f, s.bassGain = 0.16f, s.leadGain = 0.09f, s.drumGain = 0.25f;
    s.arpDivision = 2;
    s.race = false;
    s.seed = 7001;
    return Render(s);
}

// Bright and moving for the race: D major at 120 beats per minute, 32 bars (64 s); the third section
// drops the kit and the melody to let the ear rest.
Buffer MakeRaceMusic() {
    Song s;
    s.bpm = 120;
    s.scale = {2, 4, 6, 7, 9, 11, 1};
    s.sections = {{{D, A, B_m, G, D, A, G, A}, false, 0, true},
                  {{D, A, B_m, G, D, A, G, A}, true, 1, true},
                  {{B_m, G, D, A, B_m, G, E_m, A}, false, 3, false},
                  {{G, A, Fs_m, B_m, G, A, D, A}, true, 2, true}};
    s.padGain = 0.04f, s.arpGain = 0.14f, s.bassGain = 0.15f, s.leadGain = 0.08f, s.drumGain = 0.3f;
    s.arpDivision = 4;
    s.race = true;
    s.seed = 9001;
    return Render(s);
}

} // namespace synth
