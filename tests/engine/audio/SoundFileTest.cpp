// Compressed sound files through libsndfile: Ogg Vorbis decodes to the length and level it was written
// with, mono and stereo; a resource path finds the Ogg file when there is no WAV; damaged, empty and
// unsupported files fail with the file's name; a silent device learns a clip's length without decoding;
// on a device a compressed clip streams: piece by piece it decodes to exactly the samples of a whole
// decode, and a source plays it to its end, loops it and starts it mid-way while frames run.
#include "AudioFixture.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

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
    EXPECT_TRUE(song->streamed());
    EXPECT_TRUE(song->playable());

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

TEST_F(SoundFileTest, AStreamDecodesPieceByPieceToTheWholeDecodeAndSeeksInsideIt) {
    const std::string path = (m_dir / "song.ogg").string();
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        Encode(Sine(1.3f, 22050, 2), SF_FORMAT_OGG | SF_FORMAT_VORBIS, path));
    const PcmData whole = SoundFile::Decode(*bytes, "song.ogg");
    SoundStream stream(bytes, "song.ogg");
    EXPECT_EQ(stream.info().frames, whole.frames());
    std::vector<uint8_t> joined, piece;
    for (size_t got; (got = stream.Read(piece, 1000)) > 0;) {
        EXPECT_LE(got, 1000u);
        joined.insert(joined.end(), piece.begin(), piece.end());
    }
    EXPECT_TRUE(joined == whole.bytes) << joined.size() << " vs " << whole.bytes.size();
    EXPECT_EQ(stream.Read(piece, 1000), 0u); // the end stays the end

    ASSERT_TRUE(stream.Seek(22050));
    ASSERT_EQ(stream.Read(piece, 10), 10u);
    EXPECT_TRUE(std::equal(piece.begin(), piece.end(), whole.bytes.begin() + 22050 * 4));

    const std::vector<uint8_t> cut(bytes->begin(), bytes->begin() + 40);
    EXPECT_THROW(SoundStream(std::make_shared<const std::vector<uint8_t>>(cut), "cut.ogg"), ResourceError);
    EXPECT_THROW(SoundStream(std::make_shared<const std::vector<uint8_t>>(), "empty.ogg"), ResourceError);
}

class StreamedSourceTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        ASSERT_TRUE(AudioDevice::available()) << "the null backend must open";
    }
    AudioSource& Source(float seconds) {
        std::filesystem::create_directories(m_dir / "Audio");
        Encode(Sine(seconds), SF_FORMAT_OGG | SF_FORMAT_VORBIS, (m_dir / "Audio/song.ogg").string());
        auto& s = GameObject::Create("music").AddComponent<AudioSource>();
        s.SetPlayOnAwake(false);
        s.SetClip(AudioClip::Load("Audio/song"));
        return s;
    }
    // Frames run (the sources' queues are filled by them) until `done` or `ms` of wall time pass.
    static bool RunUntil(const std::function<bool()>& done, int ms) {
        return audio_test::WaitFor(
            [&] {
                SceneManager::Active().Step();
                return done();
            },
            ms);
    }
};

TEST_F(StreamedSourceTest, AOneShotLongerThanItsQueuePlaysToItsEndWhileFramesRun) {
    // 2.5 s is more than the pieces decoded ahead: it only lasts if frames keep the queue filled.
    AudioSource& s = Source(2.5f);
    ASSERT_TRUE(s.clip()->streamed());
    s.Play();
    EXPECT_TRUE(s.audible());
    float last = 0.0f;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (s.isPlaying()) {
                EXPECT_GE(s.time() + 1e-3f, last);
                last = s.time();
            }
            return !s.isPlaying();
        },
        6000));
    const float played = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(played, 2.2f);
    // The clock is read once a frame; on a busy machine the last frame before the end may come late,
    // so the last reading only has to be well past what the first pieces held.
    EXPECT_GT(last, 1.5f);
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(StreamedSourceTest, ALoopWrapsAndKeepsPlayingAndPlayFromStartsInsideTheClip) {
    AudioSource& s = Source(0.4f);
    s.SetLoop(true);
    s.Play();
    int wraps = 0;
    float last = 0.0f;
    RunUntil(
        [&] {
            EXPECT_TRUE(s.isPlaying());
            const float t = s.time();
            EXPECT_LT(t, 0.4f + 1e-3f);
            if (t + 0.1f < last) ++wraps;
            last = t;
            return false;
        },
        1500);
    EXPECT_GE(wraps, 2);
    EXPECT_TRUE(s.isPlaying());

    s.SetLoop(false);
    s.PlayFrom(0.3f);
    EXPECT_GE(s.time(), 0.29f);
    EXPECT_TRUE(RunUntil([&] { return !s.isPlaying(); }, 1500)) << "0.1 s left of a one-shot";
    s.Play();
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    SceneManager::Active().Step();
    EXPECT_FALSE(s.isPlaying());
}
