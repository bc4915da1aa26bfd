// The player's horse in a shipped race scene does what its control record says, through the player
// controller's own frame step: a steer turns it at the share of the fastest turn asked for, a push
// speeds it up (fStartAddSpeedTime is stamped), a held brake slows it, a pause press pauses and
// resumes the race (the clock restarts), and a booster press starts that booster's timer, which then
// runs down. A controller whose record is filled by a script stands in for the keys.
#include "game/race/RaceTestEnv.hpp"

#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"
#include "engine/store/Prefs.hpp"
#include "horse/CHorse.hpp"
#include "player/CPlayer.hpp"
#include "player/IJumpRider.hpp"
#include "progress/CFileData.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"

#include <functional>

namespace {

// The stand-in player with its record filled by the test instead of the autoplay.
class ScriptedPlayer : public CPlayer {
public:
    std::function<void(RacerControls&)> script;

protected:
    void FillControls(const CHorse& horse) override {
        if (!script) return CPlayer::FillControls(horse);
        m_oControls = RacerControls{};
        script(m_oControls);
    }
};

class PlayerControls : public race_test::RaceTest {
protected:
    void SetUp() override {
        race_test::RaceTest::SetUp();
        game::Services().levelInformation.Init();
        game::Services().chooseLevel.m_iLevelNum = 3;
        RegisterScenes();
        eng::ComponentRegistry::Register("CPlayer", [](eng::GameObject& o, const nlohmann::json& f) {
            eng::JsonFields(f, "CPlayer").RejectUnknown();
            o.AddComponent<ScriptedPlayer>();
        });
        eng::SceneManager::LoadScene(
            headless_race::SceneNameOf(game::Services().levelInformation.arrLevel[3].euSite));
        headless_race::OpenGate();
        player = dynamic_cast<ScriptedPlayer*>(IRacePlayer::m_oInstance.get());
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(StepUntil([] { return game::Race().m_euRaceState == EuRaceState::racing; }, 600));
        Step(120); // up to speed
        horse = player->m_objHorse.get();
    }
    ScriptedPlayer* player = nullptr;
    CHorse* horse = nullptr;
};

TEST_F(PlayerControls, SteerTurnsByItsShareOfTheFastestTurn) {
    // A full steer is the horse's own steering step at the top steering rate.
    const float perFrame = horse->m_fRotateDamp * RacerControls::MAX_ROTATE_FACTOR / 60.0f;
    for (float steer : {1.0f, -0.5f, 0.0f}) {
        SCOPED_TRACE(steer);
        player->script = [steer](RacerControls& c) { c.steer = steer; };
        const float before = player->transform().eulerAngles().y;
        Step(5);
        const float turned = std::remainder(player->transform().eulerAngles().y - before, 360.0f);
        EXPECT_NEAR(turned, 5 * steer * perFrame, 0.05f * std::fabs(5 * steer * perFrame) + 1e-3f);
    }
}

TEST_F(PlayerControls, PushSpeedsUpAndAHeldBrakeSlowsDown) {
    player->script = [](RacerControls& c) { c.push = true; };
    const float pushedAt = eng::Time::time();
    Step();
    EXPECT_GE(horse->fStartAddSpeedTime, pushedAt);
    player->script = [](RacerControls&) {};
    Step(60);
    const float cruising = horse->m_oHorseEntity.m_fCurSpeed;
    player->script = [](RacerControls& c) { c.brake = true; };
    Step(30);
    EXPECT_LT(horse->m_oHorseEntity.m_fCurSpeed, cruising * 0.5f);
}

// A pause press pauses; only the pause screen resumes, so a second press (or the back key's own pause
// in the same frame) never switches the pause off again.
TEST_F(PlayerControls, PausePressesPauseTheRaceAndNeverResumeIt) {
    int presses = 1;
    player->script = [&](RacerControls& c) { c.pause = presses-- > 0; };
    Step();
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
    const eng::Vector3 stopped = player->transform().position();
    Step(30);
    EXPECT_EQ(player->transform().position(), stopped); // nothing moves while paused
    presses = 1;
    Step();
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
}

TEST_F(PlayerControls, BoosterPressesStartTheirTimers) {
    struct Case {
        EuBooster booster;
        float CHorse::*timer;
        float seconds;
    };
    const Case cases[] = {{EuBooster::shield, &CHorse::fShieldTime, CommonData::SHIELD_TIME},
                          {EuBooster::autoJump, &CHorse::fAutoJumpTime, CommonData::AUTOJUMP_TIME},
                          {EuBooster::speed, &CHorse::fAddSpeedTime, CommonData::ADDSPEED_TIME}};
    CFileData& save = game::Services().fileData;
    save.SetAddSpeedCount(1);
    save.SetAutoJumpCount(1);
    save.SetShieldCount(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.booster));
        bool once = true;
        player->script = [&](RacerControls& r) {
            if (once) r.booster = c.booster;
            once = false;
        };
        Step();
        EXPECT_NEAR(horse->*c.timer, c.seconds, 2.0f / 60.0f);
        Step(60);
        EXPECT_NEAR(horse->*c.timer, c.seconds - 1.0f, 2.0f / 60.0f);
    }
    // Each start spent the one owned, and the save holds the new counts.
    EXPECT_EQ(save.iToolAddSpeedCount + save.iToolAutoJumpCount + save.iToolShieldCount, 0);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::TOOL_SHIELD_COUNT, -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::TOOL_ADDSPEED_COUNT, -1), 0);
}

TEST_F(PlayerControls, ABoosterPressWithNoneOwnedStartsNothing) {
    game::Services().fileData.SetShieldCount(-game::Services().fileData.iToolShieldCount);
    bool once = true;
    player->script = [&](RacerControls& r) {
        if (once) r.booster = EuBooster::shield;
        once = false;
    };
    Step(2);
    EXPECT_LT(horse->fShieldTime, 0.0f);
    EXPECT_EQ(game::Services().fileData.iToolShieldCount, 0);
}

} // namespace

namespace {

// The animation's word that a jump was perfect (IJumpRider::OnPerfectJump, on the landing) shows the
// display once, counts the jump, adds the stamina bonus, and a second later asks the display to go.
TEST_F(PlayerControls, APerfectJumpShowsTheDisplayOnce) {
    eng::GameObject* display = nullptr;
    for (const auto& o : eng::SceneManager::Active().objects())
        if (o->name() == "ExcellentJump") display = o.get();
    ASSERT_NE(display, nullptr);
    ASSERT_FALSE(display->activeSelf());
    player->script = [](RacerControls&) {};
    const int before = horse->m_iPerfectJumpCount;
    static_cast<IJumpRider*>(player)->OnPerfectJump();
    Step();
    EXPECT_TRUE(display->activeSelf());
    EXPECT_EQ(horse->m_iPerfectJumpCount, before + 1);
    Step(10);
    EXPECT_EQ(horse->m_iPerfectJumpCount, before + 1); // shown once per perfect jump
    // Past its second the display is asked to go; it hides itself a second after that.
    Step(150);
    EXPECT_FALSE(display->activeSelf());
}

} // namespace
