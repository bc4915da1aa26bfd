// The shipped race scenes with their sound player on the device: the race music starts with the scene,
// the gate's "go" and the other horses' run loop come through it, and switching sound off in the middle
// of the race silences the run loop at once and brings it back with the switch.
#include "AudioPlayerEnv.hpp"

#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "race/GameLogic.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

namespace {

using audio_test::AudioPlayerTest;

class RaceSceneSoundTest : public AudioPlayerTest {
protected:
    // The first shipped level with AI horses on `site`.
    static void ChooseLevel(EuSiteType site) {
        game::Services().levelInformation.Init();
        for (int n = 0; n < LevelInformation::LEVEL_COUNT; ++n) {
            Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)];
            if (l.sPersonCount < 3) continue;
            l.euSite = site;
            game::Services().chooseLevel.m_iLevelNum = n;
            return;
        }
        FAIL() << "no shipped level with AI horses";
    }
};

TEST_F(RaceSceneSoundTest, BothRaceScenesPlayTheirSoundsAndSoundOffSilencesTheRunLoopAtOnce) {
    for (EuSiteType site : {EuSiteType::enum_sitetype_ring, EuSiteType::enum_sitetype_lineAI}) {
        SCOPED_TRACE(static_cast<int>(site));
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(ChooseLevel(site));
        headless_race::LoadChosenRace();
        Step();
        CGameScenceAudio* player = CGameScenceAudio::m_oInstance.get();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(Source(*player, "oBackgroundGameScence")->isPlaying());

        headless_race::OpenGate();
        Step(5);
        EXPECT_EQ(ClipOf(Source(*player, "oReadyData")), "Audio/timing2");
        eng::AudioSource* run = GameLogic::instance->m_oRunSource.get();
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->isPlaying());
        EXPECT_EQ(ClipOf(run), "Audio/run4");
        EXPECT_TRUE(run->audible());

        game::Services().fileData.bSound = false;
        Step();
        EXPECT_FALSE(run->isPlaying());
        EXPECT_TRUE(Source(*player, "oBackgroundGameScence")->isPlaying());
        Step(10);
        EXPECT_FALSE(run->isPlaying());
        game::Services().fileData.bSound = true;
        Step();
        EXPECT_TRUE(run->isPlaying());
    }
}

} // namespace
