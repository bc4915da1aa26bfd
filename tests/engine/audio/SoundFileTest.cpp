// Compressed sound files through libsndfile: Ogg Vorbis decodes to the length and level it was written
// with, mono and stereo; a resource path finds the Ogg file when there is no WAV; damaged, empty and
// unsupported files fail with the file's name; a silent device learns a clip's length without decoding.
#include "AudioFixture.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SoundFile.hpp"

#include <sndfile.h>

#include <cstring>
#include <fstream>

using namespace eng;
using audio_test::AudioFixture;
using audio_test::Sine;

namespace {

// Writes `pcm` (16-bit) through libsndfile in `format` and returns the file's bytes.
std::vector<uint8_t> Encode(const PcmData& pcm, int format, const std::string& path) {
    SF_INFO info{};
    info.samplerate = pcm.sampleRate;
    info.channels = pcm.channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
    if (!f) return {};
    std::vector<int16_t> samples(pcm.bytes.size() / 2);
    std::memcpy(samples.data(), pcm.bytes.data(), pcm.bytes.size());
    sf_writef_short(f, samples.data(), static_cast<sf_count_t>(pcm.frames()));
    sf_close(f);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

float Peak(const PcmData& pcm) {
    float peak = 0;
    for (size_t i = 0; i + 1 < pcm.bytes.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, pcm.bytes.data() + i, 2);
        peak = std::max(peak, std::abs(s / 32768.0f));
    }
    return peak;
}

std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ResourceError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

class SoundFileTest : public AudioFixture {};

TEST_F(SoundFileTest, OggVorbisDecodesToItsLengthLayoutAndLevel) {
    struct Case {
        int channels, rate;
        float seconds;
    };
    for (const Case c : {Case{1, 22050, 1.5f}, Case{2, 22050, 0.75f}, Case{2, 44100, 2.0f}}) {
        SCOPED_TRACE(c.channels * 100000 + c.rate);
        const PcmData source = Sine(c.seconds, c.rate, c.channels); // peak 20000 / 32768
        const std::string path = (m_dir / "tone.ogg").string();
        const std::vector<uint8_t> bytes = Encode(source, SF_FORMAT_OGG | SF_FORMAT_VORBIS, path);
        const PcmData pcm = SoundFile::Decode(bytes, "tone.ogg");
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.sampleRate, c.rate);
        EXPECT_EQ(pcm.bitsPerSample, 16);
        EXPECT_EQ(pcm.frames(), source.frames());
        EXPECT_NEAR(Peak(pcm), 20000.0f / 32768.0f, 0.05f);
        const SoundFile::Info info = SoundFile::Probe(bytes, "tone.ogg");
        EXPECT_EQ(info.frames, source.frames());
        EXPECT_FLOAT_EQ(info.seconds(), source.seconds());
    }
}

TEST_F(SoundFileTest, AResourcePathFindsTheOggWhenThereIsNoWavAndPrefersTheWav) {
    std::filesystem::create_directories(m_dir / "Audio");
    Encode(Sine(0.5f), SF_FORMAT_OGG | SF_FORMAT_VORBIS, (m_dir / "Audio/song.ogg").string());
    AudioClipPtr song = AudioClip::Load("Audio/song");
    EXPECT_NEAR(song->length(), 0.5f, 1e-3f);
    EXPECT_NE(song->buffer(), 0u);

    WriteWav("Audio/both.wav", Sine(0.25f));
    Encode(Sine(1.0f), SF_FORMAT_OGG | SF_FORMAT_VORBIS, (m_dir / "Audio/both.ogg").string());
    EXPECT_NEAR(AudioClip::Load("Audio/both")->length(), 0.25f, 1e-3f);
    EXPECT_NEAR(AudioClip::Load("Audio/both.ogg")->length(), 1.0f, 1e-3f);
}

TEST_F(SoundFileTest, DamagedEmptyAndUnsupportedFilesFailWithTheirName) {
    const std::string path = (m_dir / "good.ogg").string();
    std::vector<uint8_t> good = Encode(Sine(1.0f), SF_FORMAT_OGG | SF_FORMAT_VORBIS, path);
    ASSERT_GT(good.size(), 200u);
    std::vector<uint8_t> cut(good.begin(), good.begin() + 100);
    std::vector<uint8_t> garbage(4000, 0x5A);
    std::memcpy(garbage.data(), "OggS", 4);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {{"empty", {}}, {"cut in its headers", cut}, {"garbage behind OggS", garbage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string e = ErrorOf([&] { SoundFile::Decode(c.bytes, "Audio/broken.ogg"); });
        EXPECT_EQ(e.rfind("Audio/broken.ogg: bad sound file", 0), 0u) << e;
    }

    // Four channels are more than a clip can hold.
    const std::string quad = (m_dir / "quad.wav").string();
    PcmData four = Sine(0.1f, 22050, 2);
    four.channels = 4;
    const std::vector<uint8_t> quadBytes = Encode(four, SF_FORMAT_WAV | SF_FORMAT_PCM_16, quad);
    EXPECT_NE(ErrorOf([&] { SoundFile::Decode(quadBytes, "quad.wav"); }).find("4 channels"),
              std::string::npos);

    // Through a resource path the message names the resource.
    WriteBytes("Audio/bad.ogg", garbage);
    const std::string e = ErrorOf([] { AudioClip::Load("Audio/bad"); });
    EXPECT_NE(e.find("sound \"Audio/bad\""), std::string::npos) << e;
    EXPECT_NE(e.find("bad sound file"), std::string::npos) << e;
}

TEST_F(SoundFileTest, ASilentDeviceKnowsAnOggClipsLengthWithoutABuffer) {
    AudioDevice::SetDisabled(true);
    std::filesystem::create_directories(m_dir / "Audio");
    Encode(Sine(1.25f, 22050, 2), SF_FORMAT_OGG | SF_FORMAT_VORBIS, (m_dir / "Audio/music.ogg").string());
    AudioClipPtr clip = AudioClip::Load("Audio/music");
    EXPECT_EQ(clip->buffer(), 0u);
    EXPECT_NEAR(clip->length(), 1.25f, 1e-3f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
}
