#pragma once
// Decoding of compressed sound files (Ogg Vorbis, FLAC, and WAV kinds the strict reader refuses) through
// libsndfile, into the 16-bit interleaved PCM that clips hand to OpenAL.
//
// Design: the file is read whole and decoded from memory, so a damaged or hostile file fails inside the
// library with its own message, which is passed on with the file's name; nothing is read past the
// bytes given. Samples are read as floats and rounded to 16 bits with clamping, whatever the source
// format, so every decoder path gives the same levels.
#include "engine/audio/WavFile.hpp"

#include <string>
#include <vector>

namespace eng {

class SoundFile {
public:
    // Files and decoded sounds above these sizes are refused rather than held in memory.
    static constexpr size_t kMaxFileBytes = 64u << 20;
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

} // namespace eng
