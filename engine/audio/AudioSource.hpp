#pragma once
// Plays one clip at a time on its object: volume, pitch, loop, mute, play from an offset, stop, pause.
//
// Design:
// - The source keeps its settings and hands them to a voice (Voice.hpp) made on first use: an OpenAL
//   source when the device is open and the clip has a buffer, otherwise the silent SimVoice whose time
//   follows the game clock. If the device goes away (AudioDevice::Reset) a new voice is made.
// - volume is clamped to [0, 1]; pitch to [0, 8] (OpenAL cannot play backwards); a value that is not a
//   number reads as the default (volume 0, pitch 1).
// - time: while playing or paused, the playback position; while stopped, where the next Play() starts
//   (0 unless set). Setting it while stopped therefore starts the next Play() there. Positions past the
//   end wrap for a looping source and end a one-shot one.
// - Play() restarts from that start position even when already playing; UnPause() resumes after
//   Pause(). isPlaying is false while paused.
// - Deactivating the object or disabling the source stops it; enabling it again plays the clip when
//   playOnAwake is set (as when it was created).
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Voice.hpp"
#include "engine/core/Behaviour.hpp"

#include <memory>

namespace eng {

class AudioSource : public Behaviour {
public:
    static constexpr float kMaxPitch = 8.0f;

    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return m_clip; }
    // Stops what plays and takes the new clip (nullptr: none).
    void SetClip(AudioClipPtr clip);

    float volume() const { return m_volume; }
    void SetVolume(float volume);
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool mute() const { return m_mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    void Play();
    // Same as SetTime(seconds) then Play().
    void PlayFrom(float seconds);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const;
    float time() const;
    void SetTime(float seconds);

    // Whether a real device plays this source (false: the silent stand-in keeps its time).
    bool audible() const;

    // Keeps a streamed clip's queue filled.
    void Update() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDetach() override;

private:
    Voice& EnsureVoice();
    bool WantsDeviceVoice() const;
    // `seconds` as a position inside the clip; < 0 when a one-shot would already be over.
    float Normalise(float seconds) const;
    float Gain() const { return m_mute ? 0.0f : m_volume; }

    AudioClipPtr m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    float m_startAt = 0.0f;
    std::unique_ptr<Voice> m_voice;
    bool m_voiceOnDevice = false;
};

} // namespace eng
