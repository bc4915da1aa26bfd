// The chase camera on a shipped race scene: the count-down opens the gate 1.3 s after "1", skipping
// the intro goes straight to the count-down, and in the race it slides toward the side steered to.
#include "game/race/RaceTestEnv.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "player/CPlayer.hpp"
#include "player/CTPCamera.hpp"
#include "player/IPlayerControlSource.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"

namespace {

// Steers hard right, nothing else.
class SteerRight : public IPlayerControlSource {
public:
    void Fill(RacerControls& c, const eng::Transform&, const CHorse&) override { c.steer = 0.4f; }
};

class ChaseCamera : public race_test::RaceTest {
protected:
    void SetUp() override {
        race_test::RaceTest::SetUp();
        game::Services().levelInformation.Init();
        game::Services().chooseLevel.m_iLevelNum = 0;
        // A player past the first race: no steering choice holds the count-down.
        game::Services().fileData.SaveCompleteBaseOperationTutorial();
        RegisterScenes();
        eng::SceneManager::LoadScene(
            headless_race::SceneNameOf(game::Services().levelInformation.arrLevel[0].euSite));
        camera = &eng::SceneManager::Active().CreateObject("Main Camera").AddComponent<CTPCamera>();
    }
    // Frames until the gate is asked to open.
    int FramesToGate(int max) {
        for (int f = 1; f <= max; ++f) {
            Step();
            if (game::Race().m_bOpenDoor) return f;
        }
        return -1;
    }
    CTPCamera* camera = nullptr;
};

TEST_F(ChaseCamera, TheGateOpensAfterTheCountDown) {
    // The intro, the count-down to "1" (two thirds of it), then 1.3 s.
    const float seconds =
        CTPCamera::INTRO_LENGTH + 0.66f * CTPCamera::COUNT_DOWN_LENGTH + CTPCamera::OPEN_DOOR_DELAY;
    Step(10);
    EXPECT_FALSE(camera->bShowThree && camera->CountDownProgress() >= 0.0f);
    const int frames = FramesToGate(600) + 10;
    EXPECT_NEAR(frames / 60.0f, seconds, 3.0f / 60.0f);
    EXPECT_FALSE(camera->bShowThree || camera->bShowTwo || camera->bShowOne);
}

TEST_F(ChaseCamera, SkippingTheIntroGoesStraightToTheCountDown) {
    Step(5);
    camera->bJumpToStarAnimation = true;
    Step();
    EXPECT_FALSE(camera->bShowThree); // "3" shows at once
    const int frames = FramesToGate(600);
    EXPECT_NEAR(frames / 60.0f, 0.66f * CTPCamera::COUNT_DOWN_LENGTH + CTPCamera::OPEN_DOOR_DELAY,
                3.0f / 60.0f);
}

TEST_F(ChaseCamera, SteeringRightSlidesTheCameraRight) {
    IPlayerControlSource::Driver().Fill(std::make_shared<SteerRight>());
    camera->bJumpToStarAnimation = true;
    ASSERT_GT(FramesToGate(600), 0);
    ASSERT_TRUE(StepUntil([] { return game::Race().m_euRaceState == EuRaceState::racing; }, 60));
    Step(180); // 3 s of steering: tmpX -> 1 at 0.5 per second
    EXPECT_GT(camera->tmpX, 0.6f);
    EXPECT_EQ(camera->m_euCurState, EuCameraState::enum_right);
}

} // namespace
