#pragma once
// A sound loaded from a WAV or Ogg Vorbis file, ready to play on any number of sources.
//
// Design: a WAV clip's samples go to one OpenAL buffer when the clip is made and the memory copy is
// dropped. A compressed clip (the music) keeps only its file's bytes and is decoded a piece at a time
// while a source plays it (AlStream), so loading it costs a read and a header check, not a decode.
// Clips are shared (std::shared_ptr) and cached weakly by resource path: loading a path that something
// still holds returns the same clip; once nothing holds it, it is freed and its buffer deleted, which is
// what "unload unused assets" asks of sounds. When the device is silent the clip keeps only its length,
// and a compressed file is not even decoded (its header gives the length).
#include "engine/audio/WavFile.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    // "Audio/gold" reads "<assets>/Audio/gold.wav", or "gold.ogg" when there is no WAV (a path with an
    // extension reads that file).
    // Throws ResourceError naming the path when it is missing, refused or malformed.
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // From a file-system path (tools, tests); not cached.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& filePath);
    // From samples in memory. Throws ResourceError when `pcm` is not a supported format or is empty.
    static std::shared_ptr<AudioClip> FromPcm(const std::string& name, const PcmData& pcm);

    static bool IsCached(const std::string& resourcePath);
    static void ClearCache();

    AudioClip(const std::string& name, const PcmData& pcm);
    // A clip that only knows its length: what a silent device needs, without decoding anything.
    AudioClip(const std::string& name, int channels, int frequency, size_t frames);
    // A clip decoded while it plays, from the bytes of its (already checked) compressed file.
    AudioClip(const std::string& name, std::shared_ptr<const std::vector<uint8_t>> encoded, int channels,
              int frequency, size_t frames);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return m_name; }
    float length() const { return m_length; } // seconds
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    size_t samples() const { return m_frames; } // sample frames per channel

    // The OpenAL buffer, or 0 when there is none for the device open now (and for a streamed clip).
    unsigned buffer() const;
    // The file's bytes of a clip decoded while it plays, else null.
    const std::shared_ptr<const std::vector<uint8_t>>& encoded() const { return m_encoded; }
    bool streamed() const { return m_encoded != nullptr; }
    // Whether the open device can play it: a buffer of its own, or a file to stream.
    bool playable() const { return buffer() != 0 || streamed(); }

private:
    std::string m_name;
    float m_length = 0.0f;
    int m_frequency = 0;
    int m_channels = 0;
    size_t m_frames = 0;
    unsigned m_buffer = 0;
    uint64_t m_generation = 0;
    std::shared_ptr<const std::vector<uint8_t>> m_encoded;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace eng
