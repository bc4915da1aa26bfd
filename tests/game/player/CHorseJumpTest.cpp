// The jump's flight and its judgement: the perfect window's open ends, and which scores count.
#include "player/CHorseJump.hpp"
#include "horse/CHorse.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CHorseJump, FliesAParabolaForItsTimeAndLandsOnce) {
    CHorseJump jump;
    EXPECT_FALSE(jump.InAir());
    EXPECT_FLOAT_EQ(jump.Lift(), 0.0f);
    jump.Begin();
    const float dt = 1.0f / 60.0f;
    int frames = 0, landings = 0;
    float highest = 0.0f;
    while (jump.InAir() && frames < 200) {
        landings += jump.Advance(dt);
        highest = std::max(highest, jump.Lift());
        ++frames;
    }
    EXPECT_EQ(frames, 48); // 0.8 s
    EXPECT_EQ(landings, 1);
    EXPECT_GE(highest, 1.3f); // what the obstacles are built for
    EXPECT_LE(highest, CHorseJump::kPeakLift);
    EXPECT_FLOAT_EQ(jump.Lift(), 0.0f);
    EXPECT_FALSE(jump.Advance(dt)); // on the ground nothing lands again
}

TEST(CHorseJump, PerfectWindowIsOpenAtBothEnds) {
    const std::pair<float, bool> cases[] = {{0.25f, false}, {0.26f, false},  {0.2601f, true},
                                            {0.30f, true},  {0.3499f, true}, {0.35f, false}};
    for (auto [p, perfect] : cases)
        EXPECT_EQ(CHorseJump::IsPerfectAt(p), perfect) << "progress " << p;
}

TEST(CHorseJump, JudgementByFlagAndScore) {
    using V = CHorseJump::Verdict;
    struct Case {
        const char* what;
        std::vector<float> flagTouches; // progress at each touch of a perfect-jump flag
        int hazards;                    // water or sand touched on the way (score - 1 each)
        bool knockedBar;                // score - 100
        bool tutorial;
        V want;
        int successes;
    };
    const Case cases[] = {
        {"flag at 0.30: perfect", {0.30f}, 0, false, false, V::Perfect, 1},
        {"flag at 0.35 exactly: counted", {0.35f}, 0, false, false, V::Counted, 1},
        {"flag early: counted", {0.1f}, 0, false, false, V::Counted, 1},
        {"water then flag late: not counted", {0.5f}, 1, false, false, V::Missed, 0},
        {"water then flag in the window: the window's point makes it count",
         {0.30f},
         1,
         false,
         false,
         V::Counted,
         1},
        {"bar knocked: not counted", {0.30f}, 0, true, false, V::Missed, 0},
        {"no flag: not judged", {}, 0, false, false, V::NotJudged, 0},
        {"tutorial makes any touch perfect", {0.05f}, 0, false, true, V::Perfect, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHorse horse(CHorseEntity(0, 12, 2.5f, 2, 100), 1.0f, true);
        horse.iJumpCount = CHorseJump::kScoreCounted; // as the jump begins
        horse.iJumpCount -= c.hazards;
        if (c.knockedBar) horse.iJumpCount -= 100;
        for (float p : c.flagTouches)
            CHorseJump::OnPerfectFlag(horse, p, c.tutorial);
        const int scoreBefore = horse.iJumpCount;
        EXPECT_EQ(CHorseJump::Judge(horse), c.want);
        EXPECT_EQ(horse.m_iJumpTimesSuccess, c.successes);
        EXPECT_FALSE(horse.bJumpBar);
        // A judged jump clears its score; an unjudged one keeps it.
        EXPECT_EQ(horse.iJumpCount, c.want == V::NotJudged ? scoreBefore : 0);
    }
}

} // namespace
