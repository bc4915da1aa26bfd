#pragma once
// The silent voice: plays nothing, but its position advances with the game clock (Time::time) at the
// source's pitch, wraps when looping and stops at the end of the clip, as a real one would. So with no
// sound device a one-shot clip of 0.5 s reads as playing for 30 frames, then stopped.
#include "engine/audio/Voice.hpp"

namespace eng {

class SimVoice : public Voice {
public:
    bool valid() const override { return true; }
    void SetClip(const std::shared_ptr<AudioClip>& clip) override;
    void SetGain(float) override {}
    void SetPitch(float pitch) override;
    void SetLoop(bool loop) override;
    void Play(float offset) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;
    void Seek(float offset) override;
    bool isPlaying() const override;
    bool isPaused() const override;
    float time() const override;

private:
    // The position now; ends a one-shot that ran past its clip.
    double Position() const;
    void Rebase();

    double m_length = 0.0;
    double m_pitch = 1.0;
    bool m_loop = false;
    mutable bool m_playing = false;
    bool m_paused = false;
    double m_offset = 0.0; // position at m_since (or while paused)
    double m_since = 0.0;  // game time the position was last set
};

} // namespace eng
