// The shipped clips: every clip the players name exists and loads on the device, every file under
// assets/Audio is named by them, levels leave headroom, loops join without a click; and a missing or
// damaged clip is reported by name and leaves only its own sounds silent.
#include "AudioPlayerEnv.hpp"

#include "audio/CRacingHorseAudioClip.hpp"

#include "engine/audio/SoundFile.hpp"
#include "engine/audio/WavFile.hpp"
#include "engine/resources/Resources.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using audio_test::AudioPlayerTest;

// Joins the clip lists of the menu player and the race player. The set keeps a clip named by both
// only once, so each file is examined a single time.
std::set<std::string> NamedClips() {
    std::set<std::string> paths;
    for (const auto& list : {CUIScenceAudio::ClipPaths(), CGameScenceAudio::ClipPaths()})
        paths.insert(list.begin(), list.end());
    return paths;
}

// The clips the game loops: the music, the warning, the wind and the hoof gaits.
std::set<std::string> LoopedClips() {
    // These four names are kept by hand and must follow the players' tables. The gaits come from
    // their own table, and each looping one stands for three clips: its bare path and the same
    // path with _sand and _water.
    std::set<std::string> loops = {"Audio/ui_menu", "Audio/game_race", "Audio/warning", "Audio/wind"};
    for (const auto& g : CRacingHorseAudioClip::GaitSounds())
        if (g.loop)
            for (const char* suffix : {"", "_sand", "_water"})
                loops.insert(std::string(g.path) + suffix);
    return loops;
}

// Tries .wav before .ogg, so the .wav is the one measured if both exist. An empty path means that
// neither was found.
fs::path FileOf(const std::string& clip) {
    for (const char* ext : {".wav", ".ogg"}) {
        const fs::path p = fs::path(eng::Resources::Root()) / (clip + ext);
        if (fs::exists(p)) return p;
    }
    return {};
}

// Samples of each channel as -1..1.
std::vector<std::vector<float>> Channels(const fs::path& file) {
    const eng::PcmData pcm =
        file.extension() == ".wav" ? eng::WavFile::Read(file.string()) : eng::SoundFile::Read(file.string());
    std::vector<std::vector<float>> out(static_cast<size_t>(pcm.channels));
    // Samples are 16 bits wide, hence two bytes for each.
    const size_t n = pcm.bytes.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        int16_t s;
        // Copied rather than read through a cast pointer, as the byte buffer promises no alignment
        // for int16_t.
        std::memcpy(&s, pcm.bytes.data() + 2 * i, 2);
        // The channels are interleaved. In a stereo file sample 5 goes to channel 1 as its third
        // value, after samples 1 and 3. Dividing by 32768 maps -32768 to exactly -1.
        out[i % out.size()].push_back(s / 32768.0f);
    }
    return out;
}

class ShippedClipsTest : public AudioPlayerTest {};

TEST_F(ShippedClipsTest, EveryNamedClipExistsAndLoadsOnTheDevice) {
    const std::set<std::string> named = NamedClips();
    // Keeps the loop from passing on empty or shortened lists.
    EXPECT_GE(named.size(), 37u);
    for (const std::string& clip : named) {
        SCOPED_TRACE(clip);
        ASSERT_FALSE(FileOf(clip).empty()) << "no file";
        eng::AudioClipPtr loaded = eng::AudioClip::Load(clip);
        EXPECT_TRUE(loaded->playable());
        EXPECT_GT(loaded->length(), 0.1f);
        EXPECT_LT(loaded->length(), 90.0f);
    }
}

// The reverse of the test before: from file to name. The stem drops the extension, so gold.wav is
// looked up as "Audio/gold". The iterator does not descend, so a subfolder would itself be looked
// up as a clip.
TEST_F(ShippedClipsTest, EveryFileUnderAudioIsAClipTheGameNames) {
    const std::set<std::string> named = NamedClips();
    for (const auto& entry : fs::directory_iterator(fs::path(eng::Resources::Root()) / "Audio")) {
        const std::string clip = "Audio/" + entry.path().stem().string();
        EXPECT_TRUE(named.count(clip)) << entry.path() << " is shipped but never played";
    }
}

// Takes the loudest sample over all channels, so one loud channel is enough to break the upper
// limit.
TEST_F(ShippedClipsTest, LevelsLeaveHeadroomAndNoClipIsNearlySilent) {
    for (const std::string& clip : NamedClips()) {
        SCOPED_TRACE(clip);
        float peak = 0.0f;
        for (const auto& ch : Channels(FileOf(clip)))
            for (float s : ch)
                peak = std::max(peak, std::abs(s));
        // Full scale is 0 dB and a peak of 0.5 is about -6, so the limits below allow peaks from
        // roughly 0.25 to 0.89. The floor of 1e-9 gives an all-zero clip -180 instead of minus
        // infinity.
        const double dbfs = 20.0 * std::log10(std::max(peak, 1e-9f));
        EXPECT_LT(dbfs, -1.0);
        EXPECT_GT(dbfs, -12.0);
    }
}

TEST_F(ShippedClipsTest, LoopsJoinWithoutAClick) {
    for (const std::string& clip : LoopedClips()) {
        SCOPED_TRACE(clip);
        for (const auto& ch : Channels(FileOf(clip))) {
            // Guarantees that front and back exist and that a 99th percentile of the steps has
            // enough values behind it.
            ASSERT_GT(ch.size(), 1000u);
            // The jump from the last sample back to the first must be no bigger than the clip's own
            // ordinary sample-to-sample steps (their 99th percentile).
            std::vector<float> steps;
            for (size_t i = 1; i < ch.size(); ++i)
                steps.push_back(std::abs(ch[i] - ch[i - 1]));
            // Puts the value of that rank in its place without a full sort. With 1001 samples
            // there are 1000 steps, and index 990 is read.
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const float ordinary = steps[steps.size() * 99 / 100];
            // The lower bound is one 16-bit step, so a clip whose ordinary steps are all zero may
            // still differ by one unit at the join.
            EXPECT_LE(std::abs(ch.front() - ch.back()), std::max(ordinary, 1.0f / 32768));
        }
    }
}

// A throw-away asset folder with some clips missing and one damaged.
class BrokenClipsTest : public AudioPlayerTest {
protected:
    // The real root is noted before it is replaced, both to copy a good clip from it and to
    // restore it afterwards.
    void SetUp() override {
        AudioPlayerTest::SetUp();
        m_root = eng::Resources::Root();
        std::string pattern = (fs::temp_directory_path() / "trv_clips_XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so m_dir can be taken from the
        // string only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        fs::create_directories(m_dir / "Audio");
        // The one intact clip, there to show that its neighbours' damage does not spread.
        fs::copy_file(fs::path(m_root) / "Audio/button1.wav", m_dir / "Audio/button1.wav");
        std::ofstream(m_dir / "Audio/gold.wav") << "RIFF but not really a sound";
        std::ofstream(m_dir / "Audio/game_race.ogg") << "OggS and then nothing";
        eng::Resources::SetRoot(m_dir.string());
    }
    void TearDown() override {
        // Put back first, so the base teardown and later tests do not see the throw-away folder as
        // their root.
        eng::Resources::SetRoot(m_root);
        AudioPlayerTest::TearDown();
        std::error_code ec;
        // The error_code form does not throw, so a failed clean-up cannot fail the test.
        fs::remove_all(m_dir, ec);
    }
    std::string m_root;
    fs::path m_dir;
};

TEST_F(BrokenClipsTest, MissingOrDamagedClipsAreReportedByNameAndOnlyTheirSoundsAreSilent) {
    // Capture has to begin before the player is made, because the reports are expected from its
    // creation.
    testing::internal::CaptureStderr();
    CGameScenceAudio& player = MakeRacePlayer();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"Audio/gold\""), std::string::npos) << err;
    EXPECT_NE(err.find("bad WAV file"), std::string::npos) << err;
    EXPECT_NE(err.find("\"Audio/game_race\""), std::string::npos) << err;
    EXPECT_NE(err.find("missing sound \"Audio/cheer\""), std::string::npos) << err;
    // The intact clip must not be mentioned at all.
    EXPECT_EQ(err.find("\"Audio/button1\""), std::string::npos) << err;

    EXPECT_TRUE(Playing(player).empty()); // the race music could not load
    player.PlaySound(EuAudioType::enum_type_gain_coin);
    player.PlaySound(EuAudioType::enum_type_player_cheer);
    EXPECT_TRUE(Playing(player).empty());
    player.PlaySound(EuAudioType::enum_type_btn_stone);
    // The only sound of the three with a usable file still plays, which shows that the failures
    // stayed with their own clips.
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oBtnStone"});
}

} // namespace
