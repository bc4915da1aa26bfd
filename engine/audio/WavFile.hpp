#pragma once
// Reading of RIFF/WAVE files holding integer PCM: 8-bit (unsigned) or 16-bit (signed little-endian),
// mono or stereo, any sample rate. WAVE_FORMAT_EXTENSIBLE with a PCM sub-format is accepted too.
//
// Design: the whole file is read and walked chunk by chunk with every size checked against what is left,
// so a truncated or hostile file fails with a clear message and never reads out of bounds. Unknown
// chunks (LIST, fact, cue ...) are skipped, including their pad byte when their size is odd.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct PcmData {
    int channels = 1;
    int bitsPerSample = 16;
    int sampleRate = 22050;
    std::vector<uint8_t> bytes; // interleaved frames, as the file holds them (16-bit in host order)

    size_t bytesPerFrame() const { return static_cast<size_t>(channels * bitsPerSample / 8); }
    size_t frames() const { return bytesPerFrame() ? bytes.size() / bytesPerFrame() : 0; }
    float seconds() const { return sampleRate > 0 ? static_cast<float>(frames()) / sampleRate : 0.0f; }
};

class WavFile {
public:
    // Files above this size are refused rather than read into memory.
    static constexpr size_t kMaxFileBytes = 64u << 20;

    // Parses a whole file's bytes. `name` is put at the start of every error message.
    // Throws ResourceError on anything that is not a supported, well-formed file.
    static PcmData Parse(const std::vector<uint8_t>& file, const std::string& name);
    // Reads and parses a file; a missing or unreadable file is a ResourceError naming it.
    static PcmData Read(const std::string& filePath);
    // A sound file's whole bytes, within kMaxFileBytes; the same errors as Read.
    static std::vector<uint8_t> ReadBytes(const std::string& filePath);

    // A RIFF/WAVE image of `pcm` (for tools and tests).
    static std::vector<uint8_t> Encode(const PcmData& pcm);
};

} // namespace eng
