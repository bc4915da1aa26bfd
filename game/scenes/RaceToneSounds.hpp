#pragma once
// The race scene's sounds until the race sound player (CGameScenceAudio) is built: every race and
// course sound the race objects ask for is a short synthesised tone of its own pitch and length on
// its own audio source, and the run clip the race loop loops is a low pulse. Real sound through the
// engine's sources (silent on a headless run), so the seams of a shipped race scene are never empty.
//
// Design: one object "RaceToneSounds" per race scene; its tones are made once when it wakes.
#include "course/ICourseSounds.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Behaviour.hpp"
#include "race/IRaceSounds.hpp"

#include <array>

class RaceToneSounds : public eng::Behaviour {
public:
    enum Tone : int { coin, star, woodFall, wallFall, easy, water, go, cheer, TONE_COUNT };

    void Awake() override;
    void Play(Tone tone);
    const eng::AudioClipPtr& RunClip() const { return m_runClip; }
    int PlayCount(Tone tone) const { return m_played[static_cast<size_t>(tone)]; }

private:
    std::array<eng::Handle<eng::AudioSource>, TONE_COUNT> m_sources;
    std::array<int, TONE_COUNT> m_played{};
    eng::AudioClipPtr m_runClip;
};

// The two seams' faces on it.
class RaceToneRaceSounds : public IRaceSounds {
public:
    explicit RaceToneRaceSounds(eng::Handle<RaceToneSounds> tones) : m_tones(std::move(tones)) {}
    eng::AudioClipPtr HorseRunClip() override { return m_tones ? m_tones->RunClip() : nullptr; }
    void PlayGoSound() override { Play(RaceToneSounds::go); }
    void PlayPlayerCheer() override { Play(RaceToneSounds::cheer); }
    void Play(RaceToneSounds::Tone tone) {
        if (RaceToneSounds* t = m_tones.get()) t->Play(tone);
    }

private:
    eng::Handle<RaceToneSounds> m_tones;
};

class RaceToneCourseSounds : public ICourseSounds {
public:
    explicit RaceToneCourseSounds(eng::Handle<RaceToneSounds> tones) : m_tones(std::move(tones)) {}
    void PlaySound(EuCourseSound sound) override;

private:
    eng::Handle<RaceToneSounds> m_tones;
};
