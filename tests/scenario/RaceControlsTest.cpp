// The race controls in a shipped race scene, driven by scripted keys and tilt through the engine's
// input feed: each press reaches the player's horse only through its control record.
#include "game/race/RaceTestEnv.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/store/Prefs.hpp"
#include "horse/CHorse.hpp"
#include "player/CPlayer.hpp"
#include "player/IPlayerControlSource.hpp"
#include "progress/CFileData.hpp"
#include "progress/ControlSettings.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/OtherGamingUI.hpp"
#include "ui/UiPlayerGaming.hpp"

using eng::KeyCode;

namespace {

class RaceControls : public race_test::RaceTest {
protected:
    void SetUp() override {
        race_test::RaceTest::SetUp();
        game::Services().levelInformation.Init();
        game::Services().chooseLevel.m_iLevelNum = 3;
        game::Services().fileData.EnsureLoaded();
        game::Services().fileData.bGravity = false; // the steering buttons and keys
        RegisterScenes();
        eng::SceneManager::LoadScene(
            headless_race::SceneNameOf(game::Services().levelInformation.arrLevel[3].euSite));
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
        GamingScenceUIMgr::instance->ActiveGamingUI();
        headless_race::OpenGate();
        ASSERT_TRUE(StepUntil([] { return game::Race().m_euRaceState == EuRaceState::racing; }, 600));
        Step(120);
        player = CPlayer::Instance();
        ASSERT_NE(player, nullptr);
        horse = player->m_objHorse.get();
        ui = UiPlayerGaming::instance.get();
        ASSERT_NE(ui, nullptr);
    }
    std::shared_ptr<eng::ScriptedInputFeed> feed;
    CPlayer* player = nullptr;
    CHorse* horse = nullptr;
    UiPlayerGaming* ui = nullptr;

    const BaseButton* ButtonOf(const std::string& path) const {
        eng::Transform* t = ui->transform().Find(path);
        return t ? t->gameObject().GetComponent<BaseButton>() : nullptr;
    }
    // The frames (counted from now) whose control record carries a push.
    std::vector<int> PushFrames(CPlayer& p, int frames) {
        std::vector<int> out;
        for (int f = 0; f < frames; ++f) {
            Step();
            if (p.m_oControls.push) out.push_back(f);
        }
        return out;
    }
    static eng::Vector2 Centre(const BaseButton& b) {
        return {b.rect.x + b.rect.width * 0.5f, b.rect.y + b.rect.height * 0.5f};
    }
};

TEST_F(RaceControls, HoldingThePushButtonPushesOnceASecond) {
    const BaseButton* push = ButtonOf("UigamingOp/push");
    ASSERT_NE(push, nullptr);
    feed->MouseMove(Centre(*push));
    feed->MouseDown();
    const std::vector<int> frames = PushFrames(*player, 150); // 2.5 s held on the button
    feed->MouseUp();
    Step(2);
    // At the start, about 1 s and about 2 s (the release, within the second, adds none): each once more than
    // a second has passed.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_LE(frames[0], 2);
    EXPECT_NEAR(frames[1] - frames[0], 61, 1);
    EXPECT_NEAR(frames[2] - frames[1], 61, 1);
}

TEST_F(RaceControls, AHeldPushKeyIsOnePressAndARepeatWaitsASecond) {
    feed->PressKey(KeyCode::W);
    EXPECT_EQ(PushFrames(*player, 30).size(), 1u);
    feed->ReleaseKey(KeyCode::W);
    Step(2);
    feed->TapKey(KeyCode::UpArrow); // at once again: refused
    EXPECT_TRUE(PushFrames(*player, 4).empty());
    Step(60);
    feed->TapKey(KeyCode::UpArrow);
    EXPECT_EQ(PushFrames(*player, 4).size(), 1u);
}

// Keys of the player's own from the settings drive the race (the arrows stay), and held push pushes
// on once a second for a player who cannot tap fast.
TEST_F(RaceControls, ThePlayersOwnKeysAndHeldPushDriveTheRace) {
    ControlSettings& keys = game::Services().controls;
    ASSERT_TRUE(keys.Rebind(EuControlAction::push, KeyCode::K));
    keys.SetHoldPush(true);
    feed->PressKey(KeyCode::W); // no longer push: W is free now
    EXPECT_TRUE(PushFrames(*player, 30).empty());
    feed->ReleaseKey(KeyCode::W);
    Step(60);
    feed->PressKey(KeyCode::K);
    const std::vector<int> held = PushFrames(*player, 150); // 2.5 s held
    feed->ReleaseKey(KeyCode::K);
    ASSERT_EQ(held.size(), 3u) << "held push pushes at the start and once a second after";
    EXPECT_NEAR(held[1] - held[0], 61, 1);
    keys.SetHoldPush(false);
    Step(60);
    feed->PressKey(KeyCode::K);
    EXPECT_EQ(PushFrames(*player, 150).size(), 1u) << "without it a held key is one push";
    feed->ReleaseKey(KeyCode::K);
}

// The gamepad buttons of the settings drive the race: the default pad, then a remapped push; held push
// holds on the pad too, and the pad's pause button pauses.
TEST_F(RaceControls, TheGamepadsOwnButtonsDriveTheRace) {
    ControlSettings& c = game::Services().controls;
    c.Load();
    feed->TapKey(KeyCode::PadRightTrigger);
    EXPECT_EQ(PushFrames(*player, 4).size(), 1u) << "the right trigger pushes by default";
    Step(60);
    ASSERT_TRUE(c.RebindPad(EuPadAction::push, KeyCode::PadY));
    feed->TapKey(KeyCode::PadRightTrigger); // no longer push
    EXPECT_TRUE(PushFrames(*player, 4).empty());
    Step(60);
    c.SetHoldPush(true);
    feed->PressKey(KeyCode::PadY);
    EXPECT_EQ(PushFrames(*player, 150).size(), 3u) << "held push holds on the pad";
    feed->ReleaseKey(KeyCode::PadY);
    c.SetHoldPush(false);

    CFileData& save = game::Services().fileData;
    save.SetShieldCount(2 - save.iToolShieldCount);
    feed->TapKey(c.PadOf(EuPadAction::shield));
    Step(3);
    EXPECT_EQ(save.iToolShieldCount, 1) << "a booster button spends one";
    feed->TapKey(c.PadOf(EuPadAction::jump));
    Step(2);
    EXPECT_TRUE(horse->m_bJump);
    feed->TapKey(c.PadOf(EuPadAction::pause));
    Step(2);
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
}

TEST_F(RaceControls, SteeringKeysTurnAtThePressTimeRate) {
    // rate = 2.5 + 4b - b^2 of the seconds b the key has been held, b up to 3.
    struct Case {
        KeyCode key;
        int heldFrames;
        float side; // sign of the yaw change
    };
    // Alternating sides, so that no hold ends at a rail.
    const Case cases[] = {{KeyCode::A, 30, -1},
                          {KeyCode::RightArrow, 120, 1},
                          {KeyCode::LeftArrow, 200, -1},
                          {KeyCode::D, 20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFrames);
        feed->PressKey(c.key);
        Step();
        const float before = player->transform().eulerAngles().y;
        Step(10);
        const float turned = std::remainder(player->transform().eulerAngles().y - before, 360.0f);
        EXPECT_GT(turned * c.side, 0.0f);
        Step(c.heldFrames - 10);
        const float b = std::min((c.heldFrames) / 60.0f, 3.0f);
        EXPECT_NEAR(ui->m_fRotate_factor, 2.5f + 4 * b - b * b, 0.1f);
        feed->ReleaseKey(c.key);
        Step(2);
        EXPECT_FALSE(ui->bLeft || ui->bRight);
        EXPECT_EQ(player->m_oControls.steer, 0.0f);
    }
}

TEST_F(RaceControls, TiltGivesItsFilteredTurnRates) {
    game::Services().fileData.bGravity = true;
    struct Case {
        float tilt;
        float rate;
        ENUM_OP_DIREC side;
    };
    // From rest: +0.3 is doubled and averaged to 0.3 (rate 2.49); -0.3 is averaged to 0.15 (1.2975).
    const Case cases[] = {{0.3f, 2.49f, ENUM_OP_DIREC::enum_op_right},
                          {-0.3f, 1.2975f, ENUM_OP_DIREC::enum_op_left},
                          {0.04f, -1.0f, ENUM_OP_DIREC::enum_op_forward}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilt);
        feed->SetTilt(c.tilt);
        ui->factorLast = 0.0f;
        Step(); // the first frame from rest
        if (c.rate >= 0.0f) {
            EXPECT_NEAR(ui->m_fRotate_factor, c.rate, 1e-3f);
        }
        Step();
        EXPECT_EQ(player->m_enum_direc, c.side);
        feed->SetTilt(0.0f);
        Step(2);
    }
}

// The saved sensitivity scales the tilt and the saved dead zone decides when a side is pressed; values
// out of range read as the defaults.
TEST_F(RaceControls, SavedTiltSensitivityAndDeadZone) {
    game::Services().fileData.bGravity = true;
    struct Case {
        float sensitivity, deadZone, tilt;
        ENUM_OP_DIREC side;
    };
    const Case cases[] = {{1.0f, 0.05f, 0.1f, ENUM_OP_DIREC::enum_op_right},
                          {1.0f, 0.2f, 0.1f, ENUM_OP_DIREC::enum_op_forward},
                          {3.0f, 0.2f, 0.1f, ENUM_OP_DIREC::enum_op_right},
                          {99.0f, -1.0f, 0.04f, ENUM_OP_DIREC::enum_op_forward}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sensitivity);
        eng::Prefs::SetFloat(UiPlayerGaming::TILT_SENSITIVITY_KEY, c.sensitivity);
        eng::Prefs::SetFloat(UiPlayerGaming::TILT_DEAD_ZONE_KEY, c.deadZone);
        ui->Awake(); // the settings are read as the controls come up
        feed->SetTilt(c.tilt);
        Step(3);
        EXPECT_EQ(player->m_enum_direc, c.side);
        feed->SetTilt(0.0f);
        Step(2);
    }
}

TEST_F(RaceControls, ABoosterKeySpendsOneAndSavesTheCount) {
    CFileData& save = game::Services().fileData;
    save.SetShieldCount(2 - save.iToolShieldCount);
    feed->TapKey(KeyCode::Alpha2);
    Step(3);
    EXPECT_GT(horse->fShieldTime, 7.0f);
    EXPECT_EQ(save.iToolShieldCount, 1);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::TOOL_SHIELD_COUNT, -1), 1);
    // A second press while the shield runs is refused: nothing is spent.
    feed->TapKey(KeyCode::Alpha2);
    Step(3);
    EXPECT_EQ(save.iToolShieldCount, 1);
}

TEST_F(RaceControls, ABoosterKeyWithNoneOwnedOpensTheStoreAndPauses) {
    CFileData& save = game::Services().fileData;
    save.SetAddSpeedCount(-save.iToolAddSpeedCount);
    feed->TapKey(KeyCode::Alpha1);
    Step(2);
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
    EXPECT_TRUE(GamingScenceUIMgr::instance->objStoreInGamingUI);
    EXPECT_LT(horse->fAddSpeedTime, 0.0f);
}

TEST_F(RaceControls, SpaceJumpsOnceUntilTheAnimationRearms) {
    feed->TapKey(KeyCode::Space);
    Step(2);
    EXPECT_TRUE(horse->m_bJump);
    EXPECT_FALSE(player->bTouchJump);
    feed->TapKey(KeyCode::Space); // in the air: no second jump is asked for
    Step(2);
    EXPECT_FALSE(player->m_oControls.jump);
    ASSERT_TRUE(StepUntil([&] { return !horse->m_bJump; }, 120));
    Step(30);
    EXPECT_TRUE(player->bTouchJump); // re-armed by the animation 1 s after the take-off
}

// A mouse drag (a finger on a phone) that starts in a jump area and runs far enough jumps; one that
// starts outside both areas (on the line between them) does not, wherever it ends.
TEST_F(RaceControls, SwipesInTheJumpAreasJump) {
    struct Case {
        eng::Vector2 from, to;
        bool jumps;
    };
    const Case cases[] = {{{400, 360}, {400, 420}, true},
                          {{200, 100}, {320, 100}, true},
                          {{400, 360}, {402, 361}, false},
                          {{400, 240}, {400, 400}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.y);
        ASSERT_TRUE(StepUntil([&] { return player->bTouchJump && !horse->m_bJump; }, 200));
        feed->MouseMove(c.from);
        feed->MouseDown();
        Step();
        feed->MouseMove(c.to);
        Step(2);
        feed->MouseUp();
        Step(2);
        EXPECT_EQ(horse->m_bJump || !player->bTouchJump, c.jumps);
    }
}

// Keys held into a pause, a focus loss or the end of the scene are let go: nothing steers or brakes
// when the race goes on.
TEST_F(RaceControls, HeldKeysReleaseOnPauseAndFocusLoss) {
    feed->PressKey(KeyCode::A);
    feed->PressKey(KeyCode::S);
    Step(10);
    ASSERT_TRUE(ui->bLeft && ui->bIsEasy);
    feed->TapKey(KeyCode::Escape);
    Step(3);
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
    EXPECT_FALSE(ui->bLeft || ui->bIsEasy);
    // The keys come up during the pause (focus lost: the feed lets everything go).
    feed->ReleaseAll();
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(3);
    EXPECT_FALSE(ui->bLeft || ui->bRight || ui->bIsEasy);
    EXPECT_EQ(player->m_oControls.steer, 0.0f);
    EXPECT_FALSE(player->m_oControls.brake);
}

TEST_F(RaceControls, FocusLossLetsGoAndFocusBackPauses) {
    feed->PressKey(KeyCode::D);
    Step(5);
    ASSERT_TRUE(ui->bRight);
    eng::SceneManager::Active().SendApplicationFocus(false);
    EXPECT_FALSE(ui->bRight);
    eng::SceneManager::Active().SendApplicationFocus(true);
    feed->ReleaseAll();
    Step(2);
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
}

TEST_F(RaceControls, LeavingTheSceneWithKeysHeldLeavesNothingBehind) {
    feed->PressKey(KeyCode::D);
    Step(5);
    eng::SceneManager::LoadScene("ShiftScence");
    Step(2);
    EXPECT_EQ(IPlayerControlSource::Slot().TryGet(), nullptr);
    EXPECT_FALSE(UiPlayerGaming::instance);
}

// The gamepad's stick steers beside the buttons and keys, in either steering mode: past its dead zone
// (the saved one, never under the stick's rest zone) it asks for its share, and the stronger of stick
// and key steers.
TEST_F(RaceControls, TheStickAndTheKeysSteerTogether) {
    struct Case {
        bool tilt;
        float sensitivity, deadZone, stick;
        KeyCode key; // None: no key
        float steer; // the record's steer in the frame after
    };
    const float press = 2.5f / RacerControls::MAX_ROTATE_FACTOR; // a fresh key press's share
    const Case cases[] = {
        {false, 1.0f, 0.05f, 0.08f, KeyCode::None, 0.0f},        // at rest
        {false, 1.0f, 0.05f, 0.6f, KeyCode::None, 0.5f / 0.9f},  // from the rest zone's edge
        {true, 1.0f, 0.05f, -0.6f, KeyCode::None, -0.5f / 0.9f}, // tilt steering too
        {false, 2.0f, 0.2f, 0.3f, KeyCode::None, 0.4f / 0.8f},   // scaled, the saved dead zone
        {false, 1.0f, 0.05f, -1.0f, KeyCode::D, -1.0f},          // a harder stick wins
        {false, 1.0f, 0.05f, 0.2f, KeyCode::A, -press},          // a harder key wins
        {true, 1.0f, 0.05f, 0.0f, KeyCode::D, press},            // a key keeps its rate under tilt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stick);
        game::Services().fileData.bGravity = c.tilt;
        eng::Prefs::SetFloat(UiPlayerGaming::TILT_SENSITIVITY_KEY, c.sensitivity);
        eng::Prefs::SetFloat(UiPlayerGaming::TILT_DEAD_ZONE_KEY, c.deadZone);
        ui->Awake();
        feed->SetLeftStick({c.stick, 0.0f});
        if (c.key != KeyCode::None) feed->PressKey(c.key);
        Step(2);
        EXPECT_NEAR(player->m_oControls.steer, c.steer, 0.02f);
        if (c.key != KeyCode::None) feed->ReleaseKey(c.key);
        feed->SetLeftStick({0.0f, 0.0f});
        Step(2);
        EXPECT_EQ(player->m_oControls.steer, 0.0f);
    }
}

TEST_F(RaceControls, AStickHeldIntoAPauseLetsGo) {
    feed->SetLeftStick({1.0f, 0.0f});
    Step(3);
    ASSERT_GT(ui->fStickShare, 0.9f);
    feed->TapKey(KeyCode::Escape);
    Step(3);
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racePause);
    EXPECT_EQ(ui->fStickShare, 0.0f);
    feed->ReleaseAll(); // focus lost during the pause
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(2);
    EXPECT_EQ(player->m_oControls.steer, 0.0f);
}

// A running booster shows its shell with the whole seconds left, the shield its bubble round the horse;
// both go when it runs out.
TEST_F(RaceControls, ARunningBoosterShowsItsShellAndSecondsLeft) {
    CFileData& save = game::Services().fileData;
    save.SetShieldCount(1 - save.iToolShieldCount);
    save.SetAddSpeedCount(1 - save.iToolAddSpeedCount);
    GamingScenceUIMgr::instance->ActiveOtherGamingUI(); // as the end of the intro does
    GamingScenceUIMgr::instance->InactiveOtherGamingUI();
    OtherGamingUI* o = OtherGamingUI::instance.get();
    ASSERT_NE(o, nullptr);
    eng::GameObject* bubble = &player->transform().Find(CPlayer::SHIELD_PATH)->gameObject();
    ASSERT_FALSE(bubble->activeSelf());
    feed->TapKey(KeyCode::Alpha2);
    Step(4);
    feed->TapKey(KeyCode::Alpha1);
    Step(60);
    EXPECT_TRUE(o->gameObject().activeInHierarchy());
    EXPECT_TRUE(o->oToolShieldShellUI->activeSelf());
    EXPECT_TRUE(o->oToolAddSpeedShellUI->activeSelf());
    EXPECT_FALSE(o->oToolAutoJumpShellUI->activeSelf());
    EXPECT_EQ(o->textShieldLifeTime->text(), "6"); // 8 s less about 1.1 s
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_TRUE(player->gameObject().GetComponent<AddSpeedEightSec>()->bStayData); // the flame
    Step(60 * 6);
    EXPECT_EQ(o->textShieldLifeTime->text(), "1"); // under a second left: the last number stays
    Step(60);
    EXPECT_FALSE(o->oToolShieldShellUI->activeSelf());
    EXPECT_FALSE(bubble->activeSelf());
    Step(30); // the speed-up, started a little later, has run out too
    EXPECT_FALSE(o->oToolAddSpeedShellUI->activeSelf());
    EXPECT_FALSE(o->gameObject().activeSelf()); // nothing left to show
}

// The stamina bar turns to its warning look under a quarter and blinks just below that; the speed bar
// the same over three quarters of the top speed.
TEST_F(RaceControls, TheBarsWarnAndBlinkPastTheirThresholds) {
    struct Case {
        bool stamina;
        float share;
        bool warn, blink;
    };
    const Case cases[] = {{true, 0.25f, false, false},  {true, 0.246f, true, false},
                          {true, 0.244f, true, true},   {false, 0.75f, false, false},
                          {false, 0.755f, true, false}, {false, 0.77f, true, true}};
    const std::string bars[2] = {"UigamingShow/speedvalue", "UigamingShow/staminavalue"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        const CHorseEntity& e = horse->m_oHorseEntity;
        horse->m_fCurStamina = (c.stamina ? c.share : 0.6f) * e.m_fMaxStamina;
        horse->m_fCurSpeed = (c.stamina ? 0.5f : c.share) * e.m_fMaxSpeed;
        ui->RefreshDisplay();
        auto* bar =
            ui->transform().Find(bars[c.stamina ? 1 : 0])->gameObject().GetComponent<eng::GUITexture>();
        EXPECT_EQ(bar->texture(),
                  c.warn ? UiPlayerGaming::textureRedFlag : UiPlayerGaming::textureDefaultFlag);
        const float alpha = bar->color().w;
        ui->RefreshDisplay();
        EXPECT_EQ(bar->color().w != alpha, c.blink);
    }
}

} // namespace
