// The race scene's sound player: which sound plays which clip on which source, the sounds that cut each
// other off, the settings switches, and what it fills for the race, the course and the horse model.
#include "AudioPlayerEnv.hpp"

#include "course/ICourseSounds.hpp"
#include "horse/CHorseHooks.hpp"
#include "race/IRaceSounds.hpp"
#include "services/GameServices.hpp"

#include <algorithm>

namespace {

using audio_test::AudioPlayerTest;
using T = EuAudioType;

// Adds nothing to the shared fixture; the empty subclass only gives these tests a suite name of
// their own.
class RacePlayerTest : public AudioPlayerTest {};

// One row of the table below. After StopAll, playing `type` must leave exactly this source
// sounding, with this clip, loop flag and volume. Where the source is empty the last three fields
// are never compared.
struct Expect {
    T type;
    const char* source; // "" when nothing may play
    const char* clip;
    bool loop;
    float volume;
};

// Written from the game's sound design, not from the player's tables.
const std::vector<Expect> kRaceSounds = {
    {T::enum_type_btn_stone, "oBtnStone", "Audio/button1", false, 1.0f},
    {T::enum_type_update_equip_success, "oMatchRes", "Audio/levelup", false, 1.0f},
    {T::enum_type_gain_coin, "oGainCoin", "Audio/gold", false, 1.0f},
    {T::enum_type_background_game, "oBackgroundGameScence", "Audio/game_race", true, 0.7f},
    {T::enum_type_ready_data, "oReadyData", "Audio/timing1", false, 1.0f},
    {T::enum_type_go, "oReadyData", "Audio/timing2", false, 1.0f},
    {T::enum_type_match_win, "oMatchRes", "Audio/game_win", false, 1.0f},
    {T::enum_type_match_lose, "oMatchRes", "Audio/game_lose", false, 1.0f},
    {T::enum_type_star, "oStar", "Audio/star", false, 1.0f},
    {T::enum_type_reward, "oReward", "Audio/number", false, 1.0f},
    {T::enum_type_player_cheer, "oRankFirstCheer", "Audio/cheer", false, 1.0f},
    {T::enum_type_fly, "oTextFly", "Audio/fly", false, 1.0f},
    {T::enum_type_skill, "oTextFly", "Audio/skill", false, 1.0f},
    {T::enum_type_warning_time, "oWarningTime", "Audio/warning", true, 1.0f},
    {T::enum_type_easy, "oEasy", "Audio/scream", false, 1.0f},
    {T::enum_type_wind, "oReadyData", "Audio/wind", true, 1.0f},
    {T::enum_type_wood_fall_ground, "oReward", "Audio/wood", false, 1.0f},
    {T::enum_type_wall_fall, "oReward", "Audio/fall", false, 1.0f},
    {T::enum_type_water, "oReward", "Audio/water", false, 1.0f},
    // Menu-only sounds and the default play nothing in a race.
    {T::enum_type_btn_wood, "", "", false, 0},
    {T::enum_type_turn_page, "", "", false, 0},
    {T::enum_type_horse_sneeze, "", "", false, 0},
    {T::enum_type_horse_shake, "", "", false, 0},
    {T::enum_type_horse_look_up, "", "", false, 0},
    {T::enum_type_background_ui, "", "", false, 0},
    {T::enum_type_default, "", "", false, 0},
};

// Walks the whole table on one player. The comparison is with the full list of playing sources, so
// a sound that also started a second source would fail, not just one that missed its own.
TEST_F(RacePlayerTest, EverySoundPlaysItsClipOnItsSourceAndNothingElse) {
    CGameScenceAudio& player = MakeRacePlayer();
    for (const Expect& e : kRaceSounds) {
        SCOPED_TRACE(static_cast<int>(e.type));
        // Looping rows such as the wind would otherwise still sound in the next round and be
        // counted there.
        StopAll(player);
        player.PlaySound(e.type);
        const std::vector<std::string> playing = Playing(player);
        if (*e.source == '\0') {
            // The streamed front() is evaluated only when the expectation fails, and then the list
            // has an element to show.
            EXPECT_TRUE(playing.empty()) << playing.front();
            continue;
        }
        // An ASSERT, because the checks below look into this one source and mean nothing if
        // another one played.
        ASSERT_EQ(playing, std::vector<std::string>{e.source});
        const eng::AudioSource* s = Source(player, e.source);
        EXPECT_EQ(ClipOf(s), e.clip);
        EXPECT_EQ(s->loop(), e.loop);
        EXPECT_FLOAT_EQ(s->volume(), e.volume);
        EXPECT_TRUE(s->audible());
    }
}

// Runs a full life of the player for each setting: create, look at the music, destroy.
TEST_F(RacePlayerTest, CreationStartsTheLoopingRaceMusicOnlyWhenMusicIsOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        // Written before the player is made, since what is tested is how creation itself treats
        // the setting.
        game::Services().fileData.bMusic = music;
        CGameScenceAudio& player = MakeRacePlayer();
        EXPECT_EQ(CGameScenceAudio::m_oInstance.get(), &player);
        const eng::AudioSource* bg = Source(player, "oBackgroundGameScence");
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->isPlaying(), music);
        if (music) {
            EXPECT_TRUE(bg->loop());
        }
        // The registered instance is looked at only after a Step has followed Destroy. It must be
        // empty by then, so the round with music off starts without a player left from the round
        // with music on.
        eng::GameObject::Destroy(&player.gameObject());
        Step();
        EXPECT_FALSE(CGameScenceAudio::m_oInstance);
    }
}

// Each pair shares a source, so the second sound must replace the first. With fly and then skill,
// oTextFly is the one source playing and it holds Audio/skill.
TEST_F(RacePlayerTest, SoundsOnOneSourceCutEachOtherOff) {
    CGameScenceAudio& player = MakeRacePlayer();
    struct Case {
        T first, second;
        const char* source;
        const char* clip;
    };
    // Wood and wall appear in both orders, which shows that the later call wins and not some fixed
    // rank between the two clips.
    const Case cases[] = {
        {T::enum_type_wood_fall_ground, T::enum_type_wall_fall, "oReward", "Audio/fall"},
        {T::enum_type_wall_fall, T::enum_type_wood_fall_ground, "oReward", "Audio/wood"},
        {T::enum_type_reward, T::enum_type_water, "oReward", "Audio/water"},
        {T::enum_type_ready_data, T::enum_type_go, "oReadyData", "Audio/timing2"},
        {T::enum_type_go, T::enum_type_wind, "oReadyData", "Audio/wind"},
        {T::enum_type_match_win, T::enum_type_update_equip_success, "oMatchRes", "Audio/levelup"},
        {T::enum_type_fly, T::enum_type_skill, "oTextFly", "Audio/skill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        StopAll(player);
        player.PlaySound(c.first);
        player.PlaySound(c.second);
        // One entry in the list proves that the second sound opened no further source; the clip on
        // the next line tells which of the two is heard.
        EXPECT_EQ(Playing(player), std::vector<std::string>{c.source});
        EXPECT_EQ(ClipOf(Source(player, c.source)), c.clip);
    }
}

// Plays one sound, stops one, and counts what is left. The rows ending in true are sounds for
// which StopSound must do nothing, so they run on to their own end.
TEST_F(RacePlayerTest, StopSoundStopsOnlyMusicWarningAndWindAndTheWindTakesTheCountdownWithIt) {
    CGameScenceAudio& player = MakeRacePlayer();
    struct Case {
        T play, stop;
        bool stillPlaying;
    };
    const Case cases[] = {
        {T::enum_type_background_game, T::enum_type_background_game, false},
        {T::enum_type_warning_time, T::enum_type_warning_time, false},
        {T::enum_type_wind, T::enum_type_wind, false},
        {T::enum_type_ready_data, T::enum_type_wind, false}, // same source as the wind
        {T::enum_type_go, T::enum_type_wind, false},
        {T::enum_type_star, T::enum_type_star, true},
        {T::enum_type_player_cheer, T::enum_type_player_cheer, true},
        {T::enum_type_ready_data, T::enum_type_ready_data, true},
        {T::enum_type_wall_fall, T::enum_type_wall_fall, true},
    };
    for (const Case& c : cases) {
        // Packs both enumerators into one number for the failure message, so 12 and 7 would print
        // as 1207. It can be read back as long as the stop value stays below 100.
        SCOPED_TRACE(static_cast<int>(c.play) * 100 + static_cast<int>(c.stop));
        StopAll(player);
        player.PlaySound(c.play);
        // Without this check a sound that never started would pass as one that was stopped.
        ASSERT_EQ(Playing(player).size(), 1u);
        player.StopSound(c.stop);
        EXPECT_EQ(Playing(player).size(), c.stillPlaying ? 1u : 0u);
    }
}

// Compares playback times to tell a sound that went on from one that began again, which isPlaying
// alone cannot show.
TEST_F(RacePlayerTest, TheEasySoundIsNotRestartedWhileItPlays) {
    CGameScenceAudio& player = MakeRacePlayer();
    StopAll(player);
    eng::AudioSource* easy = Source(player, "oEasy");
    player.PlaySound(T::enum_type_easy);
    // Playback has to get past 0.1 first. Nearer to zero, a restarted sound and one that simply
    // went on would show almost the same time.
    ASSERT_TRUE(audio_test::WaitFor([&] { return easy->time() > 0.1f; }, 2000));
    const float before = easy->time();
    player.PlaySound(T::enum_type_easy);
    // Equality is allowed, because the reported time need not have moved between two reads so
    // close together.
    EXPECT_GE(easy->time(), before);
    // Once it is over, it plays again from the start.
    easy->Stop();
    player.PlaySound(T::enum_type_easy);
    EXPECT_TRUE(easy->isPlaying());
    // A fresh start puts the time back near zero, below the value above 0.1 that was noted
    // earlier.
    EXPECT_LT(easy->time(), before);
}

// Flips one switch at a time with a Step after it, then tries to start sounds against the closed
// switch. This covers both halves: silencing what already plays and refusing what is new.
TEST_F(RacePlayerTest, SwitchesSilenceEffectsOrMusicAtOnceAndGateWhatMayStart) {
    CGameScenceAudio& player = MakeRacePlayer();
    // The warning and the wind both loop, so they cannot end by themselves before the switch is
    // turned. The music has been running since the player was made.
    player.PlaySound(T::enum_type_warning_time);
    player.PlaySound(T::enum_type_wind);
    Step();
    ASSERT_EQ(Playing(player).size(), 3u); // music, warning, wind

    game::Services().fileData.bSound = false;
    Step();
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oBackgroundGameScence"});
    // No Step comes before the check, so these two must be refused by PlaySound itself and not
    // silenced afterwards.
    player.PlaySound(T::enum_type_star);
    player.PlaySound(T::enum_type_wall_fall);
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oBackgroundGameScence"});
    // Music obeys only its own switch.
    player.StopSound(T::enum_type_background_game);
    // Stopped and started again while effects are off, to show that bSound has no say when music
    // starts either.
    player.PlaySound(T::enum_type_background_game);
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oBackgroundGameScence"});

    game::Services().fileData.bSound = true;
    game::Services().fileData.bMusic = false;
    Step();
    // Empty also means that turning bSound back on did not revive the warning and the wind.
    EXPECT_TRUE(Playing(player).empty());
    player.PlaySound(T::enum_type_background_game);
    player.PlaySound(T::enum_type_star);
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oStar"});
}

// Dropping the clips must silence only the sounds that used them; the source they played on stays
// usable.
TEST_F(RacePlayerTest, TheCountdownClipsAreDroppedOnceTheCountdownIsOver) {
    CGameScenceAudio& player = MakeRacePlayer();
    // Both clips must be there at first, or their absence after the call would prove nothing.
    ASSERT_TRUE(player.apReadyData && player.apGo);
    player.UnloadBeginAudioclip();
    EXPECT_FALSE(player.apReadyData);
    EXPECT_FALSE(player.apGo);
    StopAll(player);
    player.PlaySound(T::enum_type_go);
    EXPECT_TRUE(Playing(player).empty());
    // The wind still comes on the countdown's source.
    player.PlaySound(T::enum_type_wind);
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oReadyData"});
}

// Reaches the player only through the race, course and horse interfaces, first while it lives and
// then after it is destroyed.
TEST_F(RacePlayerTest, TheRaceTheCourseAndTheHorsesReachThePlayerUntilItGoes) {
    CGameScenceAudio& player = MakeRacePlayer();
    StopAll(player);
    // Must hold before the next line reads the clip's name through the pointer.
    ASSERT_TRUE(IRaceSounds::GetInstance().HorseRunClip());
    EXPECT_EQ(IRaceSounds::GetInstance().HorseRunClip()->name(), "Audio/run4");

    struct Case {
        std::function<void()> call;
        const char* source;
        const char* clip;
    };
    // Held by the test beyond the player's life, so the calls at the end go through a pointer
    // obtained while the player still existed.
    const std::shared_ptr<ICourseSounds> course = ICourseSounds::GetInstance();
    const Case cases[] = {
        {[] { IRaceSounds::GetInstance().PlayGoSound(); }, "oReadyData", "Audio/timing2"},
        {[] { IRaceSounds::GetInstance().PlayPlayerCheer(); }, "oRankFirstCheer", "Audio/cheer"},
        {[&] { course->PlaySound(EuCourseSound::enum_type_gain_coin); }, "oGainCoin", "Audio/gold"},
        {[&] { course->PlaySound(EuCourseSound::enum_type_star); }, "oStar", "Audio/star"},
        {[&] { course->PlaySound(EuCourseSound::enum_type_wood_fall_ground); }, "oReward", "Audio/wood"},
        {[&] { course->PlaySound(EuCourseSound::enum_type_wall_fall); }, "oReward", "Audio/fall"},
        {[] { CHorseHooks::Get().PlayWaterSound(); }, "oReward", "Audio/water"},
        {[] { CHorseHooks::Get().PlayEasySound(); }, "oEasy", "Audio/scream"},
    };
    ASSERT_TRUE(CHorseHooks::Slot().IsFilled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        StopAll(player);
        c.call();
        EXPECT_EQ(Playing(player), std::vector<std::string>{c.source});
        EXPECT_EQ(ClipOf(Source(player, c.source)), c.clip);
    }

    // Gone: the race is silent again, and what the course and the horses kept is harmless.
    eng::GameObject::Destroy(&player.gameObject());
    Step();
    // With no player the run clip is null, so a caller has to test it before use.
    EXPECT_FALSE(IRaceSounds::GetInstance().HorseRunClip());
    IRaceSounds::GetInstance().PlayGoSound();
    course->PlaySound(EuCourseSound::enum_type_wall_fall);
    CHorseHooks::Get().PlayWaterSound();
    CHorseHooks::Get().PlayEasySound();
    // The four calls above must neither fail nor bring a player into being.
    EXPECT_FALSE(CGameScenceAudio::m_oInstance);
}

// While two players overlap, the newer one owns the registrations. The old one may clear them on
// its way out only if they are still its own, otherwise the race would fall silent with a live
// player present.
TEST_F(RacePlayerTest, AnOldPlayerGoingDoesNotUnregisterTheNewOne) {
    CGameScenceAudio& old = MakeRacePlayer();
    CGameScenceAudio& fresh = MakeRacePlayer();
    eng::GameObject::Destroy(&old.gameObject());
    Step();
    EXPECT_EQ(CGameScenceAudio::m_oInstance.get(), &fresh);
    EXPECT_TRUE(IRaceSounds::GetInstance().HorseRunClip());
    ASSERT_TRUE(CHorseHooks::Slot().IsFilled());
    // Creation may have started this player's music, which would show up in the list checked
    // below.
    StopAll(fresh);
    CHorseHooks::Get().PlayWaterSound();
    EXPECT_EQ(Playing(fresh), std::vector<std::string>{"oReward"});
}

} // namespace
