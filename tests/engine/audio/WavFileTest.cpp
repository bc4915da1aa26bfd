/*
 * Checks the WAV parser on files built in memory, then the loading of clips on top of it. Most
 * inputs start as the output of WavFile::Encode and are re-cut, patched at fixed offsets or
 * rebuilt chunk by chunk, so a test can break one thing and leave the rest valid. Failures are
 * expected as ResourceError, whose text must carry the resource name and, for malformed files, the
 * reason. The AudioClip tests write real files through the fixture and check lookup, sharing and
 * error texts.
 */
#include "AudioFixture.hpp"

#include "engine/audio/AudioClip.hpp"

#include <cstring>

using namespace eng;
using audio_test::AudioFixture;
using audio_test::Sine;

namespace {

// Returns the message of the ResourceError, or "(no error)" when the bytes parse, so a check that
// searches for a reason then fails with readable text. Other exception types are not caught and
// fail the calling test.
std::string ErrorOfParse(const std::vector<uint8_t>& bytes) {
    try {
        WavFile::Parse(bytes, "Audio/test.wav");
    } catch (const ResourceError& e) {
        return e.what();
    }
    return "(no error)";
}

// Stores the low byte first, as RIFF fields are laid out. Nothing checks the range: at + 1 must
// lie inside the vector, so an edit that also shrinks the file has to keep the field it patches.
void Set16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    Set16(b, at, v & 0xFFFF);
    Set16(b, at + 2, v >> 16);
}

// Byte offsets in a file written by WavFile::Encode.
constexpr size_t kFmtSize = 16, kTag = 20, kChannels = 22, kRate = 24, kAlign = 32, kBits = 34;
// The "fmt " body starts at 20 and takes 16 bytes, which puts the data chunk at 36, its size at 40
// and the first sample at 44. These offsets hold only for the encoder's plain layout, not for
// files reassembled with other chunks.
constexpr size_t kDataId = 36, kDataSize = 40, kData = 44;

// Builds id, little-endian size and body. The size leaves out the pad byte that keeps the next
// chunk on an even offset: a 5-byte body is stored with size 5 but takes 8 + 5 + 1 = 14 bytes.
// `id` must have at least four characters.
std::vector<uint8_t> Chunk(const char* id, std::vector<uint8_t> body) {
    std::vector<uint8_t> c(id, id + 4);
    uint32_t n = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        c.push_back(static_cast<uint8_t>(n >> (8 * i)));
    c.insert(c.end(), body.begin(), body.end());
    if (n & 1) c.push_back(0);
    return c;
}

} // namespace

TEST(WavFileTest, EveryLayoutRoundTripsWithItsLengthAndSamples) {
    struct Case {
        int rate, channels, bits;
        float seconds;
    };
    for (Case c : {Case{22050, 1, 16, 0.5f}, Case{44100, 2, 16, 0.25f}, Case{8000, 1, 8, 1.0f},
                   Case{11025, 2, 8, 0.1f}}) {
        PcmData in = Sine(c.seconds, c.rate, c.channels, c.bits);
        PcmData out = WavFile::Parse(WavFile::Encode(in), "x.wav");
        EXPECT_EQ(out.channels, c.channels);
        EXPECT_EQ(out.bitsPerSample, c.bits);
        EXPECT_EQ(out.sampleRate, c.rate);
        EXPECT_EQ(out.bytes, in.bytes);
        // One frame of tolerance is needed because a clip holds whole frames: 0.1 s at 11025 Hz
        // would be 1102.5.
        EXPECT_NEAR(out.seconds(), c.seconds, 1.0f / c.rate);
    }
}

TEST(WavFileTest, UnknownChunksOddSizesAndChunkOrderAreHandled) {
    std::vector<uint8_t> good = WavFile::Encode(Sine(0.01f, 8000, 1, 8));
    // Cuts out whole chunks, headers included: 12 to 36 is "fmt " with its 8-byte header and
    // 16-byte body, and the rest is "data".
    std::vector<uint8_t> fmt(good.begin() + 12, good.begin() + kDataId);
    std::vector<uint8_t> data(good.begin() + kDataId, good.end());
    // RIFF, WAVE, an odd-sized LIST chunk (with its pad byte), data before fmt, then a trailing chunk.
    std::vector<uint8_t> file = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    auto list = Chunk("LIST", {'I', 'N', 'F', 'O', 'x'});
    file.insert(file.end(), list.begin(), list.end());
    file.insert(file.end(), data.begin(), data.end());
    file.insert(file.end(), fmt.begin(), fmt.end());
    auto tail = Chunk("fact", {1, 0, 0, 0});
    file.insert(file.end(), tail.begin(), tail.end());
    PcmData pcm = WavFile::Parse(file, "x.wav");
    // 0.01 s at 8000 Hz is 80 one-byte frames. The RIFF size was left at 0, so the parser must
    // also accept a size field that does not match the file.
    EXPECT_EQ(pcm.frames(), 80u);
    EXPECT_EQ(pcm.sampleRate, 8000);
}

TEST(WavFileTest, ExtensibleFormatIsReadByItsSubFormat) {
    std::vector<uint8_t> good = WavFile::Encode(Sine(0.01f, 8000, 2, 16));
    std::vector<uint8_t> fmt(good.begin() + 20, good.begin() + kDataId); // the 16 bytes of the body
    Set16(fmt, 0, 0xFFFE);
    std::vector<uint8_t> ext = {22, 0, 16, 0, 3, 0, 0, 0}; // cbSize, valid bits, channel mask
    std::vector<uint8_t> guid = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    fmt.insert(fmt.end(), ext.begin(), ext.end());
    fmt.insert(fmt.end(), guid.begin(), guid.end());
    // Each call patches its own copy of the 40-byte body. Offset 24 is 16 bytes of plain format
    // plus 8 of extension, the first two bytes of the GUID, where the real format tag sits.
    auto build = [&](uint16_t subFormat) {
        std::vector<uint8_t> f = fmt;
        Set16(f, 24, subFormat);
        std::vector<uint8_t> file = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
        auto c = Chunk("fmt ", f);
        file.insert(file.end(), c.begin(), c.end());
        file.insert(file.end(), good.begin() + kDataId, good.end());
        return file;
    };
    EXPECT_EQ(WavFile::Parse(build(1), "x.wav").channels, 2);
    // The message must quote the sub-format 3, not the 0xFFFE in the outer tag.
    EXPECT_NE(ErrorOfParse(build(3)).find("format 3 is not integer PCM"), std::string::npos);
}

TEST(WavFileTest, MalformedFilesFailWithTheNameAndTheReason) {
    const std::vector<uint8_t> good = WavFile::Encode(Sine(0.01f, 8000, 1, 16));
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    // Each edit leaves one fault to be reported. The 24-bit case also sets block align to 3, so
    // that the depth and not the alignment is at fault. A size of 0xFFFFFFF0 added to offset 20 in
    // 32 bits would wrap to 4, so the bounds check must not overflow. The 3-byte data chunk keeps
    // a fourth byte as its pad, and 3 is no multiple of the 2-byte frame.
    const std::vector<std::pair<Edit, std::string>> cases = {
        {[](auto& b) { b.clear(); }, "not a RIFF file"},
        {[](auto& b) { b[3] = 'X'; }, "not a RIFF file"},
        {[](auto& b) { b[8] = 'A'; }, "not WAVE"},
        {[](auto& b) { b.resize(12); }, "no \"fmt \" chunk"},
        {[](auto& b) { b.resize(kDataId); }, "no \"data\" chunk"},
        {[](auto& b) { b[kDataId] = 'x'; }, "no \"data\" chunk"},
        {[](auto& b) { Set16(b, kTag, 3); }, "format 3 is not integer PCM"},
        {[](auto& b) { Set16(b, kBits, 24), Set16(b, kAlign, 3); }, "24 bits per sample"},
        {[](auto& b) { Set16(b, kChannels, 3); }, "3 channels"},
        {[](auto& b) { Set16(b, kChannels, 0); }, "0 channels"},
        {[](auto& b) { Set32(b, kRate, 0); }, "sample rate 0"},
        {[](auto& b) { Set16(b, kAlign, 4); }, "block align 4"},
        {[](auto& b) { Set32(b, kFmtSize, 14); }, "at least 16"},
        {[](auto& b) { Set32(b, kFmtSize, 0xFFFFFFF0u); }, "chunk \"fmt \" runs past the end"},
        {[](auto& b) { b.resize(kData + 10); }, "chunk \"data\" runs past the end"},
        {[](auto& b) { Set32(b, kDataSize, 0), b.resize(kData); }, "no samples"},
        {[](auto& b) { Set32(b, kDataSize, 3), b.resize(kData + 4); }, "not a whole number of frames"},
    };
    for (const auto& [edit, reason] : cases) {
        std::vector<uint8_t> bytes = good;
        edit(bytes);
        std::string err = ErrorOfParse(bytes);
        EXPECT_NE(err.find("Audio/test.wav"), std::string::npos) << err;
        EXPECT_NE(err.find(reason), std::string::npos) << "expected \"" << reason << "\" in: " << err;
    }
}

TEST(WavFileTest, EveryTruncationOrCorruptionEitherParsesOrFailsCleanly) {
    const std::vector<uint8_t> good = WavFile::Encode(Sine(0.005f, 8000, 2, 16));
    // Runs from the empty file to the full 204 bytes (44 of header, 40 frames of 4). A cut that
    // still parses must yield at least one frame.
    for (size_t n = 0; n <= good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            PcmData p = WavFile::Parse(cut, "cut.wav");
            EXPECT_GT(p.frames(), 0u);
        } catch (const ResourceError&) {
        }
    }
    // The fixed seed repeats the same 2000 files on every run, so a failure can be reproduced.
    uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1664525u + 1013904223u;
            // The modulus keeps the damage inside the 44 header bytes, where the parser's
            // decisions are made.
            bytes[(seed >> 8) % kData] = static_cast<uint8_t>(seed >> 24);
        }
        try {
            WavFile::Parse(bytes, "noise.wav");
        } catch (const ResourceError&) {
        }
    }
}

class AudioClipTest : public AudioFixture {};

TEST_F(AudioClipTest, LoadsByResourcePathAddingWavAndSharesWhileHeld) {
    WriteWav("Audio/gold.wav", Sine(0.5f, 22050, 1, 16));
    AudioClipPtr a = AudioClip::Load("Audio/gold");
    EXPECT_EQ(a->name(), "Audio/gold");
    EXPECT_NEAR(a->length(), 0.5f, 1e-4f);
    EXPECT_EQ(a->frequency(), 22050);
    EXPECT_EQ(a->channels(), 1);
    EXPECT_EQ(a->samples(), 11025u);
    EXPECT_NE(a->buffer(), 0u) << "the null device takes the samples";
    EXPECT_EQ(AudioClip::Load("Audio/gold"), a);
    EXPECT_EQ(AudioClip::Load("Audio/gold.wav")->length(), a->length()); // an explicit extension works too
    // This was the last pointer to the clip, so the cache must not keep it alive by itself.
    a.reset();
    EXPECT_FALSE(AudioClip::IsCached("Audio/gold")) << "nothing holds it: freed";
}

TEST_F(AudioClipTest, MissingRefusedAndMalformedResourcesNameThePath) {
    auto errorOf = [](const std::string& path) -> std::string {
        try {
            AudioClip::Load(path);
        } catch (const ResourceError& e) {
            return e.what();
        }
        return "(no error)";
    };
    // A bare 12-byte header: it passes the RIFF and WAVE checks and fails on the missing "fmt "
    // chunk, which shows the parser's reason surviving the trip through Load.
    WriteBytes("Audio/broken.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'});
    std::string missing = errorOf("Audio/none");
    EXPECT_NE(missing.find("Audio/none"), std::string::npos) << missing;
    EXPECT_NE(errorOf("../Audio/gold").find("../Audio/gold"), std::string::npos);
    std::string broken = errorOf("Audio/broken");
    EXPECT_NE(broken.find("Audio/broken"), std::string::npos) << broken;
    EXPECT_NE(broken.find("no \"fmt \" chunk"), std::string::npos) << broken;
    EXPECT_THROW(AudioClip::FromPcm("empty", PcmData{}), ResourceError);
}
