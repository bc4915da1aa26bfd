#include "engine/audio/AlVoice.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"

#include <AL/al.h>

namespace eng {

std::unique_ptr<AlVoice> AlVoice::Create() {
    if (!AudioDevice::available()) return nullptr;
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    return std::unique_ptr<AlVoice>(new AlVoice(id, AudioDevice::generation()));
}

AlVoice::~AlVoice() {
    if (!valid()) return;
    m_stream.reset(); // its buffers leave the source before they are deleted
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    alDeleteSources(1, &m_source);
}

bool AlVoice::valid() const {
    return m_generation == AudioDevice::generation();
}

void AlVoice::SetClip(const std::shared_ptr<AudioClip>& clip) {
    if (!valid()) return;
    m_stream.reset();
    alSourceStop(m_source);
    // A clip whose buffer belongs to no open device plays as silence on this source.
    ALuint buffer = clip ? clip->buffer() : 0;
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer));
    m_clip = clip;
    if (!clip || !clip->streamed()) return;
    // The file was checked when the clip was loaded; one that still fails here plays as silence.
    try {
        m_stream = std::make_unique<AlStream>(m_source, clip, m_generation);
        m_stream->SetLoop(m_loop);
    } catch (const std::exception&) {
        m_stream.reset();
    }
}

void AlVoice::SetGain(float gain) {
    if (valid()) alSourcef(m_source, AL_GAIN, gain);
}

void AlVoice::SetPitch(float pitch) {
    if (valid()) alSourcef(m_source, AL_PITCH, pitch);
}

void AlVoice::SetLoop(bool loop) {
    m_loop = loop;
    if (m_stream) m_stream->SetLoop(loop);
    // A stream loops by going back in its file; its source must not repeat the queue.
    if (valid()) alSourcei(m_source, AL_LOOPING, loop && !m_stream ? AL_TRUE : AL_FALSE);
}

void AlVoice::Play(float offset) {
    if (!valid()) return;
    if (m_stream) {
        m_stream->Play(offset);
        return;
    }
    // Stopped, an offset set now is applied by the next play.
    alSourceStop(m_source);
    alSourcef(m_source, AL_SEC_OFFSET, offset);
    alSourcePlay(m_source);
}

void AlVoice::Stop() {
    if (!valid()) return;
    if (m_stream)
        m_stream->Stop();
    else
        alSourceStop(m_source);
}

void AlVoice::Pump() {
    if (valid() && m_stream) m_stream->Pump();
}

void AlVoice::Pause() {
    if (valid() && State() == AL_PLAYING) alSourcePause(m_source);
}

void AlVoice::Resume() {
    if (valid() && State() == AL_PAUSED) alSourcePlay(m_source);
}

void AlVoice::Seek(float offset) {
    if (m_stream) {
        if (valid()) m_stream->Seek(offset);
        return;
    }
    int state = State();
    if (state == AL_PLAYING || state == AL_PAUSED) alSourcef(m_source, AL_SEC_OFFSET, offset);
}

int AlVoice::State() const {
    if (!valid()) return AL_STOPPED;
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state;
}

bool AlVoice::isPlaying() const {
    if (m_stream) return valid() && m_stream->playing();
    return State() == AL_PLAYING;
}

bool AlVoice::isPaused() const {
    return State() == AL_PAUSED;
}

float AlVoice::time() const {
    if (m_stream) return valid() ? m_stream->time() : 0.0f;
    int state = State();
    if (state != AL_PLAYING && state != AL_PAUSED) return 0.0f;
    ALfloat t = 0.0f;
    alGetSourcef(m_source, AL_SEC_OFFSET, &t);
    return t;
}

} // namespace eng
