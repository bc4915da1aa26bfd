/*
 * Builds every tone in memory at wake-up: each table row becomes a child object with its own audio
 * source and a synthesised clip, held by handle at the index of its Tone. Play then only indexes
 * that array, so Awake must have run before a sound can be heard. The course seam translates its
 * own sound kinds into tones and forwards them to Play.
 */
#include "scenes/RaceToneSounds.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

struct ToneSpec {
    const char* name;
    float hz;
    float seconds;
};
// One row per RaceToneSounds::Tone, in its order.
constexpr std::array<ToneSpec, RaceToneSounds::TONE_COUNT> kTones{{
    {"tone_coin", 1320.0f, 0.12f},
    {"tone_star", 990.0f, 0.3f},
    {"tone_wood_fall", 180.0f, 0.25f},
    {"tone_wall_fall", 120.0f, 0.35f},
    {"tone_easy", 440.0f, 0.1f},
    {"tone_water", 260.0f, 0.3f},
    {"tone_go", 880.0f, 0.5f},
    {"tone_cheer", 660.0f, 0.8f},
}};

// A sine of `hz` with a quick attack and a linear fade, 16-bit mono.
eng::PcmData Synthesise(float hz, float seconds, float volume) {
    eng::PcmData pcm;
    pcm.sampleRate = kRate;
    // The fraction of a sample is cut off: 0.25 s at 22050 gives 5512.5, so 5512 samples and 11024
    // bytes.
    const int n = static_cast<int>(seconds * kRate);
    pcm.bytes.resize(static_cast<size_t>(n) * 2);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The attack reaches full level after 1/200 s, about 110 samples, and the fade falls
        // almost to zero at the last sample, so neither end starts or stops with a click.
        const float env = std::min(1.0f, t * 200.0f) * (1.0f - static_cast<float>(i) / n);
        // With volume and envelope at most 1 the product stays inside the 16-bit range; volume 0.6
        // peaks near 19660.
        const auto v = static_cast<int16_t>(volume * env * 32767.0f * std::sin(kTwoPi * hz * t));
        std::memcpy(&pcm.bytes[static_cast<size_t>(i) * 2], &v, 2);
    }
    return pcm;
}

} // namespace

void RaceToneSounds::Awake() {
    for (int k = 0; k < TONE_COUNT; ++k) {
        const ToneSpec& spec = kTones[static_cast<size_t>(k)];
        eng::GameObject& o = eng::GameObject::Create(spec.name);
        o.transform().SetParent(&transform(), false);
        auto& source = o.AddComponent<eng::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(eng::AudioClip::FromPcm(spec.name, Synthesise(spec.hz, spec.seconds, 0.6f)));
        m_sources[static_cast<size_t>(k)] = eng::Handle<eng::AudioSource>(&source);
    }
    // Hooves far off: a low beat, four a second, looped by the race loop.
    m_runClip = eng::AudioClip::FromPcm("tone_horse_run", Synthesise(70.0f, 0.25f, 0.4f));
}

void RaceToneSounds::Play(Tone tone) {
    const size_t k = static_cast<size_t>(tone);
    // Counted before the source is looked up, so PlayCount reports requests, including those whose
    // source is gone.
    ++m_played[k];
    if (eng::AudioSource* s = m_sources[k].get()) s->Play();
}

void RaceToneCourseSounds::PlaySound(EuCourseSound sound) {
    RaceToneSounds* t = m_tones.get();
    if (!t) return;
    // A sound kind without a case here plays nothing.
    switch (sound) {
    case EuCourseSound::enum_type_gain_coin:
        return t->Play(RaceToneSounds::coin);
    case EuCourseSound::enum_type_star:
        return t->Play(RaceToneSounds::star);
    case EuCourseSound::enum_type_wood_fall_ground:
        return t->Play(RaceToneSounds::woodFall);
    case EuCourseSound::enum_type_wall_fall:
        return t->Play(RaceToneSounds::wallFall);
    }
}
