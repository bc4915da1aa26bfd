// The scenery's rules by their numbers: texture and sky paths, the kept share of trees, the straight
// track's board and segment placement, and the speed lines' fade and scroll.
#include "scenery/SceneryRules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace scenery;

TEST(SceneryRules, SetTexturesAndSkiesByIndex) {
    EXPECT_EQ(ScenceTexturePath(0, 0), "Texture/RingTypeScence/S01/S01_01");
    EXPECT_EQ(ScenceTexturePath(4, 6), "Texture/RingTypeScence/S05/S05_07");
    for (int set : {-1, 5, 7})
        EXPECT_FALSE(IsScenceIndex(set)) << set;
    for (int set : {0, 4})
        EXPECT_TRUE(IsScenceIndex(set)) << set;
    struct Case {
        int sIndexSky;
        const char* path;
    };
    // Outside 0..8 (a table cell of 0 reads -1; anything past the ninth) the first sky shows.
    const Case cases[] = {{0, "Texture/Sky/sky01"},  {8, "Texture/Sky/sky09"},  {9, "Texture/Sky/sky01"},
                          {12, "Texture/Sky/sky01"}, {-1, "Texture/Sky/sky01"}, {4, "Texture/Sky/sky05"}};
    for (const Case& c : cases)
        EXPECT_EQ(SkyTexturePath(c.sIndexSky), c.path) << c.sIndexSky;
}

TEST(SceneryRules, TreesKeptShrinkWithTheFieldDownToAFloor) {
    struct Case {
        int levelNum;
        int horses;
        float share;
    };
    const Case cases[] = {
        {0, 1, 0.85f}, {0, 2, 0.7f},  {1, 5, 0.25f}, {2, 6, 0.2f}, // 1 - 0.9 = 0.1: the floor
        {3, 7, 0.2f},  {4, 8, 0.2f},                               // 1 - 1.2 is below the floor
        {5, 1, 0.1f},  {11, 7, 0.1f}, {59, 3, 0.1f},               // the chapter's last level
        {6, 1, 0.85f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TreeKeepShare(c.levelNum, c.horses), c.share, 1e-5f) << c.levelNum << " " << c.horses;
    EXPECT_EQ(TreesKept(110, 0.2f), 22);
    EXPECT_EQ(TreesKept(28, 0.85f), 23); // truncated
    EXPECT_EQ(TreesKept(9, 0.1f), 0);
}

TEST(SceneryRules, BoardStepsEvery500AndHidesPast5500) {
    struct Case {
        float d;
        int sign;
        float z;
        const char* texture;
    };
    const Case cases[] = {{0, 0, 400, "Texture/RoadSign/S06_500"},
                          {499.9f, 0, 400, "Texture/RoadSign/S06_500"},
                          {500, 1, 900, "Texture/RoadSign/S06_1000"},
                          {5499, 10, 5400, "Texture/RoadSign/S06_5500"},
                          {5500, 11, 5900, "Texture/RoadSign/S06_6000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(SignIndex(c.d), c.sign) << c.d;
        EXPECT_FLOAT_EQ(SignZ(c.sign), c.z) << c.d;
        EXPECT_EQ(RoadSignTexturePath(c.sign), c.texture) << c.d;
    }
    EXPECT_GT(SignIndex(5500), SIGN_COUNT - 1); // shown only up to the 5500 m board
}

TEST(SceneryRules, FourSegmentsSurroundThePlayer) {
    for (float d : {260.0f, 300.0f, 519.9f, 1000.0f, 4999.0f}) {
        const int b = FarmBlock(d);
        const float z = d + START_POS;
        // Segment 1 holds the player; 0 lies behind, 2 and 3 ahead, end to end.
        EXPECT_LE(SegmentZ(b, 1), z) << d;
        EXPECT_GT(SegmentZ(b, 1) + SINGLE_FARM_LEN, z) << d;
        for (int s = 1; s < SEGMENT_COUNT; ++s)
            EXPECT_FLOAT_EQ(SegmentZ(b, s) - SegmentZ(b, s - 1), SINGLE_FARM_LEN) << d;
        EXPECT_FLOAT_EQ(FarmSkyZ(b), SegmentZ(b, 1) + SKY_AHEAD) << d;
    }
    EXPECT_EQ(FarmBlock(259.9f), 0);
    EXPECT_EQ(FarmBlock(260.0f), 1);
    EXPECT_FLOAT_EQ(SegmentZ(1, 1), 160.0f);
    EXPECT_FLOAT_EQ(SegmentZ(1, 0), -100.0f);
    EXPECT_FLOAT_EQ(SegmentZ(1, 3), 680.0f);
}

TEST(SceneryRules, SpeedLinesFadeInOverTheLastTenthOfTopSpeed) {
    struct Case {
        float share;
        float alpha;
    };
    const Case cases[] = {{0.5f, 0}, {0.9f, 0}, {0.95f, 0.5f}, {0.99f, 0.9f}, {1.0f, 1}, {1.2f, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(SpeedLineAlpha(30.0f * c.share, 30.0f), c.alpha, 1e-4f) << c.share;
    EXPECT_EQ(SpeedLineAlpha(5.0f, 0.0f), 0.0f);
}

TEST(SceneryRules, ScrollStaysInsideMinusOneToOne) {
    EXPECT_NEAR(ScrollOffset(0.0f, 15.0f, 0.5f), -0.5f, 1e-6f);
    EXPECT_NEAR(ScrollOffset(-0.9f, 15.0f, 0.2f), -0.1f, 1e-5f); // -1.1 wraps by adding 1
    EXPECT_NEAR(ScrollOffset(0.0f, 30.0f, 0.5f), 0.0f, 1e-6f);   // exactly -1 wraps to 0
    float xx = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        xx = ScrollOffset(xx, 37.0f, 1.0f / 60.0f);
        ASSERT_GT(xx, -1.0f);
        ASSERT_LT(xx, 1.0f);
    }
}

} // namespace
