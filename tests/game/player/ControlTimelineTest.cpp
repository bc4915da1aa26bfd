// Recordings read back exactly as written, and a bad one is refused with a reason, never by an exception.
#include "player/ControlTimeline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The two opening lines that a readable recording needs. The bad texts below start with them, so
// that each is refused for its own fault and not for its header; the last case leaves them out on
// purpose.
const std::string kHead = "trotvale-controls 2\nversion 0.1.0\n";

TEST(ControlTimelineTest, WrittenRecordsReadBackToTheBit) {
    ControlTimeline t;
    t.version = "0.1.0";
    t.level = 60;
    // 2^64 - 1, the largest seed that fits; the first refused case below is this number plus one.
    t.seed = 18446744073709551615ull;
    RacerControls a;
    // Minus zero compares equal to zero, so its sign can be checked only through signbit further
    // down.
    a.steer = -0.0f;
    a.push = a.jump = true;
    a.booster = EuBooster::shield;
    RacerControls b;
    // The float just below 1. A steer written as a decimal with too few digits would come back as
    // 1.0 and fail the exact comparison.
    b.steer = std::nextafter(1.0f, 0.0f);
    b.brake = b.pause = true;
    t.frames = {a, b};
    std::string why;
    const std::optional<ControlTimeline> back = ControlTimeline::Read(t.Write(), &why);
    // This has to stop the test, since the lines below dereference the optional.
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->level, 60);
    EXPECT_EQ(back->seed, t.seed);
    ASSERT_EQ(back->frames.size(), 2u);
    EXPECT_TRUE(std::signbit(back->frames[0].steer));
    EXPECT_EQ(back->frames[1].steer, b.steer);
    EXPECT_TRUE(back->frames[0].push && back->frames[0].jump && !back->frames[0].brake);
    EXPECT_EQ(back->frames[0].booster, EuBooster::shield);
    EXPECT_TRUE(back->frames[1].brake && back->frames[1].pause && !back->frames[1].push);
}

TEST(ControlTimelineTest, BadRecordingsAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The lines come in a fixed order: level, seed, gate, frame count, the frames, then an end
    // line that repeats the count. A frame starts with its steer as the hex bits of a float:
    // 7fc00000 is a NaN and 40000000 is 2.0. Frames are numbered from 1 in the reason. Levels 0
    // and 61 lie just outside the accepted range, whose top, 60, is read back in the test above.
    const Case cases[] = {
        {"seed past 2^64", kHead + "level 4\nseed 18446744073709551616\ngate 0\nframes 0\nend 0\n",
         "no seed"},
        {"twenty nines", kHead + "level 4\nseed 99999999999999999999\ngate 0\nframes 0\nend 0\n", "no seed"},
        {"frame count past 2^64", kHead + "level 4\nseed 1\ngate 0\nframes 99999999999999999999\n",
         "no frame count"},
        {"level 0", kHead + "level 0\nseed 1\ngate 0\nframes 0\nend 0\n", "no level"},
        {"level 61", kHead + "level 61\nseed 1\ngate 0\nframes 0\nend 0\n", "no level"},
        {"signed level", kHead + "level +4\nseed 1\ngate 0\nframes 0\nend 0\n", "no level"},
        {"NaN steer", kHead + "level 4\nseed 1\ngate 0\nframes 1\n7fc00000 0000 0\nend 1\n", "frame 1"},
        {"steer past a full turn", kHead + "level 4\nseed 1\ngate 0\nframes 1\n40000000 0000 0\nend 1\n",
         "frame 1"},
        {"unknown booster", kHead + "level 4\nseed 1\ngate 0\nframes 1\n00000000 0000 9\nend 1\n", "frame 1"},
        {"end of another count", kHead + "level 4\nseed 1\ngate 0\nframes 1\n00000000 0000 0\nend 2\n",
         "truncated"},
        {"no end", kHead + "level 4\nseed 1\ngate 0\nframes 1\n00000000 0000 0\n", "truncated"},
        {"no gate frame", kHead + "level 4\nseed 1\nframes 0\nend 0\n", "no gate frame"},
        {"other format", "trotvale-controls 1\nversion 0.1.0\n", "not a control recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        std::optional<ControlTimeline> t;
        // The result is declared outside the macro because the statement inside it has a scope of
        // its own.
        ASSERT_NO_THROW(t = ControlTimeline::Read(c.text, &why));
        EXPECT_FALSE(t);
        // The reason needs to be only a part of the message, so the wording around it may change.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

} // namespace
