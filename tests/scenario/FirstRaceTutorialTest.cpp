// A first race on an empty save, entered as from the menus (chase camera, race controls, the real
// course of level 1), played only through the input a person gives: the camera's intro ends in the
// steering choice, and every step of the basic tutorial opens from the race itself (the gate, the
// jump triggers, the far curve) and ends with the control it teaches - keys and taps into the race
// controls. The choice and the tutorial's end are in the store afterwards.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/Prefs.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "player/CPlayer.hpp"
#include "player/CTPCamera.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/ClickButton.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/RaceTutorialSteps.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiPause.hpp"
#include "ui/UiPlayerGaming.hpp"
#include "ui/UiTransitionOfEnd.hpp"

#include <gtest/gtest.h>

namespace {

using Tut = EuCurActiveUI;
constexpr int kSecond = 60;

class FirstRaceTutorial : public race_test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        game::Services().levelInformation.Init();
        ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
        RegisterScenes();
    }
    // As the menus start a race: through the loading scene, so with its view.
    void LoadRace(int level) {
        game::Services().chooseLevel.m_iLevelNum = level;
        const EuSiteType site = game::Services().levelInformation.arrLevel[static_cast<size_t>(level)].euSite;
        ShiftToNextScence::g_euShiftNextScence = site == EuSiteType::enum_sitetype_ring
                                                     ? enum_next_scence_game_ring
                                                     : enum_next_scence_game_linear;
        eng::SceneManager::LoadScene(headless_race::SceneNameOf(site));
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
    }
    void TearDown() override {
        ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        RaceTest::TearDown();
    }
    static GamingScenceUIMgr& Mgr() { return *GamingScenceUIMgr::instance; }
    static eng::Vector2 Centre(const BaseButton& b) {
        return {b.rect.x + b.rect.width * 0.5f, b.rect.y + b.rect.height * 0.5f};
    }
    void TapObject(eng::GameObject& root, const char* path) {
        eng::Transform* t = root.transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        ClickButton* b = t->gameObject().GetComponent<ClickButton>();
        ASSERT_NE(b, nullptr) << path;
        feed->Tap(0, Centre(*b));
        Step(2);
    }
    void TapPause(int sign) {
        for (ClickButton* b : UiPause::instance->ShownButtons())
            if (b->m_iSign == sign) {
                feed->Tap(0, Centre(*b));
                Step(2);
                return;
            }
        ADD_FAILURE() << "no shown pause button " << sign;
    }
    void Key(eng::KeyCode k) {
        feed->TapKey(k);
        Step(2);
    }
    static CTutorialBaseOperation& Tutorial() { return *CTutorialBaseOperation::instance; }
    static bool Shown(Tut s) {
        const CTutorialBaseOperation* t = CTutorialBaseOperation::instance.get();
        return t && !t->bActiveUI && t->IsDealCurUI(s);
    }
    // Rides on, pushing once a second as a player does, until `done` holds.
    bool RideUntil(const std::function<bool()>& done, int maxFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (done()) return true;
            if (f % kSecond == 0 && State() == EuRaceState::racing) feed->TapKey(eng::KeyCode::W);
            Step();
        }
        return done();
    }
    // Rides on until step `s` opens by itself.
    bool RunUntilShown(Tut s, int maxFrames) {
        return RideUntil([s] { return Shown(s); }, maxFrames);
    }
    std::string Remark() const { return Tutorial().oTxtRemark->GetComponent<eng::GUIText>()->text(); }
    static EuRaceState State() { return game::Race().m_euRaceState; }
    static CHorse& Player() { return *game::Race().m_pInstanHorse->Horse(game::Race().m_AiCount); }
    static eng::Vector3 PlayerAt() { return CPlayer::Instance()->transform().position(); }
    // The pointer ring shows centred on the race control at `path`.
    static void ExpectRingOver(const char* path) {
        // A step may open after the frame's late updates (a trigger, an invocation): its sparkle follows
        // the ring a frame later.
        Step();
        const eng::GameObject& ring = *Tutorial().oTextureRing;
        EXPECT_TRUE(ring.activeInHierarchy()) << path;
        const eng::Vector3 at = Mgr().Object(EuRaceOverlay::kGamingUI)->transform().Find(path)->position();
        EXPECT_NEAR(ring.transform().position().x, at.x, 1e-4f) << path;
        EXPECT_NEAR(ring.transform().position().y, at.y, 1e-4f) << path;
        // Its sparkle, drawn by the tutorial's camera, stands under it on screen.
        const eng::GameObject& sparkle = *Tutorial().oParticleRing;
        EXPECT_TRUE(sparkle.activeInHierarchy()) << path;
        const eng::Camera* camera = Tutorial().oCameraTutorial->GetComponent<eng::Camera>();
        ASSERT_NE(camera, nullptr);
        const eng::Vector3 s = camera->WorldToScreenPoint(sparkle.transform().position());
        EXPECT_NEAR(s.x / static_cast<float>(eng::Screen::width()), at.x, 1e-3f) << path;
        EXPECT_NEAR(s.y / static_cast<float>(eng::Screen::height()), at.y, 1e-3f) << path;
    }
    // A step pauses the race: the player's horse stands still while it is up.
    static void ExpectPausedStill() {
        EXPECT_EQ(State(), EuRaceState::racePause);
        // The frame the step opened in may still settle the horse on its lane in a curve (a hundredth
        // of a unit); from then on it must not move.
        Step(1);
        const eng::Vector3 at = PlayerAt();
        Step(30);
        EXPECT_EQ(PlayerAt(), at) << "the horse stood while the step was up";
    }

    std::shared_ptr<eng::ScriptedInputFeed> feed;
};

TEST_F(FirstRaceTutorial, TheChoiceAndEveryStepOpenFromTheRaceAndEndByInput) {
    LoadRace(0);
    ASSERT_FALSE(game::Services().fileData.bCompleteBaseOperationOfTutorial);
    const CTPCamera& camera = *CTPCamera::m_oInstance;

    // The intro ends in the steering choice; the count-down waits for it.
    ASSERT_TRUE(StepUntil([] { return State() == EuRaceState::raceWaitControlTypeSelect; }, 10 * kSecond));
    Step(5);
    eng::GameObject* choice = Mgr().Object(EuRaceOverlay::kControlSelectChapterUI);
    ASSERT_TRUE(choice && choice->activeInHierarchy());
    ASSERT_TRUE(CTutorialBaseOperation::instance) << "the choice builds the tutorial object";
    Step(3 * kSecond);
    EXPECT_TRUE(camera.bShowThree) << "no count-down while the player chooses";
    Key(eng::KeyCode::Escape);
    EXPECT_EQ(State(), EuRaceState::raceWaitControlTypeSelect) << "no pause before the race";
    EXPECT_FALSE(game::Race().m_bOpenDoor);
    TapObject(*choice, "gravityIcon");
    TapObject(*choice, "manualIcon"); // tilt, then buttons: buttons it is
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), -1) << "nothing saved before ok";
    TapObject(*choice, "ok");
    EXPECT_FALSE(choice->activeSelf());
    EXPECT_TRUE(game::Race().bCompleteControlSelect);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), 0);
    EXPECT_EQ(State(), EuRaceState::raceBefore);
    Step();
    EXPECT_TRUE(Mgr()
                    .Object(EuRaceOverlay::kGamingUI)
                    ->transform()
                    .Find("UigamingOp/left")
                    ->gameObject()
                    .activeSelf())
        << "button steering shows the steering buttons";

    // The count-down runs and the gate opens; 4.1 s after the choice the push step shows.
    ASSERT_TRUE(StepUntil([] { return State() == EuRaceState::racing; }, 5 * kSecond));
    ASSERT_TRUE(RunUntilShown(Tut::enum_cur_active_ui_push, 3 * kSecond));
    EXPECT_TRUE(Mgr().Object(EuRaceOverlay::kPushChapterUI)->activeSelf());
    EXPECT_EQ(Remark(),
              CTutorialBaseOperation::KeyHint(Tut::enum_cur_active_ui_push, eng::KeySource::Keyboard));
    ExpectRingOver("UigamingOp/push");
    ExpectPausedStill();
    // Any other key does not end the step; a gamepad press makes the text name the pad's buttons.
    feed->SetKeySource(eng::KeySource::Gamepad);
    Key(eng::KeyCode::S);
    EXPECT_TRUE(Shown(Tut::enum_cur_active_ui_push));
    EXPECT_EQ(Remark(),
              CTutorialBaseOperation::KeyHint(Tut::enum_cur_active_ui_push, eng::KeySource::Gamepad));
    feed->SetKeySource(eng::KeySource::Keyboard);
    const float before = Player().m_fCurSpeed;
    Key(eng::KeyCode::W);
    EXPECT_EQ(State(), EuRaceState::racing);
    EXPECT_FALSE(Mgr().Object(EuRaceOverlay::kPushChapterUI)->activeSelf());
    EXPECT_GT(Player().m_fCurSpeed, before) << "the push that ended the step pushed";
    // The step done is praised for a second.
    eng::GameObject* praise = eng::GameObject::Find("GreatPrompt");
    ASSERT_NE(praise, nullptr);
    EXPECT_TRUE(praise->activeSelf());
    Step(kSecond + 2);
    EXPECT_FALSE(praise->activeSelf());
    ASSERT_TRUE(Tutorial().IsDealCurUI(Tut::enum_cur_active_ui_jump));

    // Three jump steps, each opened by a jump trigger of the course and ended by Space.
    for (int jump = 1; jump <= CTutorialBaseOperation::JUMP_STEPS; ++jump) {
        SCOPED_TRACE(jump);
        ASSERT_TRUE(RunUntilShown(Tut::enum_cur_active_ui_jump, 60 * kSecond));
        EXPECT_TRUE(Tutorial().bTouchJumpTutorial);
        EXPECT_TRUE(Tutorial().oJumpFlag);
        EXPECT_EQ(game::Race().iJumpTutorialCount, jump);
        ExpectPausedStill();
        Key(eng::KeyCode::Space);
        EXPECT_EQ(State(), EuRaceState::racing);
        EXPECT_FALSE(Tutorial().bTouchJumpTutorial);
        EXPECT_TRUE(Player().m_bJump) << "Space jumped";
        ASSERT_TRUE(StepUntil([] { return !Player().m_bJump; }, 5 * kSecond));
        Step(kSecond);
    }

    // Buttons were chosen: the turn step opens in a curve, over the left button.
    ASSERT_TRUE(Tutorial().IsDealCurUI(Tut::enum_cur_active_ui_rotate));
    ASSERT_TRUE(RunUntilShown(Tut::enum_cur_active_ui_rotate, 60 * kSecond));
    EXPECT_GT(std::fabs(PlayerAt().z), UiPlayerGaming::ROTATE_TUTORIAL_Z);
    EXPECT_TRUE(Tutorial().bRotateTutorial);
    ExpectRingOver("UigamingOp/left");
    ExpectPausedStill();
    // A tap on the left button turns the horse and ends the step.
    TapObject(*Mgr().Object(EuRaceOverlay::kGamingUI), "UigamingOp/left");
    EXPECT_EQ(State(), EuRaceState::racing);
    EXPECT_FALSE(Tutorial().bRotateTutorial);
    ASSERT_TRUE(Tutorial().IsDealCurUI(Tut::enum_cur_active_ui_game_presentation));
    Step(2);
    EXPECT_EQ(Player().m_iPerfectJumpCount, CTutorialBaseOperation::JUMP_STEPS)
        << "tutorial jumps are perfect";

    // The presentation comes 5 s later, not during a pause: paused with Escape it waits, resumed it
    // comes.
    Key(eng::KeyCode::Escape);
    ASSERT_EQ(State(), EuRaceState::racePause);
    Step(6 * kSecond);
    EXPECT_FALSE(Tutorial().bGamePresentation) << "postponed during a pause";
    TapPause(UI_Sign::PAUSE_UI_RESUME);
    ASSERT_EQ(State(), EuRaceState::racing);
    ASSERT_TRUE(StepUntil([] { return Tutorial().bGamePresentation; }, 6 * kSecond));
    eng::GameObject& presentation = *Mgr().Object(EuRaceOverlay::kGamePresentationChapterUI);
    EXPECT_EQ(State(), EuRaceState::racePause);
    TapObject(presentation, "blackBackground");
    EXPECT_FALSE(Tutorial().bGamePresentation);
    EXPECT_FALSE(presentation.activeSelf());
    EXPECT_EQ(State(), EuRaceState::racing);

    // The tutorial counts as done when the result is shown: the result overlay tapped through.
    ASSERT_TRUE(RideUntil([] { return bool(UiTransitionOfEnd::instance); }, 120 * kSecond));
    Step(2);
    TapObject(UiTransitionOfEnd::instance->gameObject(), UiTransitionOfEnd::TOUCH);
    Step(); // the result screen starts, and pays
    ASSERT_TRUE(UiEnd::instance && UiEnd::instance->bSaved);
    EXPECT_TRUE(UiEnd::instance->bTutorialLevel);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::STUTORIAL, 0), 1);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), 0);
}

// The booster level, the basic tutorial done: 3 s after the gate the speed-up step gives one free
// speed-up and waits for it to be used; used, the step is saved as done and never shown again.
TEST_F(FirstRaceTutorial, TheBoosterLevelTeachesTheSpeedUpOnceWithAFreeOne) {
    CFileData& data = game::Services().fileData;
    data.SaveCompleteBaseOperationTutorial();
    const int stock = data.iToolAddSpeedCount;
    LoadRace(RaceTutorialSteps::kBoosterLevel);
    ASSERT_TRUE(StepUntil([] { return State() == EuRaceState::racing; }, 10 * kSecond))
        << "no steering choice holds the count-down";
    Step(RaceTutorialSteps::BOOSTER_STEP_DELAY * kSecond - 10);
    EXPECT_FALSE(Shown(Tut::enum_cur_active_ui_use_addspeedtool)) << "not before 3 s";
    ASSERT_TRUE(StepUntil([] { return Shown(Tut::enum_cur_active_ui_use_addspeedtool); }, kSecond));
    EXPECT_EQ(data.iToolAddSpeedCount, stock + 1) << "one free speed-up";
    EXPECT_TRUE(Tutorial().bUseAddSpeedToolTutorial);
    EXPECT_EQ(Remark(), CTutorialBaseOperation::KeyHint(Tut::enum_cur_active_ui_use_addspeedtool,
                                                        eng::KeySource::Keyboard));
    ExpectRingOver("UigamingOp/addSpeed");
    ExpectPausedStill();
    Key(eng::KeyCode::W); // not what the step asks
    EXPECT_TRUE(Shown(Tut::enum_cur_active_ui_use_addspeedtool));
    Key(eng::KeyCode::Alpha1);
    EXPECT_EQ(State(), EuRaceState::racing);
    EXPECT_FALSE(Tutorial().bUseAddSpeedToolTutorial);
    Step();
    EXPECT_GT(Player().fAddSpeedTime, 0.0f) << "the speed-up runs";
    EXPECT_EQ(data.iToolAddSpeedCount, stock);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::USE_ADDSPEEDTOOL_TUTORIAL, 0), 1);

    // The same level again: no step, no free booster.
    LoadRace(RaceTutorialSteps::kBoosterLevel);
    ASSERT_TRUE(StepUntil([] { return State() == EuRaceState::racing; }, 10 * kSecond));
    Step(5 * kSecond);
    EXPECT_FALSE(Shown(Tut::enum_cur_active_ui_use_addspeedtool));
    EXPECT_EQ(data.iToolAddSpeedCount, stock);
}

// The same first race by touch and tilt: tilt is chosen, the push step ends with a tap on the push
// button under the pointer ring, each jump step with an upward swipe, and the turn step (tilt) with a
// tilt of the device half a second long.
TEST_F(FirstRaceTutorial, TiltChosenTheStepsEndByTapSwipeAndTilt) {
    LoadRace(0);
    ASSERT_TRUE(StepUntil([] { return State() == EuRaceState::raceWaitControlTypeSelect; }, 10 * kSecond));
    Step(5);
    eng::GameObject& choice = *Mgr().Object(EuRaceOverlay::kControlSelectChapterUI);
    TapObject(choice, "gravityIcon");
    TapObject(choice, "ok");
    Step();
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), 1);
    eng::GameObject& controls = *Mgr().Object(EuRaceOverlay::kGamingUI);
    EXPECT_FALSE(controls.transform().Find("UigamingOp/left")->gameObject().activeSelf())
        << "tilt steering hides the steering buttons";

    ASSERT_TRUE(RunUntilShown(Tut::enum_cur_active_ui_push, 10 * kSecond));
    TapObject(controls, "UigamingOp/push");
    EXPECT_EQ(State(), EuRaceState::racing) << "the tap under the ring reached the push button";

    for (int jump = 1; jump <= CTutorialBaseOperation::JUMP_STEPS; ++jump) {
        SCOPED_TRACE(jump);
        ASSERT_TRUE(RunUntilShown(Tut::enum_cur_active_ui_jump, 60 * kSecond));
        // A short sideways touch is not a swipe; an upward one is.
        feed->TouchBegin(0, {300.0f, 200.0f});
        Step();
        feed->TouchEnd(0, {301.0f, 201.0f});
        Step(2);
        EXPECT_TRUE(Shown(Tut::enum_cur_active_ui_jump)) << "a tap does not jump";
        feed->TouchBegin(0, {300.0f, 200.0f});
        Step();
        feed->TouchMove(0, {300.0f, 330.0f});
        Step();
        feed->TouchEnd(0, {300.0f, 330.0f});
        Step(2);
        EXPECT_EQ(State(), EuRaceState::racing);
        EXPECT_TRUE(Player().m_bJump) << "the swipe jumped";
        ASSERT_TRUE(StepUntil([] { return !Player().m_bJump; }, 5 * kSecond));
    }

    ASSERT_TRUE(RunUntilShown(Tut::enum_cur_active_gravity_rotate, 60 * kSecond)) << "tilt was chosen";
    EXPECT_TRUE(Mgr().Object(EuRaceOverlay::kRotateGravityChapterUI)->activeSelf());
    EXPECT_FALSE(Tutorial().oParticleRing->activeSelf()) << "no button to point at";
    feed->SetTilt(0.3f);
    Step(UiPlayerGaming::GRAVITY_ROTATE_DELAY * kSecond - 5);
    EXPECT_EQ(State(), EuRaceState::racePause) << "the step waits half a second of tilt";
    Step(10);
    EXPECT_EQ(State(), EuRaceState::racing);
    EXPECT_TRUE(Tutorial().IsDealCurUI(Tut::enum_cur_active_ui_game_presentation));
    feed->SetTilt(0.0f);
}

// While a step is up, every input but the one it teaches changes nothing: no pause screen, no other
// command, the step stays and the race stays held.
TEST_F(FirstRaceTutorial, InputsTheStepDoesNotAskForChangeNothing) {
    LoadRace(0);
    ASSERT_TRUE(StepUntil([] { return State() == EuRaceState::raceWaitControlTypeSelect; }, 10 * kSecond));
    Step(5);
    TapObject(*Mgr().Object(EuRaceOverlay::kControlSelectChapterUI), "ok");
    ASSERT_TRUE(RunUntilShown(Tut::enum_cur_active_ui_push, 10 * kSecond));
    eng::GameObject& controls = *Mgr().Object(EuRaceOverlay::kGamingUI);
    const int boosters = game::Services().fileData.iToolAddSpeedCount;
    struct Row {
        const char* what;
        std::function<void()> input;
    };
    const Row rows[] = {
        {"Escape", [&] { Key(eng::KeyCode::Escape); }},
        {"focus lost and back",
         [&] {
             eng::SceneManager::Active().SendApplicationFocus(false);
             eng::SceneManager::Active().SendApplicationFocus(true);
             Step(2);
         }},
        {"pause button", [&] { TapObject(controls, "UigamingOp/pause"); }},
        {"brake button", [&] { TapObject(controls, "UigamingOp/easy"); }},
        {"left button", [&] { TapObject(controls, "UigamingOp/left"); }},
        {"speed-up key", [&] { Key(eng::KeyCode::Alpha1); }},
        {"Space", [&] { Key(eng::KeyCode::Space); }},
        {"a swipe",
         [&] {
             feed->TouchBegin(0, {300.0f, 200.0f});
             Step();
             feed->TouchMove(0, {300.0f, 330.0f});
             Step();
             feed->TouchEnd(0, {300.0f, 330.0f});
             Step(2);
         }},
    };
    const eng::Vector3 at = PlayerAt();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.input();
        EXPECT_TRUE(Shown(Tut::enum_cur_active_ui_push));
        EXPECT_EQ(State(), EuRaceState::racePause);
        EXPECT_FALSE(UiPause::instance && UiPause::instance->gameObject().activeInHierarchy());
    }
    EXPECT_EQ(PlayerAt(), at);
    EXPECT_FALSE(Player().m_bJump);
    EXPECT_EQ(game::Services().fileData.iToolAddSpeedCount, boosters);
    Key(eng::KeyCode::W);
    EXPECT_EQ(State(), EuRaceState::racing);
}

} // namespace
