/*
 * Simulates playback from the game clock. The position is m_offset plus the time since m_since
 * multiplied by the pitch, worked out on demand, so no update call is needed. Play, Seek, Resume
 * and Rebase start a new stretch, and Pause freezes the offset.
 */
#include "engine/audio/SimVoice.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Time.hpp"

#include <cmath>

namespace eng {

void SimVoice::SetClip(const std::shared_ptr<AudioClip>& clip) {
    Stop();
    m_length = clip ? clip->length() : 0.0;
}

void SimVoice::SetPitch(float pitch) {
    // Rebase comes first so that the old pitch covers the time already played: 2 s at pitch 1
    // would otherwise read as 4 s after a change to pitch 2.
    Rebase();
    m_pitch = pitch;
}

void SimVoice::SetLoop(bool loop) {
    Rebase();
    m_loop = loop;
}

void SimVoice::Play(float offset) {
    m_playing = m_length > 0.0;
    m_paused = false;
    m_offset = offset;
    m_since = Time::timeAsDouble();
}

void SimVoice::Stop() {
    m_playing = false;
    m_paused = false;
    m_offset = 0.0;
}

void SimVoice::Pause() {
    if (!isPlaying()) return;
    m_offset = Position();
    m_paused = true;
}

void SimVoice::Resume() {
    if (!m_paused) return;
    m_paused = false;
    m_since = Time::timeAsDouble();
}

void SimVoice::Seek(float offset) {
    if (!m_playing && !m_paused) return;
    m_offset = offset;
    m_since = Time::timeAsDouble();
}

bool SimVoice::isPlaying() const {
    if (!m_playing || m_paused) return false;
    // Called for its side effect: it clears m_playing when a one-shot has run out.
    Position();
    return m_playing;
}

bool SimVoice::isPaused() const {
    return m_paused;
}

float SimVoice::time() const {
    if (!m_playing && !m_paused) return 0.0f;
    double p = Position();
    return m_playing || m_paused ? static_cast<float>(p) : 0.0f;
}

double SimVoice::Position() const {
    if (m_paused) return m_offset;
    double p = m_offset + (Time::timeAsDouble() - m_since) * m_pitch;
    // With length 2, position 5 wraps to 1. The length is above 0 here, because Play refuses to
    // start otherwise and SetClip stops playback.
    if (m_loop) return std::fmod(p, m_length);
    if (p >= m_length) {
        m_playing = false;
        return 0.0;
    }
    return p;
}

void SimVoice::Rebase() {
    if (!m_playing || m_paused) return;
    m_offset = Position();
    m_since = Time::timeAsDouble();
}

} // namespace eng
