// Target and actual speed, pushes, brakes, self-acceleration, decay bands, stamina and the race clock.
#include "HorseTestFixture.hpp"
#include "common/RaceContext.hpp"
#include "services/GameServices.hpp"

#include <vector>

using namespace horse_test;

namespace {

class SpeedTest : public HorseTest {
protected:
    // Base speed 10 (top 20), power 10, stamina coefficient 2, capacity 100.
    CHorse horse{Entity(), 1.0f, true};
    float& T() { return horse.m_oHorseEntity.m_fCurSpeed; }
    float& E() { return horse.m_oHorseEntity.m_fCurStamina; }
};

} // namespace

TEST_F(SpeedTest, ConstructionCopiesTheRecord) {
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 10.0f);
    EXPECT_FLOAT_EQ(horse.m_fCurStamina, 100.0f);
    EXPECT_FLOAT_EQ(horse.m_oHorseEntity.m_fMaxSpeed, 20.0f);
    EXPECT_FLOAT_EQ(horse.fAutoAddSpeed, 7.5f);
    EXPECT_FLOAT_EQ(horse.FACTOR_S, 10.0f);
    EXPECT_FLOAT_EQ(horse.FACTOR_P, 10.0f);
    EXPECT_FLOAT_EQ(horse.FACTOR_N, 2.0f);
    EXPECT_FLOAT_EQ(horse.m_fRotateDamp, 2.0f * game::Services().fileData.sens_width + 8.0f);
    EXPECT_EQ(horse.m_euRaceState, EuRaceState::raceBefore);
    EXPECT_EQ(horse.m_iPart, 1);
    EXPECT_EQ(horse.m_oCheckLapCount.nLen, 4);
}

TEST_F(SpeedTest, PushDependsOnStaminaShare) {
    struct Case {
        float stamina;
        bool addSpeedAllowed;
        bool jumping;
        float expectedT;
    };
    const Case cases[] = {
        {29.0f, true, false, 5.0f},                        // below 30 %: nothing
        {30.0f, true, false, 5.0f + 0.3f * 1.25f * 10.0f}, // exactly 30 %
        {80.0f, true, false, 5.0f + 0.8f * 1.25f * 10.0f},
        {100.0f, true, false, 17.5f},
        {100.0f, false, false, 5.0f}, // pressed against a horse ahead
        {100.0f, true, true, 5.0f},   // jumping
    };
    for (const Case& c : cases) {
        CHorse h{Entity(), 1.0f, true};
        h.m_oHorseEntity.m_fCurSpeed = 5.0f;
        h.m_oHorseEntity.m_fCurStamina = c.stamina;
        h.bAddSpeed = c.addSpeedAllowed;
        h.m_bJump = c.jumping;
        AdvanceFrames(3);
        h.IncreaseSpeed();
        EXPECT_NEAR(h.m_oHorseEntity.m_fCurSpeed, c.expectedT, 1e-4f) << "stamina " << c.stamina;
        const bool applied = c.expectedT != 5.0f;
        EXPECT_FLOAT_EQ(h.fIncreaseSpeedOffTime, applied ? 1.0f : 0.0f);
        EXPECT_NEAR(h.fValue, c.expectedT - 5.0f, 1e-4f);
        EXPECT_FLOAT_EQ(h.fStartAddSpeedTime, applied ? eng::Time::time() : 0.0f);
    }
}

TEST_F(SpeedTest, PushIsClampedToTopSpeedAndRecordsWhatItAdded) {
    T() = 15.0f;
    horse.IncreaseSpeed();
    EXPECT_FLOAT_EQ(T(), 20.0f);
    EXPECT_FLOAT_EQ(horse.fValue, 5.0f);
}

TEST_F(SpeedTest, SelfAccelerationBelowThreeQuartersOfBaseSpeed) {
    struct Case {
        float v;
        float stamina;
        float expectedT;
    };
    const Case cases[] = {
        {7.6f, 100.0f, 5.0f},  // faster than 0.75 S: nothing
        {7.5f, 100.0f, 6.25f}, // exactly 0.75 S still accelerates
        {0.0f, 50.0f, 5.0f + 0.5f * 1.25f},
        {0.0f, 29.0f, 5.0f}, // below 30 % stamina
    };
    for (const Case& c : cases) {
        CHorse h{Entity(), 1.0f, false};
        h.m_oHorseEntity.m_fCurSpeed = 5.0f;
        h.m_fCurSpeed = c.v;
        h.m_oHorseEntity.m_fCurStamina = c.stamina;
        h.AutoIncreaseSpeed();
        EXPECT_NEAR(h.m_oHorseEntity.m_fCurSpeed, c.expectedT, 1e-4f) << "v " << c.v;
        EXPECT_FLOAT_EQ(h.fIncreaseSpeedOffTime, c.expectedT != 5.0f ? 1.0f : 0.0f);
    }
}

TEST_F(SpeedTest, BrakeActsOnActualSpeedAtOnce) {
    T() = 2.5f;
    horse.m_fCurSpeed = 2.5f;
    horse.DecreaseSpeed();
    EXPECT_FLOAT_EQ(T(), 0.0f);
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 0.0f);

    T() = 10.0f;
    horse.m_fCurSpeed = 12.0f;
    const float expected[] = {7.0f, 4.0f, 1.0f, 0.0f};
    for (float e : expected) {
        horse.DecreaseSpeed();
        EXPECT_FLOAT_EQ(T(), e);
        EXPECT_FLOAT_EQ(horse.m_fCurSpeed, e);
    }
}

TEST_F(SpeedTest, ActualSpeedBlendsTowardTargetAndLands) {
    horse.m_fCurSpeed = 0.0f;
    T() = 10.0f;
    horse.fIncreaseSpeedOffTime = 100.0f; // no decay in this test
    int frames = 0;
    float last = 0.0f;
    do {
        horse.AutoRiseSpeed();
        ++frames;
        EXPECT_GE(horse.m_fCurSpeed, last);
        last = horse.m_fCurSpeed;
        if (frames == 30) {
            EXPECT_NEAR(horse.m_fCurSpeed, 10.0f, 0.5f); // most of the way in 0.5 s
        }
    } while (horse.tmp != 0.0f && frames < 1000);
    // The blend factor passes 0.97 after about 3.5 s at 60 frames per second; the speed then lands and
    // the blend starts again from 0.
    EXPECT_NEAR(frames / 60.0f, 3.5f, 0.05f);
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 10.0f);
}

TEST_F(SpeedTest, TinyTargetStopsTheHorse) {
    T() = 0.15f;
    horse.m_fCurSpeed = 3.0f;
    horse.AutoRiseSpeed();
    EXPECT_FLOAT_EQ(T(), 0.0f);
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 0.0f);
}

// After a push to top speed the target holds for 1 s, then falls by 1.25 every 0.5 s while the horse
// sprints (v >= 1.5 S), then by 0.625 every 0.5 s while it cruises, and stops falling below 0.75 S.
TEST_F(SpeedTest, DecayTimelineAfterPushToTopSpeed) {
    T() = 10.0f;
    horse.IncreaseSpeed();
    ASSERT_FLOAT_EQ(T(), 20.0f);
    struct Step {
        int frame;
        float drop;
        float v;
    };
    std::vector<Step> steps;
    for (int frame = 1; frame <= 60 * 30; ++frame) {
        const float before = T();
        horse.AutoRiseSpeed();
        if (T() < before) steps.push_back({frame, before - T(), horse.m_fCurSpeed});
    }
    ASSERT_GE(steps.size(), 4u);
    // First step 0.2 s after the 1 s hold ends.
    EXPECT_NEAR(steps[0].frame / 60.0f, 1.2f, 2.5f / 60.0f);
    bool sawSprint = false, sawCruise = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) {
            EXPECT_NEAR(steps[i].frame - steps[i - 1].frame, 30, 1) << i;
        }
        // The band is read from the actual speed before the step.
        if (steps[i].drop > 1.0f) {
            EXPECT_FLOAT_EQ(steps[i].drop, 1.25f);
            EXPECT_FALSE(sawCruise) << "sprint decay after cruise decay";
            sawSprint = true;
        } else {
            EXPECT_FLOAT_EQ(steps[i].drop, 0.625f);
            sawCruise = true;
        }
    }
    EXPECT_TRUE(sawSprint);
    EXPECT_TRUE(sawCruise);
    // Left alone, the target ends just under 0.75 S and decays no further.
    EXPECT_LT(T(), 7.5f);
    EXPECT_GE(T(), 7.5f - 0.625f);
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, T());
}

TEST_F(SpeedTest, SelfAccelerationAndDecayKeepTheHorseNearThreeQuartersOfBaseSpeed) {
    horse.m_fCurSpeed = 0.0f;
    T() = 0.0f;
    float lo = 1e9f, hi = 0.0f;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        horse.AutoIncreaseSpeed(); // the 0.01 s step runs at most once a frame
        horse.AutoRiseSpeed();
        horse.AutoRiseStamina();
        if (frame > 60 * 20) {
            lo = std::min(lo, horse.m_fCurSpeed);
            hi = std::max(hi, horse.m_fCurSpeed);
        }
    }
    EXPECT_GE(lo, 0.6f * 10.0f);
    EXPECT_LE(hi, 1.0f * 10.0f);
}

TEST_F(SpeedTest, StaminaStepByBand) {
    struct Case {
        float r; // actual speed / base speed
        float expectedDelta;
    };
    // N = 2.
    const Case cases[] = {
        {0.0f, 8.0f}, {0.5f, 4.0f}, {0.749f, 2.008f}, {0.75f, 3.0f},
        {1.0f, 2.0f}, {1.5f, 0.0f}, {1.6f, -2.2f},    {2.0f, -3.0f},
    };
    for (const Case& c : cases) {
        CHorse h{Entity(), 1.0f, true};
        h.m_oHorseEntity.m_fCurStamina = 50.0f;
        h.m_fCurStamina = 50.0f;
        h.m_fCurSpeed = c.r * 10.0f;
        h.AutoRiseStamina();
        EXPECT_NEAR(h.m_oHorseEntity.m_fCurStamina - 50.0f, c.expectedDelta, 1e-3f) << "r " << c.r;
        EXPECT_FLOAT_EQ(h.factorRiseStamina, 1.0f);
        // The display moves toward the true value by one frame's share.
        const float e = h.m_oHorseEntity.m_fCurStamina;
        EXPECT_NEAR(h.m_fCurStamina, 50.0f + (e - 50.0f) / 60.0f, 1e-4f);
    }
}

TEST_F(SpeedTest, StaminaStepsOncePerSecondAndStaysInRange) {
    horse.m_fCurSpeed = 0.0f;
    E() = 90.0f;
    std::vector<int> stepFrames;
    for (int frame = 1; frame <= 60 * 4; ++frame) {
        const float before = E();
        horse.AutoRiseStamina();
        if (E() != before || (before == 100.0f && horse.factorRiseStamina == 1.0f))
            stepFrames.push_back(frame);
    }
    // 90 + 8 = 98, then capped at 100.
    EXPECT_FLOAT_EQ(E(), 100.0f);
    ASSERT_GE(stepFrames.size(), 2u);
    EXPECT_EQ(stepFrames[0], 1);
    EXPECT_NEAR(stepFrames[1] - stepFrames[0], 60, 1);

    // Sprinting drains to 0 and no further.
    horse.m_fCurSpeed = 20.0f;
    for (int frame = 0; frame < 60 * 200; ++frame)
        horse.AutoRiseStamina();
    EXPECT_FLOAT_EQ(E(), 0.0f);
    EXPECT_NEAR(horse.m_fCurStamina, 0.0f, 1e-3f);
}

TEST_F(SpeedTest, PerfectJumpAddsATenthAndTheDisplayJumps) {
    E() = 50.0f;
    horse.m_fCurStamina = 40.0f;
    horse.AddStaminaByPerfectJump();
    EXPECT_FLOAT_EQ(E(), 60.0f);
    EXPECT_FLOAT_EQ(horse.m_fCurStamina, 60.0f);
    E() = 95.0f;
    horse.AddStaminaByPerfectJump();
    EXPECT_FLOAT_EQ(E(), 100.0f);
}

TEST_F(SpeedTest, ClampsAndMinimumSpeed) {
    T() = 25.0f;
    horse.CheckSpeed();
    EXPECT_FLOAT_EQ(T(), 20.0f);
    T() = -1.0f;
    horse.CheckSpeed();
    EXPECT_FLOAT_EQ(T(), 0.0f);
    horse.CheckMinSpeed();
    EXPECT_FLOAT_EQ(T(), CommonData::HORSE_WALK_SPEED);
    E() = 130.0f;
    horse.CheckStamina();
    EXPECT_FLOAT_EQ(E(), 100.0f);
    E() = -3.0f;
    horse.CheckStamina();
    EXPECT_FLOAT_EQ(E(), 0.0f);
}

TEST_F(SpeedTest, HorseWithoutCapacityOrSpeedStaysFinite) {
    CHorse h{CHorseEntity(0, 0.0f, 10.0f, 2.0f, 0.0f), 1.0f, false};
    h.IncreaseSpeed();
    h.AutoIncreaseSpeed();
    h.AutoRiseSpeed();
    h.AutoRiseStamina();
    EXPECT_TRUE(std::isfinite(h.m_fCurSpeed));
    EXPECT_TRUE(std::isfinite(h.m_oHorseEntity.m_fCurStamina));
    EXPECT_FLOAT_EQ(h.m_oHorseEntity.m_fCurSpeed, 0.0f);
}

// ---- race clock ---------------------------------------------------------------------------------------

TEST_F(SpeedTest, RaceClockBanksOnPauseAndCountsOnAfterResume) {
    game::Race().m_euRaceState = EuRaceState::racing;
    game::Race().fStartRacingTime = eng::Time::time();
    AdvanceSeconds(5.5f);
    horse.CalculateGameTime();
    EXPECT_EQ(horse.GetSecondData(), 5);

    game::Race().m_euRaceState = EuRaceState::racePause;
    horse.SetPauseGameTime();
    horse.SetPauseGameTime(); // banked once only
    EXPECT_EQ(horse.m_iLastRunSecond, 5);
    AdvanceSeconds(20.0f);
    EXPECT_EQ(horse.GetSecondData(), 5);

    // Resume: the race loop restarts the clock. The time reads right at once, before the next
    // recomputation, and then counts on from the banked seconds.
    game::Race().m_euRaceState = EuRaceState::racing;
    game::Race().fStartRacingTime = eng::Time::time();
    EXPECT_EQ(horse.GetSecondData(), 5);
    AdvanceSeconds(3.2f);
    horse.CalculateGameTime();
    EXPECT_EQ(horse.GetSecondData(), 8);
}

// ---- steering -----------------------------------------------------------------------------------------

TEST_F(SpeedTest, PlayerSteeringBlendsTowardHeadingBesideTheCurrentOne) {
    eng::GameObject& go = Object("horse", 21);
    horse.m_fCurSpeed = 0.0f;
    T() = 0.0f;
    horse.m_fRotate_factor = 30.0f; // blend parameter 0.5 per frame
    horse.right(go.transform());
    // A standing horse starts to walk.
    EXPECT_FLOAT_EQ(horse.m_fCurSpeed, 1.0f);
    EXPECT_FLOAT_EQ(T(), 1.0f);
    EXPECT_NEAR(horse.v3RotaAngle.y, horse.m_fRotateDamp, 1e-3f);
    EXPECT_NEAR(go.transform().localEulerAngles().y, horse.m_fRotateDamp / 2.0f, 0.05f);
    horse.left(go.transform());
    EXPECT_NEAR(horse.v3RotaAngle.y, horse.m_fRotateDamp / 2.0f - horse.m_fRotateDamp, 1e-3f);
    // Neither the AI side flags nor a jump stop player steering.
    horse.bLeft = false;
    horse.m_bJump = true;
    const float before = go.transform().localEulerAngles().y;
    horse.left(go.transform());
    EXPECT_NE(go.transform().localEulerAngles().y, before);
}

TEST_F(SpeedTest, AiSteeringRespectsSideFlagsAndTurnsFasterWhenFaster) {
    eng::GameObject& slow = Object("slow", 26);
    eng::GameObject& fast = Object("fast", 26);
    CHorse slowHorse{Entity(), 0.5f, false};
    CHorse fastHorse{Entity(), 0.5f, false};
    slowHorse.m_fCurSpeed = 2.0f;
    fastHorse.m_fCurSpeed = 20.0f;
    slowHorse.Right(slow.transform(), 30.0f);
    fastHorse.Right(fast.transform(), 30.0f);
    // Blend parameter dt x (0.05 v + 2).
    EXPECT_NEAR(slow.transform().localEulerAngles().y, 30.0f * (2.1f / 60.0f), 0.05f);
    EXPECT_NEAR(fast.transform().localEulerAngles().y, 30.0f * (3.0f / 60.0f), 0.05f);

    const eng::Quaternion before = fast.transform().localRotation();
    fastHorse.bRight = false;
    fastHorse.Right(fast.transform(), 30.0f);
    EXPECT_EQ(fast.transform().localRotation(), before);
    fastHorse.m_bJump = true;
    fastHorse.Left(fast.transform(), 30.0f);
    EXPECT_EQ(fast.transform().localRotation(), before);
}
