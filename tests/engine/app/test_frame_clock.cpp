// Fixed logic steps from wall-clock frame times.
#include "engine/app/FrameClock.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace eng;

TEST(FrameClock, StepsFollowTheTimeThatPassed) {
    struct Case {
        const char* what;
        std::vector<double> frames;
        std::vector<int> steps;
    };
    const double s = 1.0 / 60.0;
    // Two half steps give 0 and then 1, so leftover time must carry over between frames. After the
    // one-second stall a normal frame gives 1, so the dropped backlog must not come back.
    const Case cases[] = {
        {"60 Hz display", {s, s, s}, {1, 1, 1}},
        {"59.94 Hz jitter snaps to one step", {s * 1.001, s * 0.999, s * 1.01}, {1, 1, 1}},
        {"120 Hz display: every other frame", {s / 2, s / 2, s / 2, s / 2}, {0, 1, 0, 1}},
        {"30 Hz display: two per frame", {2 * s, 2 * s}, {2, 2}},
        {"a stall runs at most four and drops the rest", {1.0, s}, {4, 1}},
        {"nonsense times count as nothing", {-1.0, 0.0}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new clock for each row keeps carried time out of the next.
        FrameClock clock;
        std::vector<int> got;
        for (double f : c.frames)
            got.push_back(clock.Advance(f));
        EXPECT_EQ(got, c.steps) << c.what;
    }
    FrameClock stalled;
    stalled.Advance(1.0);
    // Four steps cover 4/60 s, so about 0.933 s is dropped.
    EXPECT_NEAR(stalled.dropped(), 1.0 - 4 * s, 1e-9);
}
