#pragma once
// A compressed clip played on an OpenAL source a piece at a time: a few short buffers are decoded ahead
// and queued, and each frame the ones the mixer has finished are decoded again from where the stream
// stands and queued behind the rest. Only the file's bytes and the queued pieces are ever in memory.
//
// Design:
// - Kept ahead: kBuffers pieces of kPieceSeconds, a second of sound, so a frame as long as a scene
//   load does not run the queue dry; if it does run dry the source is restarted on the next pump.
// - Looping is the stream's own (the AL source never loops): at the end of the file the decoder goes
//   back to the start, so the loop joins inside a buffer with no gap.
// - The position is the frames of the pieces already taken off the queue plus the source's offset in
//   what is still queued, from the frame playback started at.
// - Every AL name is used only under the device generation it was made in (the voice checks it).
#include "engine/audio/SoundFile.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace eng {

class AudioClip;

class AlStream {
public:
    static constexpr size_t kBuffers = 4;
    static constexpr float kPieceSeconds = 0.25f;

    // Streams `clip` (a streamed clip) on AL source `source`. Throws ResourceError when the file cannot
    // be opened; out of AL buffers it plays nothing.
    AlStream(unsigned source, std::shared_ptr<AudioClip> clip, uint64_t generation);
    ~AlStream();
    AlStream(const AlStream&) = delete;
    AlStream& operator=(const AlStream&) = delete;

    void SetLoop(bool loop) { m_loop = loop; }
    // Stops, and plays from `offset` seconds (inside the clip).
    void Play(float offset);
    void Stop();
    // Moves the position, keeping a pause a pause.
    void Seek(float offset);
    // Takes finished pieces off the queue, decodes and queues new ones, restarts after a dry queue.
    void Pump();

    // Started and not yet at the end of a one-shot (also while paused).
    bool active() const { return m_active; }
    // Playing now, or about to be restarted after the queue ran dry.
    bool playing() const;
    float time() const;

private:
    void Detach();
    // Decodes the next piece into `buffer` and queues it; false at the end of a one-shot.
    bool Queue(unsigned buffer);
    int State() const;

    unsigned m_source;
    std::shared_ptr<AudioClip> m_clip;
    SoundStream m_stream;
    uint64_t m_generation;
    std::vector<unsigned> m_free;                    // AL buffers not queued now
    std::deque<std::pair<unsigned, size_t>> m_queue; // queued buffers and their frames, oldest first
    std::vector<uint8_t> m_piece;
    size_t m_pieceFrames;
    size_t m_startFrame = 0; // where playback started
    size_t m_doneFrames = 0; // frames of pieces taken off the queue since then
    bool m_loop = false;
    bool m_active = false;
    bool m_atEnd = false; // a one-shot's last piece is queued
};

} // namespace eng
