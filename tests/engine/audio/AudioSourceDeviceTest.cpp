// Sources on a real OpenAL device (the null backend): playback runs in real time on the mixer thread,
// so these tests wait on the wall clock, with margins far above the mixer's update period.
#include "AudioFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"

#include <AL/alc.h>
#include <AL/efx.h>

#include <cmath>
#include <vector>

using namespace eng;
using audio_test::AudioFixture;
using audio_test::Sine;
using audio_test::Sleep;
using audio_test::WaitFor;

class AudioSourceDeviceTest : public AudioFixture {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test waits for playback
    // on a device that did not open.
    void SetUp() override {
        AudioFixture::SetUp();
        ASSERT_TRUE(AudioDevice::available()) << "the null backend must open";
        EXPECT_EQ(AudioDevice::silentNotices(), 0);
    }
    // The object belongs to the scene, so the returned reference holds only until the object is
    // destroyed or the engine is reset. The source's name also becomes the clip's name.
    AudioSource& NewSource(float clipSeconds, const std::string& name = "src") {
        auto& s = GameObject::Create(name).AddComponent<AudioSource>();
        s.SetClip(AudioClip::FromPcm(name, Sine(clipSeconds)));
        return s;
    }
};

TEST_F(AudioSourceDeviceTest, TheContextCarriesNoEffectSends) {
    // The game plays no effects; sends would only cost every voice its buffers.
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    ASSERT_NE(device, nullptr);
    // Starting from -1 tells a query that wrote nothing apart from a real answer of 0.
    ALCint sends = -1;
    alcGetIntegerv(device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    EXPECT_EQ(sends, 0);
}

TEST_F(AudioSourceDeviceTest, APlayingSourceAdvancesAndAOneShotStopsAtItsEnd) {
    AudioSource& s = NewSource(0.3f);
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(s.audible());
    ASSERT_TRUE(WaitFor([&] { return s.time() > 0.05f; }, 2000)) << "time must advance";
    EXPECT_TRUE(s.isPlaying());
    ASSERT_TRUE(WaitFor([&] { return !s.isPlaying(); }, 3000)) << "a one-shot clip ends";
    // At its natural end the position goes back to 0, the same as after Stop.
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceDeviceTest, ALoopingSourceWrapsItsTimeAndKeepsPlaying) {
    AudioSource& s = NewSource(0.2f);
    s.SetLoop(true);
    s.Play();
    float last = 0.0f, maxSeen = 0.0f;
    int wraps = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < end) {
        float t = s.time();
        // A drop of more than 0.05 s counts as a wrap, so small jitter in the reported time does
        // not. Going from 0.19 to 0.01 counts, since 0.06 is below 0.19. The 700 ms window has
        // room for about three rounds of the 0.2 s clip, but one is enough to pass on a slow
        // machine.
        if (t + 0.05f < last) ++wraps;
        last = t;
        maxSeen = std::max(maxSeen, t);
        Sleep(10);
    }
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GE(wraps, 1);
    EXPECT_LT(maxSeen, 0.2f);
}

TEST_F(AudioSourceDeviceTest, StopPauseAndUnPause) {
    AudioSource& s = NewSource(2.0f);
    s.Play();
    ASSERT_TRUE(WaitFor([&] { return s.time() > 0.05f; }, 2000));
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    // The position is read after the pause and compared with itself later, so the test does not
    // depend on where the mixer happened to stop.
    float held = s.time();
    EXPECT_GT(held, 0.0f);
    Sleep(120);
    EXPECT_FLOAT_EQ(s.time(), held) << "a paused source keeps its place";
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    ASSERT_TRUE(WaitFor([&] { return s.time() > held + 0.05f; }, 2000)) << "and goes on from there";
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPaused());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceDeviceTest, PitchScalesTheRateOfAdvance) {
    // Both start together, so the mixer's timing affects them alike.
    AudioSource& slow = NewSource(3.0f, "slow");
    AudioSource& fast = NewSource(3.0f, "fast");
    fast.SetPitch(2.0f);
    slow.Play();
    fast.Play();
    Sleep(400);
    float a = slow.time(), b = fast.time();
    // This guards the division below it: with almost no progress the ratio would be noise. The
    // ratio is checked instead of the times because a late wake-up stretches both sources alike.
    ASSERT_GT(a, 0.1f);
    EXPECT_NEAR(b / a, 2.0f, 0.25f) << a << " vs " << b;

    // A change while playing takes effect from the mixer's next update on.
    fast.SetPitch(0.5f);
    // The wait lets the mixer pick up the new pitch before the starting points are read. Over the
    // next 500 ms the slow source gains about 0.5 s and the fast one about 0.25 s, a ratio of 0.5.
    Sleep(60);
    float b0 = fast.time(), a0 = slow.time();
    Sleep(500);
    float da = slow.time() - a0, db = fast.time() - b0;
    ASSERT_GT(da, 0.1f);
    EXPECT_NEAR(db / da, 0.5f, 0.12f) << da << " vs " << db;
}

TEST_F(AudioSourceDeviceTest, PlayStartsFromAnOffsetOrTheTimeSetWhileStopped) {
    AudioSource& s = NewSource(1.0f);
    s.PlayFrom(0.5f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GE(s.time(), 0.5f);
    // The upper bound leaves 0.2 s for time that passes between the calls, as playback runs on
    // while the test does.
    EXPECT_LT(s.time(), 0.7f);
    s.Stop();

    s.SetTime(0.75f);
    EXPECT_FLOAT_EQ(s.time(), 0.75f) << "stopped: where the next Play starts";
    s.Play();
    EXPECT_GE(s.time(), 0.75f);
    s.SetTime(0.1f); // a seek while playing
    EXPECT_LT(s.time(), 0.3f);
    EXPECT_TRUE(s.isPlaying());
    s.Play(); // restarts from the beginning
    EXPECT_LT(s.time(), 0.1f);
    s.Stop();

    s.PlayFrom(5.0f); // past the end of a one-shot: over at once
    EXPECT_FALSE(s.isPlaying());
    s.SetLoop(true);
    // The clip lasts 1 s, so 5.25 wraps to 0.25. The same kind of offset ended the one-shot at
    // once, which makes the loop flag decide between wrapping and finishing.
    s.PlayFrom(5.25f); // a looping one wraps
    EXPECT_TRUE(s.isPlaying());
    EXPECT_GE(s.time(), 0.25f);
    EXPECT_LT(s.time(), 0.45f);
}

TEST_F(AudioSourceDeviceTest, ChangingTheClipStopsAndNoClipPlaysNothing) {
    AudioSource& s = NewSource(1.0f);
    s.Play();
    // The new clip also differs in format, being 8-bit stereo at 8000 Hz, so the source must be
    // able to move from one buffer layout to another.
    s.SetClip(AudioClip::FromPcm("other", Sine(1.0f, 8000, 2, 8)));
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    s.SetClip(nullptr);
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceDeviceTest, DeactivationStopsAndReactivationPlaysOnAwake) {
    AudioSource& s = NewSource(2.0f);
    s.Play();
    // The source restarts on reactivation because of playOnAwake, not because it was playing
    // before. With that flag off, disabling and enabling leaves it stopped.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying()) << "playOnAwake is on by default";
    s.SetPlayOnAwake(false);
    s.SetEnabled(false);
    s.SetEnabled(true);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceDeviceTest, MoreSourcesThanTheDeviceHasStillKeepTime) {
    // OpenAL Soft gives 256 sources; the rest fall back to silent voices, and destroyed sources give
    // theirs back.
    AudioClipPtr clip = AudioClip::FromPcm("c", Sine(1.0f));
    // All the sources share one clip, so only the number of voices is under pressure, not the
    // number of buffers.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 300; ++i) {
        auto& s = GameObject::Create("s" + std::to_string(i)).AddComponent<AudioSource>();
        s.SetClip(clip);
        s.Play();
        sources.push_back(&s);
    }
    int audible = 0;
    for (AudioSource* s : sources) {
        EXPECT_TRUE(s->isPlaying());
        audible += s->audible() ? 1 : 0;
    }
    // The bounds show that some voices are real and some silent without tying the test to the
    // exact size of the device's pool.
    EXPECT_GT(audible, 0);
    EXPECT_LT(audible, 300);
    Step(10); // game time passes for the silent ones
    // The last source was made after the pool ran out, so its voice is silent and moves with
    // engine steps instead of the mixer's clock.
    EXPECT_GT(sources.back()->time(), 0.1f);

    for (int i = 0; i < 100; ++i)
        GameObject::Destroy(&sources[i]->gameObject());
    // The step gives the destroyed objects a frame to go away before the new source asks for a
    // voice.
    Step();
    auto& late = GameObject::Create("late").AddComponent<AudioSource>();
    late.SetClip(clip);
    late.Play();
    EXPECT_TRUE(late.audible()) << "a freed AL source is reused";
}

TEST_F(AudioSourceDeviceTest, ASourceOutlivingTheDeviceGoesOnSilently) {
    AudioSource& s = NewSource(0.5f);
    s.Play();
    AudioDevice::Reset(); // the device closes under a live source and clip
    EXPECT_FALSE(s.isPlaying());
    // Disabling the device keeps the next Play from opening a new one, so the source has to use a
    // silent voice.
    AudioDevice::SetDisabled(true);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(s.audible());
    // Sixty steps carry more game time than the clip's 0.5 s, so a silent one-shot ends by itself
    // just as an audible one does.
    Step(60);
    EXPECT_FALSE(s.isPlaying());
}

// These checks need no sound, so they run without the fixture and with the device disabled, and
// have to reset the global state themselves.
TEST(AudioSourceSettingsTest, VolumeAndPitchAreClamped) {
    ResetEngine();
    AudioDevice::Reset();
    AudioDevice::SetDisabled(true);
    auto& s = GameObject::Create("s").AddComponent<AudioSource>();
    // NaN gets a fixed result, 0 for volume and 1 for pitch, because ordinary comparisons with NaN
    // are false and a plain clamp could let it through. Infinity is clamped like any other large
    // value.
    const std::vector<std::pair<float, float>> volumes = {
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.6f, 0.6f}, {1.0f, 1.0f}, {2.5f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
    for (auto [in, out] : volumes) {
        s.SetVolume(in);
        EXPECT_EQ(s.volume(), out) << in;
    }
    const std::vector<std::pair<float, float>> pitches = {
        {-2.0f, 0.0f}, {0.85f, 0.85f}, {3.0f, 3.0f}, {100.0f, AudioSource::kMaxPitch}, {NAN, 1.0f}};
    for (auto [in, out] : pitches) {
        s.SetPitch(in);
        EXPECT_EQ(s.pitch(), out) << in;
    }
    // The engine goes first so that its sources are gone before the device is reset.
    ResetEngine();
    AudioDevice::Reset();
}
