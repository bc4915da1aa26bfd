// Horse-to-horse contacts, rule by rule, with contacts built by hand (the physics scene version of the
// main cases is in test_horse_contacts_physics.cpp).
#include "HorseTestFixture.hpp"
#include "common/CGameObjectLayer.hpp"
#include "common/Quar.hpp"

using namespace horse_test;
using L = CGameObjectLayer;
using eng::Vector3;

namespace {

template <typename Site> class HorsePairTest : public HorseTest {
protected:
    void SetUp() override {
        HorseTest::SetUp();
        AdvanceSeconds(4.0f);
        a = std::make_shared<Site>(Entity(0), 1.0f, false);
        b = std::make_shared<Site>(Entity(1), 1.0f, true);
        aBody = &Object("horseAi", L::GAME_LAYER_AI_HORSE);
        bBody = &Object("horsePlayer", L::GAME_LAYER_PLAYER_HORSE);
        LineUp({{a, aBody}, {b, bBody}});
        for (CHorse* h : {static_cast<CHorse*>(a.get()), static_cast<CHorse*>(b.get())}) {
            h->m_oHorseEntity.m_fCurSpeed = 15.0f;
            h->m_fCurSpeed = 15.0f;
        }
    }
    void Place(eng::GameObject* go, Vector3 p, float yaw) {
        go->transform().SetPosition(p);
        go->transform().SetEulerAngles({0, yaw, 0});
    }
    // The contact as horse a sees it (b touched), with the contact point halfway between them.
    eng::Contact AToB() const {
        return ContactWith(*bBody, (aBody->transform().position() + bBody->transform().position()) * 0.5f);
    }
    eng::Contact BToA() const {
        return ContactWith(*aBody, (aBody->transform().position() + bBody->transform().position()) * 0.5f);
    }

    std::shared_ptr<Site> a, b;
    eng::GameObject* aBody = nullptr;
    eng::GameObject* bBody = nullptr;
};

using RingPair = HorsePairTest<CHorseInRingSite>;
using LinePair = HorsePairTest<CHorseInLineSite>;

} // namespace

TEST_F(RingPair, HorseAheadBlocksPushesUntilTheContactEnds) {
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121.3f, 0, 2.3f}, 0);
    a->OnCollisionEnter(aBody->transform(), AToB());
    b->OnCollisionEnter(bBody->transform(), BToA());
    EXPECT_FALSE(a->bAddSpeed);
    EXPECT_TRUE(b->bAddSpeed); // the horse in front may push on
    EXPECT_TRUE(a->m_bCollision);
    const float before = a->m_oHorseEntity.m_fCurSpeed;
    a->IncreaseSpeed();
    EXPECT_FLOAT_EQ(a->m_oHorseEntity.m_fCurSpeed, before);
    a->OnCollisionExit(AToB());
    EXPECT_TRUE(a->bAddSpeed);
    a->IncreaseSpeed();
    EXPECT_GT(a->m_oHorseEntity.m_fCurSpeed, before);
}

TEST_F(RingPair, HorseBehindSlowsOnEveryStepAtAnAngle) {
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121, 0, 2.5f}, 40);
    a->m_oHorseEntity.m_fCurSpeed = 25.0f;
    a->OnCollisionEnter(aBody->transform(), AToB());
    // a > 20 and T > 20: both capped at 20, then T x (1 - 0.006 x 40) on every call.
    EXPECT_NEAR(a->m_oHorseEntity.m_fCurSpeed, 20.0f * 0.76f, 1e-3f);
    EXPECT_FLOAT_EQ(a->m_fCurSpeed, 20.0f);
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121, 0, 2.5f}, 40);
    a->OnCollisionStay(aBody->transform(), AToB());
    EXPECT_NEAR(a->m_oHorseEntity.m_fCurSpeed, 20.0f * 0.76f * 0.76f, 1e-3f);
}

TEST_F(RingPair, SeparationFromTheContactPointGrowsWithContactTime) {
    Place(aBody, {121, 0.7f, 0}, 0);
    Place(bBody, {121, 0, 10}, 0); // far enough that only the separation step moves a
    const eng::Contact c = ContactWith(*bBody, {121, 0, 1});
    a->OnCollisionEnter(aBody->transform(), c);
    ExpectNearXZ(aBody->transform().position(), 121, 0);
    EXPECT_FLOAT_EQ(aBody->transform().position().y, CommonData::HORSE_Y_POS);
    AdvanceSeconds(0.5f);
    a->OnCollisionStay(aBody->transform(), c);
    // Moved 0.5 away from the contact point (toward -z), then 0.5 back along its own heading as the
    // two horses are pushed apart; b moves 0.5 ahead.
    ExpectNearXZ(aBody->transform().position(), 121, -1.0f);
    ExpectNearXZ(bBody->transform().position(), 121, 10.5f);
}

TEST_F(RingPair, OverlapOnTheRightStraightStepsAside) {
    struct Case {
        float ax, bx;
        float expectedX;
    };
    // a is behind b and overlapping; it steps 0.6 away from b's side, within the lanes.
    const Case cases[] = {
        {121, 121.5f, 120.4f}, {121.5f, 121, 122.1f}, {115, 115.5f, 115}, {128.6f, 128, 128.6f}};
    for (const Case& c : cases) {
        a->OnCollisionExit(AToB());
        Place(aBody, {c.ax, 0, 0}, 0);
        Place(bBody, {c.bx, 0, 1.5f}, 0);
        a->OnCollisionEnter(aBody->transform(), ContactWith(*bBody)); // no contact point: no separation
        ExpectNearXZ(aBody->transform().position(), c.ax, 0);         // t = 0 on the first step
        AdvanceSeconds(1.0f);
        a->OnCollisionStay(aBody->transform(), ContactWith(*bBody));
        ExpectNearXZ(aBody->transform().position(), c.expectedX, 0);
        EXPECT_TRUE(a->bLeft && a->bRight);
    }
}

TEST_F(RingPair, RightAngleCrossingStopsTheOtherHorseBesideThisOne) {
    struct Case {
        float ax;
        float expectedOtherX;
    };
    // Inner half of the lanes (|x| - 112.9 <= 5): the stopped horse goes on the outside.
    const Case cases[] = {{121, 121 - 1.68f}, {116, 116 + 1.68f}};
    for (const Case& c : cases) {
        Place(aBody, {c.ax, 0, 0}, 0);
        Place(bBody, {c.ax + 0.5f, 0, 2.5f}, 90);
        b->m_fCurSpeed = 12.0f;
        b->m_oHorseEntity.m_fCurSpeed = 12.0f;
        a->OnCollisionEnter(aBody->transform(), AToB());
        const Vector3 p = bBody->transform().position();
        EXPECT_NEAR(p.x, c.expectedOtherX, 1e-3f);
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
        EXPECT_NEAR(eng::math::Angle(bBody->transform().rotation(), aBody->transform().rotation()), 0, 0.01f);
        EXPECT_FLOAT_EQ(b->m_fCurSpeed, 0.0f);
        EXPECT_FLOAT_EQ(b->m_oHorseEntity.m_fCurSpeed, 0.0f);
        a->OnCollisionExit(AToB());
    }
    // A horse that is itself running across the track stops nobody.
    Place(aBody, {121, 0, 0}, 80);
    Place(bBody, {122.4f, 0, -1.0f}, 170);
    b->m_fCurSpeed = 12.0f;
    a->OnCollisionEnter(aBody->transform(), AToB());
    EXPECT_FLOAT_EQ(b->m_fCurSpeed, 12.0f);
}

TEST_F(RingPair, PushApartAndSideStepOnAStraight) {
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121.5f, 0, 2.5f}, 30);
    a->OnCollisionEnter(aBody->transform(), ContactWith(*bBody));
    AdvanceSeconds(1.0f);
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121.5f, 0, 2.5f}, 30);
    a->OnCollisionStay(aBody->transform(), ContactWith(*bBody));
    // b pushed 1 ahead along a's heading, a 1 back; a is left of b (smaller x), so it may not steer
    // right and steps 0.6 further left.
    ExpectNearXZ(bBody->transform().position(), 121.5f, 3.5f);
    ExpectNearXZ(aBody->transform().position(), 120.4f, -1.0f);
    EXPECT_FALSE(a->bRight);
    EXPECT_TRUE(a->bLeft);

    // With a third horse in the way on that side, a stays in its lane.
    auto c = std::make_shared<CHorseInRingSite>(Entity(2), 1.0f, false);
    eng::GameObject& cBody = Object("c", L::GAME_LAYER_AI_HORSE, {119.5f, 0, 0});
    LineUp({{a, aBody}, {c, &cBody}, {b, bBody}});
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121.5f, 0, 2.5f}, 30);
    a->OnCollisionStay(aBody->transform(), ContactWith(*bBody));
    ExpectNearXZ(aBody->transform().position(), 121.0f, -1.0f);
}

TEST_F(RingPair, SideBySideInACurveMovesTheInnerHorseIn) {
    // a at the apex of the far curve, radius 120, racing toward -x; b just ahead and 0.8 further out.
    const float rb = 120.8f, phi = 90.5f * eng::math::kDeg2Rad;
    Place(aBody, {0, 0, 250}, -90);
    Place(bBody, {rb * std::cos(phi), 0, 130 + rb * std::sin(phi)}, -90.5f);
    a->OnCollisionEnter(aBody->transform(), ContactWith(*bBody));
    AdvanceSeconds(1.0f);
    Place(aBody, {0, 0, 250}, -90);
    Place(bBody, {rb * std::cos(phi), 0, 130 + rb * std::sin(phi)}, -90.5f);
    const float before = Quar::GetDisToCenter(0, 250);
    a->OnCollisionStay(aBody->transform(), ContactWith(*bBody));
    const Vector3 p = aBody->transform().position();
    EXPECT_LT(Quar::GetDisToCenter(p.x, p.z), before - 0.5f);
    EXPECT_FALSE(a->bRight);
    EXPECT_TRUE(a->bLeft);
    // Speed in a curve is capped at 20.
    EXPECT_LE(a->m_oHorseEntity.m_fCurSpeed, 20.0f);
}

TEST_F(LinePair, OverlapStepsAsideAndCrossingStops) {
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121.5f, 0, 1.5f}, 0);
    a->m_oHorseEntity.m_fCurSpeed = 25.0f;
    a->OnCollisionEnter(aBody->transform(), ContactWith(*bBody));
    EXPECT_FALSE(a->bAddSpeed);
    EXPECT_FLOAT_EQ(a->m_oHorseEntity.m_fCurSpeed, 20.0f);
    AdvanceSeconds(1.0f);
    a->OnCollisionStay(aBody->transform(), ContactWith(*bBody));
    ExpectNearXZ(aBody->transform().position(), 120.4f, 0);
    a->OnCollisionExit(ContactWith(*bBody));

    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {121, 0, 2.5f}, 90);
    a->OnCollisionEnter(aBody->transform(), AToB());
    ExpectNearXZ(bBody->transform().position(), 121 - 1.68f, 0);
    EXPECT_FLOAT_EQ(b->m_fCurSpeed, 0.0f);
    EXPECT_NEAR(eng::math::Angle(bBody->transform().rotation(), aBody->transform().rotation()), 0, 0.01f);
}

TEST_F(LinePair, FallBackBehindAndStepAside) {
    Place(aBody, {121, 0, 0}, 0);
    Place(bBody, {122.5f, 0, 2.5f}, 20);
    a->OnCollisionEnter(aBody->transform(), ContactWith(*bBody));
    AdvanceSeconds(0.5f);
    Place(aBody, {121, 0, 0}, 0);
    a->OnCollisionStay(aBody->transform(), ContactWith(*bBody));
    // Back by 0.5 along its heading; b is not moved on this track; a steps toward smaller x by 0.6 x 0.5.
    ExpectNearXZ(aBody->transform().position(), 121 - 0.3f, -0.5f);
    ExpectNearXZ(bBody->transform().position(), 122.5f, 2.5f);
    EXPECT_TRUE(a->bLeft && a->bRight); // no side flags on this track
}
