/*
 * Keeps the settings of one sound source and forwards them to a Voice, either an OpenAL one or the
 * silent SimVoice. EnsureVoice is the single place that creates or replaces the voice, and it
 * hands a new one the clip, gain, pitch and loop. Setters store the value first and touch a voice
 * only if one exists, so settings made earlier are picked up at creation. m_startAt holds the
 * position for the next Play while nothing plays or is paused.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AlVoice.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/SimVoice.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

bool AudioSource::WantsDeviceVoice() const {
    // No clip still counts as wanting a device voice, so Awake can reserve one before a clip is
    // set.
    return AudioDevice::available() && (!m_clip || m_clip->playable());
}

Voice& AudioSource::EnsureVoice() {
    bool wantDevice = WantsDeviceVoice();
    // A voice is kept while it is valid and of the wanted kind; a device reset or a clip the
    // device cannot play leads to a new one.
    if (m_voice && m_voice->valid() && m_voiceOnDevice == wantDevice) return *m_voice;
    m_voice.reset();
    if (wantDevice) m_voice = AlVoice::Create();
    // Read before the fallback below, so it stays false for a SimVoice.
    m_voiceOnDevice = m_voice != nullptr;
    if (!m_voice) m_voice = std::make_unique<SimVoice>(); // no device, or out of AL sources
    m_voice->SetClip(m_clip);
    m_voice->SetGain(Gain());
    m_voice->SetPitch(m_pitch);
    m_voice->SetLoop(m_loop);
    return *m_voice;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    m_clip = std::move(clip);
    m_startAt = 0.0f;
    if (m_voice) EnsureVoice().SetClip(m_clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN is tested first because clamp's comparisons do not catch it.
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (m_voice) EnsureVoice().SetGain(Gain());
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
    if (m_voice) EnsureVoice().SetPitch(m_pitch);
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    if (m_voice) EnsureVoice().SetLoop(m_loop);
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    if (m_voice) EnsureVoice().SetGain(Gain());
}

// With a 2 s clip, 5 gives 1 when looping and -1 for a one-shot; exactly 2 gives 0 or -1.
float AudioSource::Normalise(float seconds) const {
    const float length = m_clip ? m_clip->length() : 0.0f;
    if (!std::isfinite(seconds) || seconds <= 0.0f || length <= 0.0f) return 0.0f;
    if (seconds < length) return seconds;
    return m_loop ? std::fmod(seconds, length) : -1.0f;
}

void AudioSource::Play() {
    float start = Normalise(m_startAt);
    // The start position serves one Play; the next one begins at 0 unless it is set again.
    m_startAt = 0.0f;
    if (!m_clip) return;
    Voice& v = EnsureVoice();
    if (start < 0.0f)
        v.Stop(); // started past the end of a one-shot clip: it is over at once
    else
        v.Play(start);
}

void AudioSource::PlayFrom(float seconds) {
    m_startAt = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    Play();
}

void AudioSource::Stop() {
    m_startAt = 0.0f;
    if (m_voice) EnsureVoice().Stop();
}

void AudioSource::Pause() {
    if (m_voice) EnsureVoice().Pause();
}

void AudioSource::UnPause() {
    if (m_voice) EnsureVoice().Resume();
}

bool AudioSource::isPlaying() const {
    return m_voice && m_voice->valid() && m_voice->isPlaying();
}

bool AudioSource::isPaused() const {
    return m_voice && m_voice->valid() && m_voice->isPaused();
}

float AudioSource::time() const {
    if (isPlaying() || isPaused()) return m_voice->time();
    // A start past the end of a one-shot normalises to -1 and is reported as 0.
    return Normalise(m_startAt) > 0.0f ? Normalise(m_startAt) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!isPlaying() && !isPaused()) {
        m_startAt = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
        return;
    }
    // m_voice is not null here, since isPlaying or isPaused was true.
    float at = Normalise(seconds);
    if (at < 0.0f)
        m_voice->Stop();
    else
        m_voice->Seek(at);
}

bool AudioSource::audible() const {
    return m_voice && m_voiceOnDevice && m_voice->valid();
}

void AudioSource::Update() {
    // SimVoice works its position out from the clock when asked, so it needs no pumping.
    if (m_voice && m_voiceOnDevice) m_voice->Pump();
}

// The voice is made when the source is set up, not at its first play inside a frame (most sources get
// their clip just before they play).
void AudioSource::Awake() {
    if (!m_voice) EnsureVoice();
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDetach() {
    m_voice.reset(); // the AL source goes back now, not when the object's memory is freed
    Behaviour::OnDetach();
}

} // namespace eng
