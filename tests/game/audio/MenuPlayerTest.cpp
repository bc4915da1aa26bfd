// The menu scene's sound player: its sounds and sources, the stable horse's sounds that share a source
// or must not restart, the music and its delay behind the host's loading screen, and the switches.
#include "AudioPlayerEnv.hpp"

#include "platform/Platform.hpp"
#include "services/GameServices.hpp"

namespace {

using audio_test::AudioPlayerTest;
using T = EuAudioType;

// Builds a menu player on the null device, asks it for sounds by type and reads the outcome from
// its named child sources. Both switches start on and loading counts as over, so the music already
// plays once the player is made; tests that need silence call StopAll first. A test that wants
// another starting state must set it before making the player.
class MenuPlayerTest : public AudioPlayerTest {
protected:
    void SetUp() override {
        AudioPlayerTest::SetUp();
        game::Services().platform.bWaitFakeLoadingOver = true;
    }
};

// One row of the sound table. When the source is empty the fields after it are not read, so silent
// rows fill them with blanks and zeros.
struct Expect {
    T type;
    const char* source; // "" when nothing may play
    const char* clip;
    bool loop;
    float volume;
    float pitch;
};

// Shake and look-up name the same source with different clips, so the clip has to be set on each
// request. Only the music loops, and only the coin and the sneeze differ from volume 1.0.
const std::vector<Expect> kMenuSounds = {
    {T::enum_type_btn_stone, "oBtnStone", "Audio/button1", false, 1.0f, 1.0f},
    {T::enum_type_btn_wood, "oBtnWood", "Audio/button2", false, 1.0f, 1.0f},
    {T::enum_type_update_equip_success, "oBtnUpdateEquipSuccess", "Audio/levelup", false, 1.0f, 1.0f},
    {T::enum_type_turn_page, "oBtnTurnPage", "Audio/page", false, 1.0f, 1.0f},
    {T::enum_type_gain_coin, "oGainCoin", "Audio/gold", false, 0.6f, 1.0f},
    {T::enum_type_horse_sneeze, "oHorseSneeze", "Audio/sneeze", false, 0.8f, 0.85f},
    {T::enum_type_horse_shake, "oHorseShake", "Audio/head", false, 1.0f, 1.0f},
    {T::enum_type_horse_look_up, "oHorseShake", "Audio/scream2", false, 1.0f, 1.0f},
    {T::enum_type_background_ui, "oBackgroundUI", "Audio/ui_menu", true, 1.0f, 1.0f},
    {T::enum_type_easy, "oHorseEasy", "Audio/scream", false, 1.0f, 1.0f},
    // Race sounds play nothing here.
    {T::enum_type_background_game, "", "", false, 0, 0},
    {T::enum_type_ready_data, "", "", false, 0, 0},
    {T::enum_type_match_win, "", "", false, 0, 0},
    {T::enum_type_star, "", "", false, 0, 0},
    {T::enum_type_warning_time, "", "", false, 0, 0},
    {T::enum_type_wind, "", "", false, 0, 0},
    {T::enum_type_wall_fall, "", "", false, 0, 0},
    {T::enum_type_skill, "", "", false, 0, 0},
    {T::enum_type_default, "", "", false, 0, 0},
};

TEST_F(MenuPlayerTest, EverySoundPlaysItsClipOnItsSourceAndNothingElse) {
    CUIScenceAudio& player = MakeMenuPlayer();
    for (const Expect& e : kMenuSounds) {
        SCOPED_TRACE(static_cast<int>(e.type));
        // Clips run on in real time, so without this a sound from an earlier row could still be in
        // the list.
        StopAll(player);
        player.PlaySound(e.type);
        const std::vector<std::string> playing = Playing(player);
        if (*e.source == '\0') {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(playing.empty()) << playing.front();
            continue;
        }
        // Comparing the whole list also catches a second source started by the same request. The
        // assert ends the test before a missing source could be dereferenced below.
        ASSERT_EQ(playing, std::vector<std::string>{e.source});
        const eng::AudioSource* s = Source(player, e.source);
        EXPECT_EQ(ClipOf(s), e.clip);
        EXPECT_EQ(s->loop(), e.loop);
        EXPECT_FLOAT_EQ(s->volume(), e.volume);
        EXPECT_FLOAT_EQ(s->pitch(), e.pitch);
    }
}

TEST_F(MenuPlayerTest, ShakeAndLookUpCutEachOtherAndStopSoundStopsOnlyItsFour) {
    CUIScenceAudio& player = MakeMenuPlayer();
    StopAll(player);
    player.PlaySound(T::enum_type_horse_shake);
    // Asked for while the shake has just begun: the look-up takes over the shared source, so one
    // name stays in the list, now with the scream2 clip.
    player.PlaySound(T::enum_type_horse_look_up);
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oHorseShake"});
    EXPECT_EQ(ClipOf(Source(player, "oHorseShake")), "Audio/scream2");

    struct Case {
        T type;
        bool stops;
    };
    const Case cases[] = {{T::enum_type_horse_sneeze, true},  {T::enum_type_horse_shake, true},
                          {T::enum_type_background_ui, true}, {T::enum_type_easy, true},
                          {T::enum_type_btn_stone, false},    {T::enum_type_turn_page, false},
                          {T::enum_type_gain_coin, false},    {T::enum_type_update_equip_success, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        StopAll(player);
        player.PlaySound(c.type);
        player.StopSound(c.type);
        // Read straight after the two calls, with no step or wait between, so a short clip has
        // hardly any time to end by itself and pass for a stopped one.
        EXPECT_EQ(Playing(player).empty(), c.stops);
    }
}

TEST_F(MenuPlayerTest, TheSneezeIsNotRestartedWhileItPlays) {
    CUIScenceAudio& player = MakeMenuPlayer();
    eng::AudioSource* sneeze = Source(player, "oHorseSneeze");
    player.PlaySound(T::enum_type_horse_sneeze);
    // Once the position is past 0.1 s, a restart would put it back near zero, below the value kept
    // in before.
    ASSERT_TRUE(audio_test::WaitFor([&] { return sneeze->time() > 0.1f; }, 2000));
    const float before = sneeze->time();
    player.PlaySound(T::enum_type_horse_sneeze);
    EXPECT_GE(sneeze->time(), before);
}

TEST_F(MenuPlayerTest, MusicWaitsFiveSecondsWhileTheHostStillLoads) {
    // Overrides the fixture's setting before the player exists; otherwise the music would start at
    // once.
    game::Services().platform.bWaitFakeLoadingOver = false;
    CUIScenceAudio& player = MakeMenuPlayer();
    EXPECT_EQ(CUIScenceAudio::instance.get(), &player);
    const eng::AudioSource* music = Source(player, "oBackgroundUI");
    // Counts 60 frames to a second: five seconds are 300 frames, so after 298 the music is still
    // silent, and after 301 it plays. The margin leaves room for a frame either way.
    Step(60 * 5 - 2);
    EXPECT_FALSE(music->isPlaying());
    Step(3);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(MenuPlayerTest, MusicStartsAtOnceAfterLoadingAndOnlyWhenItsSwitchIsOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        // The player starts its music by itself, so the switch has to be set before it is made.
        game::Services().fileData.bMusic = music;
        CUIScenceAudio& player = MakeMenuPlayer();
        EXPECT_EQ(Source(player, "oBackgroundUI")->isPlaying(), music);
        // The sound switch has no say over music.
        game::Services().fileData.bSound = false;
        // Stops and asks again with the sound switch off: the music comes back when its own switch
        // is on and stays silent when it is off, so the same value is expected as before.
        player.StopSound(T::enum_type_background_ui);
        player.PlaySound(T::enum_type_background_ui);
        EXPECT_EQ(Source(player, "oBackgroundUI")->isPlaying(), music);
        game::Services().fileData.bSound = true;
        // Each round needs its own player; the step lets the old one go, and instance with it,
        // before the next is made.
        eng::GameObject::Destroy(&player.gameObject());
        Step();
        EXPECT_FALSE(CUIScenceAudio::instance);
    }
}

TEST_F(MenuPlayerTest, SwitchingOffSilencesAtOnceWhatPlays) {
    CUIScenceAudio& player = MakeMenuPlayer();
    player.PlaySound(T::enum_type_horse_sneeze);
    player.PlaySound(T::enum_type_easy);
    // Three, because the music that started with the player plays beside the two horse sounds.
    ASSERT_EQ(Playing(player).size(), 3u);
    game::Services().fileData.bSound = false;
    // Nothing tells the player that the switch changed; it has to notice within one frame.
    Step();
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oBackgroundUI"});
    game::Services().fileData.bMusic = false;
    game::Services().fileData.bSound = true;
    player.PlaySound(T::enum_type_turn_page);
    Step();
    // The sneeze and the scream do not resume when the sound switch comes back on; only the newly
    // asked page sound plays.
    EXPECT_EQ(Playing(player), std::vector<std::string>{"oBtnTurnPage"});
}

} // namespace
