#pragma once
// What actually plays a source's clip: an OpenAL source (AlVoice) or, with no device or no free AL
// source, a silent stand-in that keeps time with the game clock (SimVoice).
//
// The AudioSource hands a voice only sound values: offsets already inside the clip, a pitch already
// clamped. Voices never throw.
#include <memory>

namespace eng {

class AudioClip;

class Voice {
public:
    virtual ~Voice() = default;
    // False once the voice can no longer play (its device was closed): the source makes a new one.
    virtual bool valid() const = 0;

    // Stops, and plays `clip` (nullptr: nothing) from now on.
    virtual void SetClip(const std::shared_ptr<AudioClip>& clip) = 0;
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLoop(bool loop) = 0;

    // Starts from `offset` seconds (0 <= offset < clip length), restarting when already playing.
    virtual void Play(float offset) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Moves the playback position while playing or paused.
    virtual void Seek(float offset) = 0;

    virtual bool isPlaying() const = 0;
    virtual bool isPaused() const = 0;
    // Playback position in seconds; 0 when stopped.
    virtual float time() const = 0;
    // Once a frame: a voice that decodes while it plays keeps its queue filled.
    virtual void Pump() {}
};

} // namespace eng
