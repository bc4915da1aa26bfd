// The start gate: it opens when the camera asks, switches the race and every horse to racing and
// starts the race clock, says "go" once, swings its doors and is gone two seconds later.
#include "LineUpEnv.hpp"
#include "ai/AiComponents.hpp"
#include "common/RaceContext.hpp"

#include "engine/resources/Assets.hpp"
#include "race/CHorseBars.hpp"
#include "race/RaceComponents.hpp"

#include <cmath>

namespace {

namespace math = eng::math;

class StartGateTest : public race_test::LineUpTest {
protected:
    CHorseBars& MakeGate(int aiCount) {
        MakeLineUp(aiCount, true);
        RegisterRaceComponents();
        RegisterAiComponents();
        gateObject = eng::Handle<eng::GameObject>(&eng::Assets::Instantiate("SceneStartGate"));
        CHorseBars& gate = *gateObject->GetComponent<CHorseBars>();
        Step();
        return gate;
    }
    eng::Handle<eng::GameObject> gateObject;
};

TEST_F(StartGateTest, StaysShutUntilTheCameraAsks) {
    CHorseBars& gate = MakeGate(2);
    EXPECT_EQ(CHorseBars::instance.get(), &gate);
    ASSERT_EQ(gate.arrBarDoorTransform.size(), 8u);
    Step(120);
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::raceBefore);
    for (int id = 0; id <= 2; ++id)
        EXPECT_EQ(Horse(id).m_euRaceState, EuRaceState::raceBefore);
    EXPECT_EQ(sounds->goCount, 0);
    EXPECT_TRUE(gateObject);
}

TEST_F(StartGateTest, OpeningStartsTheRaceAndTheClock) {
    MakeGate(2);
    Step(30);
    const float openedAt = eng::Time::time();
    game::Race().m_bOpenDoor = true;
    Step();
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racing);
    EXPECT_FLOAT_EQ(game::Race().fStartRacingTime, openedAt);
    for (int id = 0; id <= 2; ++id)
        EXPECT_EQ(Horse(id).m_euRaceState, EuRaceState::racing);
    EXPECT_EQ(sounds->goCount, 1);
    // The clock is not restarted on later frames of the opening.
    Step(10);
    EXPECT_FLOAT_EQ(game::Race().fStartRacingTime, openedAt);
    EXPECT_EQ(sounds->goCount, 1);
}

TEST_F(StartGateTest, ARacePausedBeforeTheGateOpensStaysPausedButTheHorsesAreReleased) {
    MakeGate(1);
    game::Race().m_euRaceState = EuRaceState::racePause;
    game::Race().fStartRacingTime = 0.25f;
    game::Race().m_bOpenDoor = true;
    Step();
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
    EXPECT_FLOAT_EQ(game::Race().fStartRacingTime, 0.25f);
    EXPECT_EQ(Horse(0).m_euRaceState, EuRaceState::racing);
    EXPECT_EQ(Horse(1).m_euRaceState, EuRaceState::racing);
}

TEST_F(StartGateTest, DoorsSwingAQuarterTurnEachWayAndTheGateGoesAfterTwoSeconds) {
    CHorseBars& gate = MakeGate(0);
    ASSERT_EQ(gate.arrQuater.size(), gate.arrBarDoorTransform.size());
    for (size_t i = 0; i < gate.arrQuater.size(); ++i) {
        const float z = math::EulerAngles(gate.arrQuater[i]).z;
        EXPECT_NEAR(z, i % 2 == 1 ? 90.0f : 270.0f, 1e-3f) << "door " << i;
    }
    game::Race().m_bOpenDoor = true;
    Step(SecondsToFrames(1.9f));
    ASSERT_TRUE(gateObject);
    // Blending at 3 x frame time a frame, the doors are nearly open after almost two seconds.
    for (size_t i = 0; i < gate.arrQuater.size(); ++i)
        EXPECT_LT(math::Angle(gate.arrBarDoorTransform[i]->localRotation(), gate.arrQuater[i]), 1.0f);
    Step(SecondsToFrames(0.2f));
    EXPECT_FALSE(gateObject);
    EXPECT_FALSE(CHorseBars::instance);
    EXPECT_FALSE(game::Race().m_bOpenDoor);
    EXPECT_EQ(sounds->goCount, 1);
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racing);
}

} // namespace
