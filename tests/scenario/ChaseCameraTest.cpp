// The chase camera on a shipped race scene: the opening flights one after another with a darkening
// between two while the horses walk in to their places, the count-down on the last flight and the gate
// 1.3 s after "1"; a tap on the skip overlay (or Space, Enter) goes straight to the count-down and puts
// every horse at its place; the end of the intro is said once, and a race made to wait there holds the
// count-down; in the race the camera slides toward the side steered to.
#include "game/race/RaceTestEnv.hpp"

#include "common/RaceContext.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "horse/CHorseLineUp.hpp"
#include "player/CPlayer.hpp"
#include "player/CTPCamera.hpp"
#include "player/IPlayerControlSource.hpp"
#include "player/IntroFlights.hpp"
#include "player/WalkIn.hpp"
#include "race/CInstantiateHorses.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/GamingScenceUIMgr.hpp"

#include <vector>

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
        game::Services().chooseLevel.m_iLevelNum = 3;
        // A player past the first race: no steering choice holds the count-down.
        game::Services().fileData.SaveCompleteBaseOperationTutorial();
        RegisterScenes();
        eng::SceneManager::LoadScene(
            headless_race::SceneNameOf(game::Services().levelInformation.arrLevel[3].euSite));
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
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
    // The walk-in objects of every horse of the line-up: the player's first.
    static std::vector<eng::Transform*> WalkInObjects() {
        std::vector<eng::Transform*> out{CPlayer::Instance()->transform().parent()};
        const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
        for (int id = 0; id < game::Race().m_AiCount; ++id)
            out.push_back(lineUp->HorsePos(id)->parent());
        return out;
    }
    static std::vector<float> Zs(const std::vector<eng::Transform*>& ts) {
        std::vector<float> z;
        for (const eng::Transform* t : ts)
            z.push_back(t->position().z);
        return z;
    }
    static float OverlayAlpha() {
        eng::GameObject* o = GamingScenceUIMgr::instance->objJumpOtherAnimationUI.get();
        return o ? o->GetComponent<eng::GUITexture>()->color().w : -1.0f;
    }
    std::shared_ptr<eng::ScriptedInputFeed> feed;
    CTPCamera* camera = nullptr;
};

TEST_F(ChaseCamera, TheFlightsPlayInTurnWithTheHorsesWalkingInAndTheGateOpensAfterTheCountDown) {
    Step(1); // the line-up and the intro start: every horse a walk-in behind its place
    const std::vector<eng::Transform*> walkers = WalkInObjects();
    ASSERT_GT(walkers.size(), 1u);
    EXPECT_FLOAT_EQ(walkers[0]->position().z, CInstantiateHorses::PLAYER_PARENT_Z - walk_in::DISTANCE);
    std::vector<float> places = Zs(walkers);
    for (float& z : places)
        z += walk_in::DISTANCE;
    std::vector<int> flights{camera->sCurPlayAnimationNum};
    float darkest = 0.0f, alphaGap = 0.0f;
    int oneShownAt = -1, gateAt = -1, overlayGoneAt = -1;
    for (int f = 1; f <= 1200 && gateAt < 0; ++f) {
        Step();
        if (camera->sCurPlayAnimationNum != flights.back()) {
            flights.push_back(camera->sCurPlayAnimationNum);
            // The next flight starts unseen, at the dark peak.
            EXPECT_FLOAT_EQ(camera->fOffTmp, CTPCamera::DARK);
        }
        darkest = std::max(darkest, camera->fOffTmp);
        if (OverlayAlpha() >= 0.0f)
            alphaGap = std::max(alphaGap, std::fabs(OverlayAlpha() - camera->fOffTmp));
        if (overlayGoneAt < 0 && !GamingScenceUIMgr::instance->objJumpOtherAnimationUI->activeSelf())
            overlayGoneAt = f;
        if (oneShownAt < 0 && !camera->bShowOne) oneShownAt = f;
        if (game::Race().m_bOpenDoor) gateAt = f;
        if (f == walk_in::LENGTH * 60 + 2) {
            EXPECT_EQ(Zs(walkers), places); // walked in, exactly
        }
    }
    EXPECT_EQ(flights, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(darkest, CTPCamera::DARK);
    EXPECT_LT(alphaGap, 1e-6f); // the skip overlay is the darkening
    EXPECT_GT(overlayGoneAt, 0);
    EXPECT_LT(overlayGoneAt, oneShownAt); // nothing left to skip once the count-down runs
    // Three flights of 3 s and two fades of about half a second each before "1" at 2/3 of the last.
    EXPECT_NEAR(oneShownAt / 60.0f, 2 * intro_flights::FLIGHT_LENGTH + 0.66f * intro_flights::FLIGHT_LENGTH,
                1.5f);
    EXPECT_NEAR((gateAt - oneShownAt) / 60.0f, CTPCamera::OPEN_DOOR_DELAY, 2.0f / 60.0f);
    EXPECT_FALSE(camera->bShowThree || camera->bShowTwo || camera->bShowOne);
    EXPECT_TRUE(game::Race().bIntroOver);
    EXPECT_EQ(Zs(walkers), places);
}

// The skip overlay tapped in the middle of the first flight, through the real dispatch.
TEST_F(ChaseCamera, ATapOnTheSkipOverlayGoesToTheCountDownAndPutsTheHorsesInPlace) {
    Step(1);
    const std::vector<eng::Transform*> walkers = WalkInObjects();
    std::vector<float> places = Zs(walkers);
    for (float& z : places)
        z += walk_in::DISTANCE;
    Step(60);
    ASSERT_EQ(camera->sCurPlayAnimationNum, 0);
    ASSERT_NE(Zs(walkers), places); // still walking
    ASSERT_TRUE(GamingScenceUIMgr::instance->objJumpOtherAnimationUI->activeSelf());
    feed->MouseMove({400.0f, 240.0f});
    feed->MouseDown();
    Step();
    feed->MouseUp();
    Step(2);
    EXPECT_TRUE(game::Race().bJumpToStarAnimation);
    EXPECT_EQ(camera->sCurPlayAnimationNum, CTPCamera::LAST_FLIGHT);
    EXPECT_FALSE(camera->bShowThree); // "3" at once
    EXPECT_EQ(camera->fOffTmp, 0.0f); // no darkening
    EXPECT_FALSE(GamingScenceUIMgr::instance->objJumpOtherAnimationUI->activeSelf());
    EXPECT_EQ(Zs(walkers), places);
    for (eng::Transform* w : walkers) {
        const eng::Animation* a = w->gameObject().GetComponent<eng::Animation>();
        EXPECT_FALSE(a && a->isPlaying()) << w->gameObject().name();
    }
    const int frames = FramesToGate(600);
    EXPECT_NEAR(frames / 60.0f, 0.66f * intro_flights::FLIGHT_LENGTH + CTPCamera::OPEN_DOOR_DELAY,
                4.0f / 60.0f);
    // Still in place when the race starts: the places of a race with no intro at all.
    EXPECT_EQ(Zs(walkers), places);
}

// On the keyboard (a gamepad's A is Space) the skip is a key; the steering keys and the pause key do
// not skip.
TEST_F(ChaseCamera, SpaceOrEnterSkipsTheIntro) {
    const std::pair<eng::KeyCode, bool> cases[] = {
        {eng::KeyCode::Space, true}, {eng::KeyCode::Return, true}, {eng::KeyCode::W, false}};
    for (auto [key, skips] : cases) {
        SCOPED_TRACE(static_cast<int>(key));
        TearDown();
        SetUp();
        Step(30);
        feed->TapKey(key);
        Step(3);
        EXPECT_EQ(game::Race().bJumpToStarAnimation, skips);
        EXPECT_EQ(camera->sCurPlayAnimationNum == CTPCamera::LAST_FLIGHT, skips);
        EXPECT_EQ(CPlayer::Instance()->transform().parent()->position().z ==
                      CInstantiateHorses::PLAYER_PARENT_Z,
                  skips);
    }
}

// What happens at the intro's end: it is said once, as the last flight begins; an answer that makes the
// race wait there holds the count-down until the race is back at raceBefore, then counts from the top.
struct WaitingOverlays : IRaceOverlays {
    int introOver = 0;
    void IntroOver() override {
        ++introOver;
        game::Race().m_euRaceState = EuRaceState::raceWaitControlTypeSelect;
    }
};

TEST_F(ChaseCamera, AWaitAtTheIntrosEndHoldsTheCountDown) {
    auto waiting = std::make_shared<WaitingOverlays>();
    IRaceOverlays::Slot().Fill(waiting);
    game::Race().bJumpToStarAnimation = true;
    Step(3);
    EXPECT_EQ(waiting->introOver, 1);
    EXPECT_TRUE(game::Race().bIntroOver);
    Step(600);
    EXPECT_TRUE(camera->bShowThree); // nothing counted while the race waits
    EXPECT_FALSE(game::Race().m_bOpenDoor);
    game::Race().m_euRaceState = EuRaceState::raceBefore;
    const int frames = FramesToGate(600);
    EXPECT_EQ(waiting->introOver, 1);
    EXPECT_NEAR(frames / 60.0f, 0.66f * intro_flights::FLIGHT_LENGTH + CTPCamera::OPEN_DOOR_DELAY,
                4.0f / 60.0f);
}

TEST_F(ChaseCamera, SteeringRightSlidesTheCameraRight) {
    IPlayerControlSource::Driver().Fill(std::make_shared<SteerRight>());
    game::Race().bJumpToStarAnimation = true;
    ASSERT_GT(FramesToGate(600), 0);
    ASSERT_TRUE(StepUntil([] { return game::Race().m_euRaceState == EuRaceState::racing; }, 60));
    Step(180); // 3 s of steering: tmpX -> 1 at 0.5 per second
    EXPECT_GT(camera->tmpX, 0.6f);
    EXPECT_EQ(camera->m_euCurState, EuCameraState::enum_right);
}

} // namespace
