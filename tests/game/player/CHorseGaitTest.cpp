// The rules from speed and flags to state, clip speed, dust and hoof sound, at and around every
// threshold they name.
#include "player/CHorseGait.hpp"

#include <gtest/gtest.h>

namespace {

using S = EuHorseAnimationState;
namespace gait = horse_gait;

// Both axes of the rule are pinned here: the flags are looked at before the speed, and each speed
// band includes its lower bound. So 0.05 still stands, 0.1 already walks, 4.99 walks and 5.0 jogs,
// 9.99 jogs and 10.0 runs. With a flag set the speed does not matter: a left scrape at 20 is a
// scrape, not a run.
TEST(CHorseGait, StateFollowsFlagsFirstThenSpeedBands) {
    struct Case {
        bool jump, left, right;
        float v;
        S want;
    };
    const Case cases[] = {
        {false, false, false, 0.0f, S::enum_state_stay},
        {false, false, false, 0.05f, S::enum_state_stay},
        {false, false, false, 0.1f, S::enum_state_walk},
        {false, false, false, 4.99f, S::enum_state_walk},
        {false, false, false, 5.0f, S::enum_state_jogging},
        {false, false, false, 9.99f, S::enum_state_jogging},
        {false, false, false, 10.0f, S::enum_state_run},
        {false, false, false, 40.0f, S::enum_state_run},
        // A jump wins over a scrape, a left scrape over a right one, and both over a standstill.
        {true, true, true, 0.0f, S::enum_state_jump},
        {false, true, true, 20.0f, S::enum_state_left_collide},
        {false, false, true, 0.0f, S::enum_state_right_collide},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gait::StateOf(c.jump, c.left, c.right, c.v), c.want)
            << "jump " << c.jump << " left " << c.left << " right " << c.right << " v " << c.v;
}

TEST(CHorseGait, ClipSpeedGrowsWithTheWholeSpeedAndCapsTheRun) {
    struct Case {
        S state;
        float v;
        float want;
    };
    const Case cases[] = {
        {S::enum_state_stay, 0.05f, 0.3f},
        {S::enum_state_walk, 0.5f, 0.9f},
        {S::enum_state_walk, 3.9f, 1.2f},
        {S::enum_state_walk, 4.99f, 1.3f},
        {S::enum_state_jogging, 5.0f, 1.2f},
        {S::enum_state_jogging, 7.9f, 1.44f},
        {S::enum_state_jogging, 9.99f, 1.68f},
        {S::enum_state_run, 10.0f, 1.25f},
        {S::enum_state_run, 30.0f, 1.65f},
        {S::enum_state_run, 35.0f, 1.7f},
        {S::enum_state_run, 40.0f, 1.7f},
        {S::enum_state_jump, 12.0f, 0.9f},
        // A scrape keeps the run's pace.
        {S::enum_state_left_collide, 20.0f, 1.45f},
        {S::enum_state_right_collide, 40.0f, 1.7f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(gait::ClipSpeed(c.state, c.v), c.want, 1e-5f)
            << "state " << static_cast<int>(c.state) << " v " << c.v;
}

// The speed is picked from a short table by distance behind the line, and the index is held at
// both ends. The last two checks guard that: without the limits, -200 and -10 would pick entries
// outside the table.
TEST(CHorseGait, WalkInFromFurtherBackWalksFaster) {
    EXPECT_FLOAT_EQ(gait::StartWalkSpeed(-93.5f), 0.9f);  // at the line: k = 0
    EXPECT_FLOAT_EQ(gait::StartWalkSpeed(-97.2f), 1.1f);  // 4 units back: k = 2
    EXPECT_FLOAT_EQ(gait::StartWalkSpeed(-200.0f), 1.5f); // far back: the last entry, never past it
    EXPECT_FLOAT_EQ(gait::StartWalkSpeed(-10.0f), 0.9f);  // in front of the line: the first
}

// Two slopes with a jump between them, again on the whole speed: below 10 the rows fit v - 6, from
// 10 on v - 3, held at 18 from 21 up. So 9.9 gives 9 - 6 = 3 while 10.0 gives 7. A rate below zero
// is an expected result, as at speed 5.
TEST(CHorseGait, DustBands) {
    const std::pair<float, float> cases[] = {{5.0f, -1.0f},  {6.5f, 0.0f},   {9.9f, 3.0f},  {10.0f, 7.0f},
                                             {20.9f, 17.0f}, {21.0f, 18.0f}, {40.0f, 18.0f}};
    for (auto [v, want] : cases)
        EXPECT_FLOAT_EQ(gait::DustRate(v), want) << "v " << v;
}

// Walk, jump and jog have sounds of their own; the other states listed fall through to the run's
// sound, standing included. The jump is the one sound here that does not loop.
TEST(CHorseGait, HoofSoundOfEachState) {
    struct Case {
        S state;
        EuHorseSound sound;
        float pitch, volume;
        bool loop;
    };
    const Case cases[] = {
        {S::enum_state_walk, EuHorseSound::enum_horse_walk, 1.5f, 1.0f, true},
        {S::enum_state_jump, EuHorseSound::enum_horse_jump, 1.5f, 1.0f, false},
        {S::enum_state_jogging, EuHorseSound::enum_horse_jogging, 1.0f, 0.5f, true},
        {S::enum_state_run, EuHorseSound::enum_horse_run, 1.0f, 0.5f, true},
        {S::enum_state_stay, EuHorseSound::enum_horse_run, 1.0f, 0.5f, true},
        {S::enum_state_left_collide, EuHorseSound::enum_horse_run, 1.0f, 0.5f, true},
    };
    for (const Case& c : cases) {
        const gait::HoofSound h = gait::HoofSoundOf(c.state);
        EXPECT_EQ(h.sound, c.sound) << static_cast<int>(c.state);
        EXPECT_FLOAT_EQ(h.pitch, c.pitch);
        EXPECT_FLOAT_EQ(h.volume, c.volume);
        EXPECT_EQ(h.loop, c.loop);
    }
}

} // namespace
