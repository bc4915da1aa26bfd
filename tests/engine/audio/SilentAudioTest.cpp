// No device: the game goes on, says so once, and sources keep time with the game clock.
#include "AudioFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

using namespace eng;
using audio_test::AudioFixture;
using audio_test::Sine;

// Runs audio sources with no output device open and checks that their state and position still
// behave. Each test gets into that state first, by an unknown device name or by SetDisabled, and
// only then builds sources through NewSource, which gives a fresh object a generated tone clip of
// the asked length. Step then moves game time on by 1/60 s a frame, so the expected positions are
// plain arithmetic on frames, pitch and clip length.
class SilentAudioTest : public AudioFixture {
protected:
    AudioSource& NewSource(float clipSeconds) {
        auto& s = GameObject::Create("src").AddComponent<AudioSource>();
        s.SetClip(AudioClip::FromPcm("tone", Sine(clipSeconds)));
        return s;
    }
};

TEST_F(SilentAudioTest, AFailedOpeningSaysSoOnceAndEverythingStillWorks) {
    AudioDevice::SetDeviceName("no such sound device");
    // Capture has to begin before the first available() call, because the notice is written when
    // the opening fails. The second available() call below, after two Play() calls, must not add
    // another line.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioDevice::available());
    AudioSource& a = NewSource(0.5f);
    AudioSource& b = NewSource(0.5f);
    a.Play();
    b.Play();
    EXPECT_FALSE(AudioDevice::available());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(AudioDevice::silentNotices(), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("without sound"), std::string::npos) << err;
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(a.audible());
    EXPECT_EQ(AudioDevice::openDeviceName(), "");
}

TEST_F(SilentAudioTest, DisabledRunsSilentWithoutAWord) {
    AudioDevice::SetDisabled(true);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioDevice::available());
    NewSource(0.5f).Play();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(AudioDevice::silentNotices(), 0);
}

TEST_F(SilentAudioTest, TimeFollowsTheGameClockAtThePitch) {
    AudioDevice::SetDisabled(true);
    AudioSource& s = NewSource(0.5f);
    s.Play();
    Step(15); // 0.25 s of game time
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    s.SetPitch(2.0f);
    Step(6); // 0.1 s at double speed
    EXPECT_NEAR(s.time(), 0.45f, 1e-4f);
    // 3 frames at pitch 2 add 0.1 s, and 0.45 + 0.1 = 0.55 is past the 0.5 s clip.
    Step(3);
    EXPECT_FALSE(s.isPlaying()) << "a one-shot ends with its clip";
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(SilentAudioTest, LoopPauseAndOffsetsBehaveAsOnADevice) {
    AudioDevice::SetDisabled(true);
    AudioSource& s = NewSource(0.5f);
    s.SetLoop(true);
    s.PlayFrom(0.4f);
    Step(12); // 0.2 s later: wrapped to 0.1
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
    s.Pause();
    Step(30);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
    s.UnPause();
    Step(6);
    EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
    // Two whole clip lengths come off: 1.3 - 2 * 0.5 = 0.3. Looping must still be on here.
    s.SetTime(1.3f); // wraps to 0.3
    EXPECT_NEAR(s.time(), 0.3f, 1e-4f);
    s.SetLoop(false);
    Step(15); // 0.3 + 0.25 is past the end
    EXPECT_FALSE(s.isPlaying());
    s.SetPitch(0.0f);
    s.Play();
    Step(30);
    EXPECT_TRUE(s.isPlaying()) << "pitch 0 holds the position";
    EXPECT_EQ(s.time(), 0.0f);
}
