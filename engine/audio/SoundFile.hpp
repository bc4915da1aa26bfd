#pragma once
// Decoding of compressed sound files (Ogg Vorbis, FLAC, and WAV kinds the strict reader refuses) through
// libsndfile, into the 16-bit interleaved PCM that clips hand to OpenAL.
//
// Design: the file is read whole and decoded from memory, so a damaged or hostile file fails inside the
// library with its own message, which is passed on with the file's name; nothing is read past the
// bytes given. Samples are read as floats and rounded to 16 bits with clamping, whatever the source
// format, so every decoder path gives the same levels.
#include "engine/audio/WavFile.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class SoundFile {
public:
    // Files and decoded sounds above these sizes are refused rather than held in memory.
    static constexpr size_t kMaxFileBytes = WavFile::kMaxFileBytes;
    static constexpr size_t kMaxDecodedBytes = 64u << 20;

    struct Info {
        int channels = 0;
        int sampleRate = 0;
        size_t frames = 0;
        float seconds() const { return sampleRate > 0 ? static_cast<float>(frames) / sampleRate : 0.0f; }
    };

    // Throws ResourceError (starting with `name`) on anything that is not a readable mono or stereo sound.
    static PcmData Decode(const std::vector<uint8_t>& file, const std::string& name);
    // The layout and length only, without decoding (what a silent clip needs); the same checks.
    static Info Probe(const std::vector<uint8_t>& file, const std::string& name);
    // Reads and decodes a file; a missing or unreadable file is a ResourceError naming it.
    static PcmData Read(const std::string& filePath);
    // The whole file, within kMaxFileBytes.
    static std::vector<uint8_t> ReadBytes(const std::string& filePath);
};

// A sound decoded a piece at a time while it plays (long music), from its file's bytes, which the
// stream shares rather than copies. The same checks and the same levels as SoundFile::Decode.
class SoundStream {
public:
    // Throws ResourceError (starting with `name`) on anything Decode would refuse.
    SoundStream(std::shared_ptr<const std::vector<uint8_t>> file, const std::string& name);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const SoundFile::Info& info() const;
    // The next at most `frames` frames as 16-bit interleaved samples in `out`; returns the frames read,
    // 0 at the end (or where a cut file stops).
    size_t Read(std::vector<uint8_t>& out, size_t frames);
    // Moves to `frame` from the start; false when the file cannot seek there.
    bool Seek(size_t frame);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace eng
