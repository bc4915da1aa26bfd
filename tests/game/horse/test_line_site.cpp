// The straight track: run length, putting a horse back, guard bars.
#include "HorseTestFixture.hpp"
#include "common/CGameObjectLayer.hpp"

using namespace horse_test;
using L = CGameObjectLayer;
using eng::Vector3;

TEST_F(HorseTest, LineRunLengthTruncatesTowardZero) {
    CHorseInLineSite h{Entity(), 1.0f, true};
    struct Case {
        float z;
        int expected;
    };
    const Case cases[] = {{-92.6f, 1}, {-93.4f, 0}, {-93.0f, 0},     {-100.0f, -7},
                          {0.9f, 93},  {-0.9f, 93}, {1906.99f, 1999}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(h.GetHorseRunLength({121, 0, c.z}), static_cast<float>(c.expected)) << c.z;
        EXPECT_EQ(h.m_fTotalRunLength, c.expected);
    }
    // No parts and no laps on this track, and no room tests.
    EXPECT_EQ(h.m_iLapCount, 0);
    // The horse has been through every case above by now, so these zeros show that measuring a run
    // on this track feeds neither the lap count nor the part checker.
    EXPECT_EQ(h.m_oCheckLapCount.curCount, 0);
    EXPECT_FALSE(h.IsInnerBoundOfField(121, 0));
    EXPECT_FALSE(h.IsOuterBoundOfField(121, 0));
}

TEST_F(HorseTest, LinePutBack) {
    struct Case {
        float x;
        bool moved;
    };
    // The kept band starts between 111.8 and 111.9 and ends somewhere from 130.1 to 131. An x of
    // -121, which is a lane of the ring, counts here as far off the track and goes to x 122 like
    // the rest.
    const Case cases[] = {{131, true},     {111.8f, true},  {-121, true},
                          {111.9f, false}, {130.1f, false}, {121, false}};
    for (const Case& c : cases) {
        eng::GameObject& go = Object("h", L::GAME_LAYER_PLAYER_HORSE, {c.x, -0.03f, 500}, 40);
        CHorseInLineSite h{Entity(), 1.0f, true};
        h.m_fCurSpeed = 12.0f;
        h.AutoCheckPos(go.transform());
        const Vector3 p = go.transform().position();
        EXPECT_FLOAT_EQ(p.x, c.moved ? 122.0f : c.x) << c.x;
        EXPECT_FLOAT_EQ(p.z, 500.0f);
        EXPECT_FLOAT_EQ(p.y, -0.03f);
        EXPECT_NEAR(eng::math::DeltaAngle(go.transform().localEulerAngles().y, c.moved ? 0.0f : 40.0f), 0,
                    1e-3f);
        EXPECT_FLOAT_EQ(h.m_fCurSpeed, c.moved ? 0.0f : 12.0f);
        // Being put back stops both speeds. The 10 is the speed the fixture's entity starts with,
        // so an untouched horse shows the two speeds staying independent: 12 actual, 10 in the
        // entity.
        EXPECT_FLOAT_EQ(h.m_oHorseEntity.m_fCurSpeed, c.moved ? 0.0f : 10.0f);
    }
}

TEST_F(HorseTest, LineGuardBars) {
    // Contacts begin with the clock already past zero, so the expected zero push on entry holds
    // only if the push is timed from the start of the contact.
    AdvanceSeconds(2.0f);
    struct Case {
        const char* bar;
        float horseYaw; // the bars face +z
        float startX;
        float pushDx;
        bool left, right;
        float targetYaw;
    };
    const Case cases[] = {
        {"CubeRight1", 10, 115, +1.2f, true, false, 0},
        // Against this bar the right-hand flag is cleared rather than set.
        {"CubeRight1", 170, 115, +1.2f, false, false, 180},
        // The outer bar pushes 1.7 toward smaller x.
        {"CubeRight2", 10, 128, -1.7f, false, true, 0},
        {"CubeRight2", 170, 128, -1.7f, true, false, 180},
    };
    // The bars are created without a position, so the direction of the push comes from the bar's
    // name and not from where it stands.
    for (const Case& c : cases) {
        CHorseInLineSite h{Entity(), 1.0f, true};
        eng::GameObject& bar = Object(c.bar, L::GAME_LAYER_FIELD_GUARDBAR);
        eng::GameObject& body = Object("me", L::GAME_LAYER_PLAYER_HORSE, {c.startX, 0.4f, 50}, c.horseYaw);
        h.OnCollisionEnter(body.transform(), ContactWith(bar));
        SCOPED_TRACE(std::string(c.bar) + " yaw " + std::to_string(c.horseYaw));
        EXPECT_NEAR(body.transform().position().x, c.startX, 1e-4f); // the push starts at 0
        AdvanceSeconds(0.5f);
        h.OnCollisionStay(body.transform(), ContactWith(bar));
        // Pushes add up, each call moving the horse by the time in contact times the full push.
        // For the first row x goes 115, 115.6, 116.8: half a push, then a whole one on top, which
        // is where the factor 1.5 below comes from.
        EXPECT_NEAR(body.transform().position().x, c.startX + 0.5f * c.pushDx, 1e-3f);
        AdvanceSeconds(0.5f);
        // Each contact call turns the horse a little further, so the heading must be read just
        // before the last call. The expected turn then uses the factor which that call leaves in
        // the horse.
        const eng::Quaternion before = body.transform().rotation();
        h.OnCollisionStay(body.transform(), ContactWith(bar));
        EXPECT_NEAR(body.transform().position().x, c.startX + 1.5f * c.pushDx, 1e-3f);
        EXPECT_FLOAT_EQ(body.transform().position().y, CommonData::HORSE_Y_POS);
        EXPECT_EQ(h.m_bLeftCollide, c.left);
        EXPECT_EQ(h.m_bRightCollide, c.right);
        const eng::Quaternion expected =
            eng::math::Lerp(before, eng::math::Euler(0, c.targetYaw, 0), h.m_fCollisionInnerAngleFactor);
        EXPECT_NEAR(eng::math::Angle(body.transform().rotation(), expected), 0.0f, 0.05f);
    }
}

TEST_F(HorseTest, LineGuardBarAgainstRightOneClearsTheRightFlag) {
    CHorseInLineSite h{Entity(), 1.0f, true};
    // Set beforehand because a new horse already has the flag false, and the table above therefore
    // can't tell clearing it from leaving it alone.
    h.m_bRightCollide = true;
    eng::GameObject& bar = Object("CubeRight1", L::GAME_LAYER_FIELD_GUARDBAR);
    eng::GameObject& body = Object("me", L::GAME_LAYER_PLAYER_HORSE, {115, 0, 0}, 180);
    h.OnCollisionEnter(body.transform(), ContactWith(bar));
    EXPECT_FALSE(h.m_bRightCollide);
    EXPECT_FALSE(h.m_bLeftCollide);
}

TEST_F(HorseTest, LineGuardBarSlowdownMatchesTheRing) {
    CHorseInLineSite line{Entity(), 1.0f, false};
    CHorseInRingSite ring{Entity(), 1.0f, false};
    eng::GameObject& bar = Object("Other", L::GAME_LAYER_FIELD_GUARDBAR);
    // The casts give both elements one type, which the braced list needs. Both tracks then run the
    // same steps through the base class and must reach the same numbers.
    for (CHorse* h : {static_cast<CHorse*>(&line), static_cast<CHorse*>(&ring)}) {
        eng::GameObject& body = Object("me", L::GAME_LAYER_AI_HORSE, {121, 1, 0}, 30);
        h->m_oHorseEntity.m_fCurSpeed = 30.0f;
        h->OnCollisionEnter(body.transform(), ContactWith(bar));
        h->OnCollisionStay(body.transform(), ContactWith(bar));
        // The speed of 30 is capped at 18 and then multiplied by 1 - 0.006 x 30 = 0.82, giving
        // 14.76. Enter and stay have both run, so a factor applied per call would show here as
        // about 12.1.
        EXPECT_NEAR(h->m_oHorseEntity.m_fCurSpeed, 18.0f * 0.82f, 1e-4f);
        EXPECT_FLOAT_EQ(h->m_fCurSpeed, 18.0f);
        ExpectNearXZ(body.transform().position(), 121, 0);
        EXPECT_FLOAT_EQ(body.transform().position().y, CommonData::HORSE_Y_POS);
    }
}
