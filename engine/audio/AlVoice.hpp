#pragma once
// A voice on an OpenAL source. Sources are screen sounds: relative to the listener, at its position,
// with no distance attenuation, so mono and stereo clips play centred at their own gain. A streamed clip
// (the music) plays through an AlStream on the same source, pumped every frame.
#include "engine/audio/AlStream.hpp"
#include "engine/audio/Voice.hpp"

#include <cstdint>

namespace eng {

class AlVoice : public Voice {
public:
    // A voice on a new AL source, or nullptr when the device is silent or out of sources.
    static std::unique_ptr<AlVoice> Create();
    ~AlVoice() override;

    bool valid() const override;
    void SetClip(const std::shared_ptr<AudioClip>& clip) override;
    void SetGain(float gain) override;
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
    void Pump() override;

private:
    AlVoice(unsigned source, uint64_t generation) : m_source(source), m_generation(generation) {}
    int State() const;

    unsigned m_source;
    uint64_t m_generation;
    std::shared_ptr<AudioClip> m_clip;  // keeps the buffer alive while it is attached
    std::unique_ptr<AlStream> m_stream; // while a streamed clip is set
    bool m_loop = false;
};

} // namespace eng
