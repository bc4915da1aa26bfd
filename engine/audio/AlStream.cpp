/*
 * Plays a clip by cycling a small pool of AL buffers between a free list and the source's queue.
 * Play empties the queue, positions the decoder and fills every free buffer; after that, Pump has
 * to be called regularly to collect finished buffers and refill them. Each queued buffer is stored
 * with its frame count, so the position can be worked out as buffers come off. When a refill
 * leaves the queue empty, the stream turns inactive until the next Play.
 */
#include "engine/audio/AlStream.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace eng {

// The initialisers rely on member order: m_stream reads from m_clip, and m_pieceFrames needs the
// opened stream's sample rate. At 44100 Hz a piece is 11025 frames.
AlStream::AlStream(unsigned source, std::shared_ptr<AudioClip> clip, uint64_t generation)
    : m_source(source), m_clip(std::move(clip)), m_stream(m_clip->encoded(), m_clip->name()),
      m_generation(generation),
      m_pieceFrames(std::max<size_t>(
          1, static_cast<size_t>(kPieceSeconds * static_cast<float>(m_stream.info().sampleRate)))) {
    // Clears any older error, so the check below reports only on alGenBuffers. On failure m_free
    // stays empty and Play never becomes active.
    alGetError();
    std::array<ALuint, kBuffers> ids{};
    alGenBuffers(static_cast<ALsizei>(kBuffers), ids.data());
    if (alGetError() == AL_NO_ERROR) m_free.assign(ids.begin(), ids.end());
}

AlStream::~AlStream() {
    if (m_generation != AudioDevice::generation()) return; // the names died with their device
    Detach();
    if (!m_free.empty()) alDeleteBuffers(static_cast<ALsizei>(m_free.size()), m_free.data());
}

int AlStream::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    return state;
}

// Stops the source and takes every buffer back.
void AlStream::Detach() {
    alSourceStop(m_source);
    // AL refuses to change AL_BUFFER on a playing source, hence the stop first; setting 0 releases
    // the whole queue.
    alSourcei(m_source, AL_BUFFER, 0);
    for (const auto& q : m_queue)
        m_free.push_back(q.first);
    m_queue.clear();
}

// Leaves m_free alone: the caller removes the buffer only on true, so a failed call loses none.
bool AlStream::Queue(unsigned buffer) {
    size_t frames = m_atEnd ? 0 : m_stream.Read(m_piece, m_pieceFrames);
    if (frames == 0 && m_loop && !m_atEnd && m_stream.Seek(0)) frames = m_stream.Read(m_piece, m_pieceFrames);
    if (frames == 0) {
        m_atEnd = true;
        return false;
    }
    const SoundFile::Info& info = m_stream.info();
    const ALenum format = info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, m_piece.data(), static_cast<ALsizei>(m_piece.size()), info.sampleRate);
    alSourceQueueBuffers(m_source, 1, &buffer);
    m_queue.emplace_back(buffer, frames);
    return true;
}

void AlStream::Play(float offset) {
    Detach();
    const size_t total = m_stream.info().frames;
    m_startFrame = std::min(
        total, static_cast<size_t>(std::max(0.0f, offset) * static_cast<float>(m_stream.info().sampleRate)));
    m_doneFrames = 0;
    // A failed seek counts as the end, so nothing is queued and the stream stays inactive.
    m_atEnd = !m_stream.Seek(m_startFrame);
    while (!m_free.empty() && Queue(m_free.back()))
        m_free.pop_back();
    m_active = !m_queue.empty();
    if (m_active) alSourcePlay(m_source);
}

void AlStream::Stop() {
    Detach();
    m_active = false;
}

void AlStream::Seek(float offset) {
    if (!m_active) return;
    const bool paused = State() == AL_PAUSED;
    Play(offset);
    if (paused && m_active) alSourcePause(m_source);
}

void AlStream::Pump() {
    if (!m_active) return;
    ALint processed = 0;
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed && !m_queue.empty(); ++i) {
        ALuint id = m_queue.front().first;
        alSourceUnqueueBuffers(m_source, 1, &id);
        // Adds exactly what unqueuing takes off AL_SAMPLE_OFFSET, which keeps time() continuous.
        m_doneFrames += m_queue.front().second;
        m_queue.pop_front();
        m_free.push_back(id);
    }
    while (!m_free.empty() && Queue(m_free.back()))
        m_free.pop_back();
    if (m_queue.empty()) {
        m_active = false; // a one-shot has played out
        return;
    }
    // The queue ran dry before this pump (a long frame): carry on from what was queued since.
    if (State() == AL_STOPPED) alSourcePlay(m_source);
}

bool AlStream::playing() const {
    if (!m_active) return false;
    const int state = State();
    if (state == AL_PLAYING) return true;
    // Stopped with pieces still to come is a dry queue the next pump restarts; with none, the end.
    return state == AL_STOPPED && !m_atEnd;
}

float AlStream::time() const {
    if (!m_active) return 0.0f;
    ALint offset = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    const SoundFile::Info& info = m_stream.info();
    const size_t total = std::max<size_t>(1, info.frames);
    size_t at = m_startFrame + m_doneFrames + static_cast<size_t>(std::max(0, offset));
    // A looping sum grows past the clip's length: with 44100 frames, 50000 wraps to 5900. A
    // one-shot is clamped to the end.
    at = m_loop ? at % total : std::min(at, total);
    return static_cast<float>(at) / static_cast<float>(info.sampleRate);
}

} // namespace eng
