// The jump key in a shipped race scene, pressed through the engine's input feed: the race controls put
// the press into the player's control record, the player's controller starts the jump, and the real
// animation and contacts decide. A press early in the window clears a real bar with a perfect jump and
// shows the perfect-jump display, one later in it clears the bar plainly, a late one knocks it down.
#include "game/race/RaceTestEnv.hpp"

#include "common/RaceContext.hpp"
#include "course/AddForceToBarByCollision.hpp"
#include "course/CourseComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorse.hpp"
#include "player/CPlayer.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/GamingScenceUIMgr.hpp"

#include <cmath>

namespace {

constexpr int kLevel = 5;
constexpr float kHalfLength = 1.2f; // the player's collider, front to middle

class JumpByKey : public race_test::RaceTest {
protected:
    // A straight race of the player alone on an empty course, running.
    void Race() {
        ResetWorld();
        game::Services().levelInformation.Init();
        Level& l = game::Services().levelInformation.arrLevel[kLevel];
        l.euSite = EuSiteType::enum_sitetype_line;
        l.sMatchLength = 2000;
        l.sPersonCount = 1;
        game::Services().chooseLevel.m_iLevelNum = kLevel;
        RegisterScenes();
        eng::SceneManager::LoadScene(headless_race::SceneNameOf(l.euSite));
        headless_race::UseEmptyCourse();
        RegisterCourseComponents(); // the bar placed by hand below
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
        GamingScenceUIMgr::instance->ActiveGamingUI();
        headless_race::OpenGate();
        ASSERT_TRUE(StepUntil([] { return game::Race().m_euRaceState == EuRaceState::racing; }, 600));
        Step(60);
        player = CPlayer::Instance();
        ASSERT_NE(player, nullptr);
        horse = player->m_objHorse.get();
    }
    float Front() const { return player->transform().position().z + kHalfLength; }
    static bool ExcellentShown() {
        for (const auto& o : eng::SceneManager::Active().objects())
            if (o->name() == "ExcellentJump" && o->activeSelf()) return true;
        return false;
    }

    std::shared_ptr<eng::ScriptedInputFeed> feed;
    CPlayer* player = nullptr;
    CHorse* horse = nullptr;
};

TEST_F(JumpByKey, APressInTheWindowClearsTheBarEarlyOnePerfectlyAndALateOneKnocksItDown) {
    struct Case {
        const char* what;
        float pressAt; // the horse's front when Space goes down, relative to the bar
        bool hit;
        bool perfect;
    };
    // The take-off follows the press by a frame or two (input, then the record, then the horse).
    const Case cases[] = {{"early in the window", -4.4f, false, true},
                          {"late in the window", -3.2f, false, false},
                          {"late", -1.5f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Race();
        const float barZ = player->transform().position().z + 30.0f;
        eng::GameObject& bar = eng::Assets::Instantiate("Tool/ObstacleHorizon");
        bar.transform().SetPosition({player->transform().position().x, 0.0f, barZ});
        ASSERT_TRUE(StepUntil([&] { return Front() >= barZ + c.pressAt; }, 600));
        feed->TapKey(eng::KeyCode::Space);
        float takeoff = NAN;
        bool excellentShown = false;
        for (int f = 0; f < 240 && Front() < barZ + 8.0f; ++f) {
            Step();
            if (std::isnan(takeoff) && horse->m_bJump) takeoff = Front() - barZ;
            excellentShown = excellentShown || ExcellentShown();
        }
        ASSERT_FALSE(std::isnan(takeoff)); // the key started a jump
        ASSERT_GT(Front(), barZ + 5.0f);   // and the horse ran past the bar
        auto* rail = bar.GetComponentInChildren<AddForceToBarByCollision>();
        ASSERT_NE(rail, nullptr);
        EXPECT_EQ(horse->m_iHitCount > 0, c.hit) << "take-off at " << takeoff;
        EXPECT_EQ(!rail->bPlayAnim, c.hit); // knocked down
        EXPECT_EQ(horse->m_iJumpTimesSuccess, c.hit ? 0 : 1);
        EXPECT_EQ(horse->m_iPerfectJumpCount, c.perfect ? 1 : 0);
        EXPECT_EQ(excellentShown, c.perfect); // the perfect-jump display
        TearDown();
    }
}

} // namespace
