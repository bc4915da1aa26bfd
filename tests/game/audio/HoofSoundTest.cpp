// The hoof sounds of a horse following its legs and the ground: the clip, loop, pitch and volume per
// gait and ground; nothing restarts while the gait holds; the sound switch silences them at once.
#include "AudioPlayerEnv.hpp"

#include "audio/CHorseHoofSound.hpp"
#include "audio/CRacingHorseAudioClip.hpp"
#include "services/GameServices.hpp"

namespace {

using audio_test::AudioPlayerTest;
using G = EuHorseGround;
using S = EuHorseSound;

// Drives one CHorseHoofSound by hand, without a race: a test calls hoof.Play with a gait and a
// ground, then reads the result from a bare source that stands for the horse's own. The race
// player is made first because the hooves stay silent without it, and the scrape sounds on one of
// its sources. The hoof object remembers its last sound between calls, so the order of calls
// within a test matters.
class HoofSoundTest : public AudioPlayerTest {
protected:
    void SetUp() override {
        AudioPlayerTest::SetUp();
        // Set before the player is made, because the scrape test compares the whole list of the
        // player's playing sources with a single name.
        game::Services().fileData.bMusic = false;
        player = &MakeRacePlayer();
        source = &eng::GameObject::Create("horsePlayer").AddComponent<eng::AudioSource>();
        // Only hoof.Play may start this source, so isPlaying() after a call tells what that call
        // did.
        source->SetPlayOnAwake(false);
    }
    // The scene owns the player; once the last test destroys its object, this pointer must not be
    // used again.
    CGameScenceAudio* player = nullptr;
    eng::AudioSource* source = nullptr;
    CHorseHoofSound hoof;
};

TEST_F(HoofSoundTest, EachGaitOnEachGroundPlaysItsClip) {
    struct Case {
        S sound;
        G ground;
        const char* clip;
        bool loop;
        float pitch, volume;
    };
    // Pitch and volume go with the gait alone, and the ground changes only the clip: the run has
    // pitch 1.0 and volume 0.5 on grass, and the same with Audio/run4_sand on sand.
    const Case cases[] = {
        {S::enum_horse_walk, G::enum_ground_grass, "Audio/walk", true, 1.5f, 1.0f},
        {S::enum_horse_jogging, G::enum_ground_grass, "Audio/run2", true, 1.0f, 0.5f},
        {S::enum_horse_run, G::enum_ground_grass, "Audio/run4", true, 1.0f, 0.5f},
        {S::enum_horse_jump, G::enum_ground_grass, "Audio/jump", false, 1.5f, 1.0f},
        {S::enum_horse_walk, G::enum_ground_sand, "Audio/walk_sand", true, 1.5f, 1.0f},
        {S::enum_horse_jogging, G::enum_ground_sand, "Audio/run2_sand", true, 1.0f, 0.5f},
        {S::enum_horse_run, G::enum_ground_sand, "Audio/run4_sand", true, 1.0f, 0.5f},
        {S::enum_horse_jump, G::enum_ground_sand, "Audio/jump_sand", false, 1.5f, 1.0f},
        {S::enum_horse_walk, G::enum_ground_water, "Audio/walk_water", true, 1.5f, 1.0f},
        {S::enum_horse_jogging, G::enum_ground_water, "Audio/run2_water", true, 1.0f, 0.5f},
        {S::enum_horse_run, G::enum_ground_water, "Audio/run4_water", true, 1.0f, 0.5f},
        {S::enum_horse_jump, G::enum_ground_water, "Audio/jump_water", false, 1.5f, 1.0f},
    };
    // The rows share one source with no stop between them, so every row also checks a change of
    // sound. After each ground's jump comes the next ground's walk, which has to turn the loop
    // back on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        hoof.Play(*source, c.sound, c.ground);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(source->audible());
        EXPECT_EQ(ClipOf(source), c.clip);
        EXPECT_EQ(source->loop(), c.loop);
        EXPECT_FLOAT_EQ(source->pitch(), c.pitch);
        EXPECT_FLOAT_EQ(source->volume(), c.volume);
        EXPECT_EQ(hoof.lastPlaySound(), c.sound);
    }
}

TEST_F(HoofSoundTest, AGaitThatHoldsIsNotRestartedAndAChangeOfGaitOrGroundIs) {
    hoof.Play(*source, S::enum_horse_run);
    // Past 0.1 s a restart would show as a drop in the position; at the very start it could not be
    // told apart.
    ASSERT_TRUE(audio_test::WaitFor([&] { return source->time() > 0.1f; }, 2000));
    const float t = source->time();
    hoof.Play(*source, S::enum_horse_run);
    // Equal is allowed, as the device may not have mixed anything between the two reads.
    EXPECT_GE(source->time(), t);

    // Into water: the same gait starts over with the water clip.
    hoof.Play(*source, S::enum_horse_run, G::enum_ground_water);
    EXPECT_EQ(ClipOf(source), "Audio/run4_water");
    EXPECT_LT(source->time(), t);
    // A jump, then landing back into the gallop.
    hoof.Play(*source, S::enum_horse_jump, G::enum_ground_water);
    EXPECT_EQ(ClipOf(source), "Audio/jump_water");
    hoof.Play(*source, S::enum_horse_run, G::enum_ground_grass);
    EXPECT_EQ(ClipOf(source), "Audio/run4");
    EXPECT_TRUE(source->loop());
    // A jump that passes over a pit keeps its take-off's clip; the gait after it lands in the pit.
    hoof.Play(*source, S::enum_horse_jump, G::enum_ground_grass);
    // For a gait this change of ground alone would switch the clip; for a jump under way it must
    // not.
    hoof.Play(*source, S::enum_horse_jump, G::enum_ground_sand);
    EXPECT_EQ(ClipOf(source), "Audio/jump");
    EXPECT_TRUE(source->isPlaying());
    hoof.Play(*source, S::enum_horse_run, G::enum_ground_sand);
    EXPECT_EQ(ClipOf(source), "Audio/run4_sand");
}

TEST_F(HoofSoundTest, ScrapingTheBarPlaysTheRaceEasySoundInsteadOfHooves) {
    // Clears whatever the player started by itself, so the list below holds only what the scrape
    // starts.
    StopAll(*player);
    hoof.Play(*source, S::enum_horse_run);
    hoof.Play(*source, S::enum_horse_easy);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Playing(*player), std::vector<std::string>{"oEasy"});
    // Held: not asked for again.
    Source(*player, "oEasy")->Stop();
    // With oEasy stopped by hand, a second request would bring it back into the list.
    hoof.Play(*source, S::enum_horse_easy);
    EXPECT_TRUE(Playing(*player).empty());
}

TEST_F(HoofSoundTest, SoundOffStopsTheHoovesAtOnceAndTheyComeBackWithIt) {
    hoof.Play(*source, S::enum_horse_walk);
    ASSERT_TRUE(source->isPlaying());
    game::Services().fileData.bSound = false;
    hoof.Play(*source, S::enum_horse_walk);
    EXPECT_FALSE(source->isPlaying());
    hoof.Play(*source, S::enum_horse_run);
    EXPECT_FALSE(source->isPlaying());
    game::Services().fileData.bSound = true;
    // The run was already asked for while the sound was off; that silent call must not count as a
    // held gait.
    hoof.Play(*source, S::enum_horse_run);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(ClipOf(source), "Audio/run4");
}

TEST_F(HoofSoundTest, StopForgetsTheLastSoundSoTheNextPlayStartsAfresh) {
    hoof.Play(*source, S::enum_horse_jogging);
    hoof.Stop(*source);
    EXPECT_FALSE(source->isPlaying());
    // With the memory back at its default, the same jogging counts as a new gait and not as a held
    // one.
    EXPECT_EQ(hoof.lastPlaySound(), S::enum_horse_default);
    hoof.Play(*source, S::enum_horse_jogging);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(HoofSoundTest, WithoutTheRacePlayerTheHoovesAreSilentAndNothingBreaks) {
    eng::GameObject::Destroy(&player->gameObject());
    // The destruction goes through during this frame, after which the shared clip handle reads
    // empty.
    Step();
    EXPECT_FALSE(CRacingHorseAudioClip::apHorseRun);
    hoof.Play(*source, S::enum_horse_run);
    EXPECT_FALSE(source->isPlaying());
    // No player is left to sound the scrape; the call only has to return.
    hoof.Play(*source, S::enum_horse_easy);
}

} // namespace
