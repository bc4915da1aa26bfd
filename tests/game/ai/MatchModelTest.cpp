// The match models' run states on both track kinds, with two or three horses and one obstacle: how each
// state is entered and left, the push rhythm, and the straight track's room limits.
#include "ai/CMatchFactory.hpp"
#include "ai/CMatchLineSite.hpp"
#include "ai/CMatchRingSite.hpp"
#include "game/horse/HorseTestFixture.hpp"

#include <memory>

using namespace horse_test;
using eng::Vector3;
using S = CMatchModel::EuRunState;

namespace {

struct Racer {
    std::shared_ptr<CHorse> model;
    eng::GameObject* go = nullptr;
};

class MatchModelTest : public HorseTest {
protected:
    std::vector<Racer> racers;
    std::vector<std::unique_ptr<CMatchFactory>> factories;

    // Racers are held by reference while more are added.
    MatchModelTest() { racers.reserve(8); }

    // A horse of id `id` at (x, z) facing `yaw`, running at `speed`, on the given track kind.
    Racer& Add(bool ring, Vector3 p, float yaw, float speed) {
        const int id = static_cast<int>(racers.size());
        const CHorseEntity e(id, 10.0f, 10.0f, 2.0f, 100.0f, 0.9f, 1.0f);
        std::shared_ptr<CHorse> m;
        if (ring)
            m = std::make_shared<CHorseInRingSite>(e, 1.0f, false);
        else
            m = std::make_shared<CHorseInLineSite>(e, 1.0f, false);
        m->m_fCurSpeed = speed;
        m->m_oHorseEntity.m_fCurSpeed = speed;
        racers.push_back({m, &Object("horse" + std::to_string(id), 26, p, yaw)});
        return racers.back();
    }
    // Lists the horses and gives horse 0 its model of the track kind.
    CMatchModel& ModelOfFirst(bool ring) {
        m_lineUp.m_arrHorse.clear();
        m_lineUp.m_arrHorsePos.clear();
        for (Racer& r : racers) {
            m_lineUp.m_arrHorse.push_back(r.model);
            m_lineUp.m_arrHorsePos.emplace_back(&r.go->transform());
        }
        race.SetAiCount(static_cast<int>(racers.size()) - 1);
        race.m_pInstanHorse = &m_lineUp;
        race.m_euMatchSite = ring ? EuMatchSite::enum_ring_site : EuMatchSite::enum_line_site;
        factories.push_back(
            std::make_unique<CMatchFactory>(race.m_euMatchSite, *racers[0].model, racers[0].go->transform()));
        return *factories.back()->GetAiStrategyInstance();
    }
    void Frame(CMatchModel& m) {
        eng::Time::AdvanceFrame();
        m.Update();
    }
};

TEST_F(MatchModelTest, FactoryMakesTheModelOfTheTrackKind) {
    Add(true, {121, 0, 0}, 0, 10);
    EXPECT_NE(dynamic_cast<CMatchRingSite*>(&ModelOfFirst(true)), nullptr);
    EXPECT_NE(dynamic_cast<CMatchLineSite*>(&ModelOfFirst(false)), nullptr);
    CMatchFactory none(EuMatchSite::enum_null, *racers[0].model, racers[0].go->transform());
    EXPECT_EQ(none.GetAiStrategyInstance(), nullptr);
}

// Transition -> forward: a horse a little off +z on the right-hand straight is turned to (0, 0, 0)
// within a second of its turn-back clock and then runs on, moving by its speed each frame.
TEST_F(MatchModelTest, TransitionTurnsBackWithinASecondThenRunsForward) {
    for (bool ring : {true, false}) {
        racers.clear();
        Racer& r = Add(ring, {121, 0, -50}, 8.0f, 10);
        CMatchModel& m = ModelOfFirst(ring);
        r.model->m_fStartRotateTime = eng::Time::time();
        ASSERT_EQ(m.m_euRunState, S::enum_run_state_transition);
        int frames = 0;
        while (m.m_euRunState == S::enum_run_state_transition && frames < 120) {
            Frame(m);
            ++frames;
        }
        EXPECT_EQ(m.m_euRunState, S::enum_run_state_forward) << "ring " << ring;
        EXPECT_LE(frames, 61) << "ring " << ring;
        EXPECT_NEAR(r.go->transform().eulerAngles().y, 0.0f, 1e-3f);
        const float z = r.go->transform().position().z;
        Frame(m);
        EXPECT_NEAR(r.go->transform().position().z - z, 10.0f / 60.0f, 1e-4f);
        EXPECT_EQ(m.m_euRunState, S::enum_run_state_forward);
        // Open track, no horse near: ahead and both sides free.
        EXPECT_EQ(m.m_iOperDirCal, 7) << "ring " << ring;
    }
}

// Forward -> left: a horse close ahead in the own lane with the inside free. The lane change carries on
// while no horse is within the square round this one, and ends in transition once one comes near.
TEST_F(MatchModelTest, BlockedAheadChangesLaneInsideUntilAHorseComesNear) {
    for (bool ring : {true, false}) {
        racers.clear();
        Racer& me = Add(ring, {124, 0, -50}, 0, 12);
        Add(ring, {124, 0, -45}, 0, 8); // 5 ahead in the own lane, slower
        CMatchModel& m = ModelOfFirst(ring);
        m.m_euRunState = S::enum_run_state_forward;
        m.frontHorseSpeed = 0;
        Frame(m);
        EXPECT_EQ(m.m_euRunState, S::enum_run_state_left) << "ring " << ring;
        EXPECT_EQ(m.m_iOperDirCal, CMatchModel::INNER_FREE + CMatchModel::OUTER_FREE);
        EXPECT_FLOAT_EQ(m.frontHorseSpeed, 8.0f);
        // Both sides free at 124 > 118 from the axis: inside. The change turns the horse left.
        Frame(m);
        EXPECT_LT(std::remainder(me.go->transform().eulerAngles().y, 360.0f), 0.0f);
        EXPECT_EQ(m.m_euRunState, S::enum_run_state_left);
        // A third horse right beside this one stops the change.
        Add(ring, me.go->transform().position() + Vector3(-1.5f, 0, 0), 0, 12);
        m_lineUp.m_arrHorse.push_back(racers.back().model);
        m_lineUp.m_arrHorsePos.emplace_back(&racers.back().go->transform());
        race.SetAiCount(static_cast<int>(m_lineUp.m_arrHorse.size()) - 1);
        Frame(m);
        EXPECT_EQ(m.m_euRunState, S::enum_run_state_transition) << "ring " << ring;
    }
}

// Forward -> easy -> forward: boxed in (ahead, inside and outside) behind a slower horse, one brake
// step; behind a faster horse the state stays forward and nothing brakes.
TEST_F(MatchModelTest, BoxedInEasesOffOnlyBehindASlowerHorse) {
    struct Case {
        float frontSpeed;
        S after;
    };
    for (bool ring : {true, false})
        for (const Case c : {Case{8.0f, S::enum_run_state_easy}, Case{14.0f, S::enum_run_state_forward}}) {
            racers.clear();
            Racer& me = Add(ring, {122, 0, -50}, 0, 12);
            Add(ring, {122, 0, -46}, 0, c.frontSpeed);
            Add(ring, {120.8f, 0, -48}, 0, 12); // inside strip
            Add(ring, {123.2f, 0, -48}, 0, 12); // outside strip
            CMatchModel& m = ModelOfFirst(ring);
            m.m_euRunState = S::enum_run_state_forward;
            me.model->m_fPumpTime = 10.0f; // no push in the way
            Frame(m);
            EXPECT_EQ(m.m_iOperDirCal, 0);
            EXPECT_EQ(m.m_euRunState, c.after) << "ring " << ring << " front " << c.frontSpeed;
            const float target = me.model->m_oHorseEntity.m_fCurSpeed;
            Frame(m);
            EXPECT_EQ(m.m_euRunState == S::enum_run_state_easy, false);
            if (c.after == S::enum_run_state_easy) {
                EXPECT_LT(me.model->m_oHorseEntity.m_fCurSpeed, target);
            }
        }
}

// The straight track's room: no inside change at x = 116, no outside change at 125.5; blocked ahead
// with both sides free the horse passes outside at 117 and inside at 119.
TEST_F(MatchModelTest, StraightTrackRoomAndPassingSide) {
    struct Case {
        float x;
        bool inner, outer;
        S decided;
    };
    const Case cases[] = {{116.0f, false, true, S::enum_run_state_right},
                          {125.5f, true, false, S::enum_run_state_left},
                          {117.0f, true, true, S::enum_run_state_right},
                          {119.0f, true, true, S::enum_run_state_left}};
    for (const Case& c : cases) {
        racers.clear();
        Add(false, {c.x, 0, 0}, 0, 12);
        Add(false, {c.x, 0, 4}, 0, 8);
        auto& m = dynamic_cast<CMatchLineSite&>(ModelOfFirst(false));
        EXPECT_EQ(m.IsToInner(), c.inner) << c.x;
        EXPECT_EQ(m.IsToOuter(), c.outer) << c.x;
        m.m_euRunState = S::enum_run_state_forward;
        Frame(m);
        EXPECT_EQ(m.m_euRunState, c.decided) << c.x;
    }
}

// Forward -> to target -> transition: a vertical bar 5 ahead in the own lane sends the horse to the
// left slide point when the inside is free, else to the right one; within 2 units it turns back.
TEST_F(MatchModelTest, VerticalBarAheadSteersToASlidePoint) {
    for (bool ring : {true, false})
        for (bool insideFree : {true, false}) {
            racers.clear();
            Racer& me = Add(ring, {122, 0, 0}, 0, 12);
            if (!insideFree) Add(ring, {120.8f, 0, 1}, 0, 12); // in the inside strip, not ahead
            CMatchModel& m = ModelOfFirst(ring);
            m.toolName = EuToolName::enum_obstVertical;
            m.vtCurObsPos = {122, 0, 5};
            m.vtLeftArmPos = {120.5f, 0, 5};
            m.vtRightArmPos = {123.5f, 0, 5};
            m.m_iOperDirCal = (insideFree ? CMatchModel::INNER_FREE : 0) + CMatchModel::OUTER_FREE +
                              CMatchModel::AHEAD_FREE;
            m.DecideDirection();
            ASSERT_EQ(m.m_euRunState, S::enum_run_state_to_target);
            EXPECT_EQ(m.vtTargetPos, insideFree ? m.vtLeftArmPos : m.vtRightArmPos);
            int frames = 0;
            while (m.m_euRunState == S::enum_run_state_to_target && frames < 120) {
                Frame(m);
                ++frames;
            }
            EXPECT_EQ(m.m_euRunState, S::enum_run_state_transition);
            EXPECT_LT(eng::math::Distance(me.go->transform().position(), m.vtTargetPos), 2.5f);
            EXPECT_FALSE(me.model->m_bAvoidWoodWall);
        }
}

// A wooden wall whose nearer slide point is blocked (0, 0, 0) sends the horse to the other; a wall
// without the avoid flag, and a jumped obstacle, give no target.
TEST_F(MatchModelTest, WoodenWallTargetsTheOpenSide) {
    Racer& me = Add(true, {122, 0, 0}, 0, 12);
    CMatchModel& m = ModelOfFirst(true);
    m.toolName = EuToolName::enum_obstWoodWall;
    m.vtCurObsPos = {122, 0, 6};
    m.vtLeftArmPos = Vector3(0.0f);
    m.vtRightArmPos = {124, 0, 6};
    EXPECT_FALSE(m.CheckToolInTarget());
    me.model->m_bAvoidWoodWall = true;
    EXPECT_TRUE(m.CheckToolInTarget());
    EXPECT_EQ(m.vtTargetPos, m.vtRightArmPos);
    m.toolName = EuToolName::enum_obstLongFence;
    EXPECT_FALSE(m.CheckToolInTarget());
}

// The push rhythm: a push is skipped above the limit but the push animation still shows; within the
// last 200 units the sprint limit applies.
TEST_F(MatchModelTest, PumpPushesUpToTheLimitOnItsRhythm) {
    Racer& me = Add(false, {122, 0, 0}, 0, 12);
    CMatchModel& m = ModelOfFirst(false);
    // No level chosen: no distance left, so the sprint limit is the one that counts.
    m.fNormalSpeedLimit = 30.0f;
    m.fSprintSpeedLimit = 10.0f;
    me.model->m_fPumpTime = 0.0f;
    const float before = me.model->m_oHorseEntity.m_fCurSpeed;
    eng::Time::AdvanceFrame();
    m.Pump();
    EXPECT_TRUE(me.model->bPlayPushAnimation);
    EXPECT_FLOAT_EQ(me.model->m_oHorseEntity.m_fCurSpeed, before); // 12 > 10: no push
    EXPECT_FLOAT_EQ(me.model->m_fPumpTime, m.PUMP_FACTOR);
    eng::Time::AdvanceFrame();
    m.Pump();
    EXPECT_FALSE(me.model->bPlayPushAnimation);
    me.model->m_fPumpTime = 0.0f;
    m.fNormalSpeedLimit = 5.0f;
    m.fSprintSpeedLimit = 20.0f;
    eng::Time::AdvanceFrame();
    m.Pump();
    EXPECT_GT(me.model->m_oHorseEntity.m_fCurSpeed, before);
    EXPECT_TRUE(m.PUMP_FACTOR >= 2.0f && m.PUMP_FACTOR <= 2.6f);
}

// Forward -> right -> transition: blocked ahead with only the outside free (a horse in the inside
// strip), the horse changes lane outwards and stops at the outer limit (x + 1.68 > 127.1 on the right
// straight of both tracks). Only the ring restarts the turn-back clock when the change ends.
TEST_F(MatchModelTest, OnlyTheOutsideFreeChangesLaneOutsideUpToTheOuterLimit) {
    for (bool ring : {true, false}) {
        racers.clear();
        Racer& me = Add(ring, {125.3f, 0, -50}, 0, 12);
        Add(ring, {125.3f, 0, -43.5f}, 0, 12); // 6.5 ahead in the own lane
        Add(ring, {124.1f, 0, -44}, 0, 12);    // in the inside strip, ahead of the square round it
        CMatchModel& m = ModelOfFirst(ring);
        m.m_euRunState = S::enum_run_state_forward;
        me.model->m_fStartRotateTime = -5.0f;
        Frame(m);
        ASSERT_EQ(m.m_euRunState, S::enum_run_state_right) << "ring " << ring;
        EXPECT_EQ(m.m_iOperDirCal, CMatchModel::OUTER_FREE);
        int frames = 0;
        while (m.m_euRunState == S::enum_run_state_right && frames < 60) {
            Frame(m);
            ++frames;
        }
        EXPECT_EQ(m.m_euRunState, S::enum_run_state_transition) << "ring " << ring;
        const Vector3 p = me.go->transform().position();
        EXPECT_GT(std::remainder(me.go->transform().eulerAngles().y, 360.0f), 0.0f) << "turned right";
        EXPECT_GT(p.x + 1.68f, 127.1f) << "ring " << ring << ": ended before the outer limit";
        // The horse ahead is still outside the square round this one: the limit ended the change.
        EXPECT_GT(std::abs(racers[1].go->transform().position().z - p.z), CMatchModel::NEAR_HALF);
        if (ring)
            EXPECT_FLOAT_EQ(me.model->m_fStartRotateTime, eng::Time::time());
        else
            EXPECT_FLOAT_EQ(me.model->m_fStartRotateTime, -5.0f);
    }
}

// To target -> forward when the target has fallen behind and the horse has turned to it (the avoid
// flag cleared); -> transition when the turn has only begun (it still points away), or when the horse is
// jumping, on both tracks; steering towards a target ahead keeps the state.
TEST_F(MatchModelTest, ToTargetEndsWhenTheTargetIsBehindOrTheHorseJumps) {
    struct Case {
        Vector3 target;
        float turningFor; // seconds since the steering began
        bool jumping;
        S after;
    };
    const Case cases[] = {{{122, 0, -4}, 1.0f, false, S::enum_run_state_forward},
                          {{122, 0, -4}, 0.0f, false, S::enum_run_state_transition},
                          {{123, 0, 8}, 0.0f, true, S::enum_run_state_transition},
                          {{123, 0, 8}, 0.0f, false, S::enum_run_state_to_target}};
    for (bool ring : {true, false})
        for (const Case& c : cases) {
            racers.clear();
            Racer& me = Add(ring, {122, 0, 0}, 0, 12);
            Add(ring, {118, 0, 20}, 0, 12);
            CMatchModel& m = ModelOfFirst(ring);
            m.m_euRunState = S::enum_run_state_to_target;
            m.vtTargetPos = c.target;
            me.model->m_bAvoidWoodWall = true;
            me.model->m_bJump = c.jumping;
            me.model->m_fStartAvoidWallTime = eng::Time::time() - c.turningFor;
            Frame(m);
            EXPECT_EQ(m.m_euRunState, c.after)
                << "ring " << ring << " target z " << c.target.z << " turning for " << c.turningFor;
            EXPECT_EQ(me.model->m_bAvoidWoodWall, c.after == S::enum_run_state_to_target);
        }
}

// The ring's curves: a horse within 0.5 degrees of the tangent is snapped onto it and runs forward that
// frame; a lane change inwards at the inner limit of the curve ends in transition that same frame.
TEST_F(MatchModelTest, RingCurveSnapsNearTangentAndStopsAtTheInnerLimit) {
    const float c45 = std::sqrt(0.5f);
    // 45 degrees into the top curve (centre (0, 0, 130)); the tangent there heads at -45 degrees.
    Racer& me = Add(true, {121 * c45, 0, 130 + 121 * c45}, -45.0f + 0.3f, 12);
    me.model->m_iPart = 2;
    CMatchModel& m = ModelOfFirst(true);
    me.model->m_fStartRotateTime = eng::Time::time();
    Frame(m);
    EXPECT_EQ(m.m_euRunState, S::enum_run_state_forward);
    EXPECT_NEAR(std::remainder(me.go->transform().eulerAngles().y, 360.0f), -45.0f, 0.05f);

    me.go->transform().SetPosition({116.5f * c45, 0, 130 + 116.5f * c45}); // 116.5 - 2.18 <= 114.5
    m.m_euRunState = S::enum_run_state_left;
    me.model->m_fStartRotateTime = -5.0f;
    Frame(m);
    EXPECT_EQ(m.m_euRunState, S::enum_run_state_transition);
    EXPECT_FLOAT_EQ(me.model->m_fStartRotateTime, eng::Time::time());
}

} // namespace
