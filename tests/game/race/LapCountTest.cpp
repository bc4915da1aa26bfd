// Laps and run length on the ring as the ranking and the finish see them: a horse is followed round
// whole laps, and the lap counts only once it passes the start line at z = -93 having visited the four
// parts in order.
#include "RaceTestEnv.hpp"

#include "horse/CHorseInRingSite.hpp"

#include <cmath>
#include <vector>

namespace {

struct Sample {
    float x, z;
    int part;
    int laps;
    int runLength;
};

void Follow(CHorseInRingSite& horse, const std::vector<Sample>& path) {
    for (const Sample& s : path) {
        SCOPED_TRACE("at (" + std::to_string(s.x) + ", " + std::to_string(s.z) + ")");
        const float r = horse.GetHorseRunLength({s.x, -0.03f, s.z});
        EXPECT_EQ(horse.m_iPart, s.part);
        EXPECT_EQ(horse.m_iLapCount, s.laps);
        EXPECT_EQ(horse.m_fTotalRunLength, s.runLength);
        EXPECT_EQ(static_cast<int>(r), s.runLength);
    }
}

class LapCountTest : public race_test::RaceTest {
protected:
    CHorseInRingSite horse{CHorseEntity(0, 10, 2, 2, 100), 0.5f, false};
};

TEST_F(LapCountTest, TheLapCountsJustPastTheStartLine) {
    const std::vector<Sample> lap = {
        {121, -100, 1, 0, -7}, // behind the start line before the first lap
        {121, -93.5f, 1, 0, -1},   {121, -92.5f, 1, 0, 0},  {121, 0, 1, 0, 93},
        {121, 129, 1, 0, 222},     {121, 131, 2, 0, 223}, // into the far curve
        {0, 251, 2, 0, 393},       {-121, 131, 2, 0, 562},  {-121, 129, 3, 0, 564},
        {-121, -129, 3, 0, 822},   {-121, -131, 4, 0, 823}, // into the near curve
        {0, -251, 4, 0, 993},      {121, -131, 4, 0, 1162}, {121, -129, 1, 0, 1164},
        {121, -100, 1, 0, 1193},                           // a lap run but not yet counted
        {121, -93.2f, 1, 0, 1199}, {121, -93, 1, 0, 1200}, // z = -93 is not past the line
        {121, -92.9f, 1, 1, 1200},                         // counted: the checker starts again
        {121, 0, 1, 1, 1293},      {121, 131, 2, 1, 1423},
    };
    Follow(horse, lap);
}

// A point of lane 121 at `d` units along the ground from the start line (a lap is 1280 units long on
// this lane: the curves are half circles of radius 121).
eng::Vector3 OnLane(float d) {
    constexpr float r = 121.0f, pi = eng::math::kPi;
    const float curve = pi * r;
    d = std::fmod(d, 223.0f + curve + 260.0f + curve + 37.0f);
    if (d < 223.0f) return {r, -0.03f, -93.0f + d};
    d -= 223.0f;
    if (d < curve) return {r * std::cos(d / r), -0.03f, 130.0f + r * std::sin(d / r)};
    d -= curve;
    if (d < 260.0f) return {-r, -0.03f, 130.0f - d};
    d -= 260.0f;
    if (d < curve) return {-r * std::cos(d / r), -0.03f, -130.0f - r * std::sin(d / r)};
    d -= curve;
    return {r, -0.03f, -130.0f + d};
}

TEST_F(LapCountTest, LapsAddUpOverARaceAndTheRunLengthNeverJumps) {
    const float lap = 223.0f + 2.0f * eng::math::kPi * 121.0f + 260.0f + 37.0f;
    int lastLaps = 0, last = horse.GetHorseRunLength(OnLane(0.0f));
    for (float d = 0.5f; d < 2.0f * lap + 50.0f; d += 0.5f) {
        const eng::Vector3 p = OnLane(d);
        const int r = static_cast<int>(horse.GetHorseRunLength(p));
        if (horse.m_iLapCount != lastLaps) {
            EXPECT_EQ(horse.m_iLapCount, lastLaps + 1);
            EXPECT_GT(p.z, -93.0f);
            EXPECT_LT(p.z, -92.0f);
            lastLaps = horse.m_iLapCount;
        }
        // Forward running only ever adds, a few units at a time (the curves count 340 for 380).
        EXPECT_GE(r, last) << "at " << d;
        EXPECT_LE(r - last, 2) << "at " << d;
        last = r;
    }
    EXPECT_EQ(horse.m_iLapCount, 2);
    EXPECT_EQ(horse.m_fTotalRunLength, 2 * 1200 + 49); // z = -43.5: 2400 + 86 - 37
}

TEST_F(LapCountTest, ALapRunBackwardsCountsNothing) {
    const std::vector<Sample> path = {
        {121, -100, 1, 0, -7}, {121, -131, 4, 0, 0},                      // turned back into the near curve
        {-121, -129, 3, 0, 0}, {-121, 131, 2, 0, 0}, {121, 129, 1, 0, 0}, // 1, 4, 3, 2: nothing counts
        {121, -92, 1, 0, 0},   {0, 251, 2, 0, 0},                         // not even the far curve
    };
    Follow(horse, path);
}

} // namespace
