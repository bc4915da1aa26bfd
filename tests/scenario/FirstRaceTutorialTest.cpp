// A first race on an empty save in the shipped ring scene: the steering choice, then every step of the
// basic tutorial, by taps at the buttons' own rectangles; the choice and the tutorial's end are saved.
//
// The chase camera (opening the choice) and the race controls and player horse (reporting a push, a
// jump trigger, a turn) are built elsewhere; where they act, this test makes the same one call they
// make, marked "camera:" or "controls:".
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/Prefs.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"
#include "ui/CTutorialBaseOperation.hpp"
#include "ui/ClickButton.hpp"
#include "ui/ControlSelectUI.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiTransitionOfEnd.hpp"

#include <gtest/gtest.h>

namespace {

using Step = EuCurActiveUI;

class FirstRaceTutorial : public race_test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        game::Services().levelInformation.Init();
        Level& l = game::Services().levelInformation.arrLevel[0];
        l.euSite = EuSiteType::enum_sitetype_ring;
        l.sMatchLength = 300;
        game::Services().chooseLevel.m_iLevelNum = 0;
        ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
        headless_race::LoadChosenRace();
        headless_race::UseEmptyCourse();
        Step();
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
    }
    void TearDown() override {
        ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        RaceTest::TearDown();
    }
    static GamingScenceUIMgr& Mgr() { return *GamingScenceUIMgr::instance; }
    void TapObject(eng::GameObject& root, const char* path) {
        ClickButton* b = root.transform().Find(path)->gameObject().GetComponent<ClickButton>();
        ASSERT_NE(b, nullptr) << path;
        feed->Tap(0, {b->rect.x + b->rect.width * 0.5f, b->rect.y + b->rect.height * 0.5f});
        Step(2);
    }
    CTutorialBaseOperation& Tutorial() const { return *CTutorialBaseOperation::instance; }
    std::string Remark() const { return Tutorial().oTxtRemark->GetComponent<eng::GUIText>()->text(); }
    EuRaceState State() const { return game::Race().m_euRaceState; }
    // The pointer ring shows centred on the race control at `path`.
    void ExpectRingOver(const char* path) const {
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

    std::shared_ptr<eng::ScriptedInputFeed> feed;
};

TEST_F(FirstRaceTutorial, TheChoiceAndEveryStepLeadToASavedEnd) {
    ASSERT_FALSE(game::Services().fileData.bCompleteBaseOperationOfTutorial);
    // camera: a first race waits for the steering choice.
    game::Race().m_euRaceState = EuRaceState::raceWaitControlTypeSelect;
    Mgr().ActiveControlSelectChapterUI();
    Step();
    ASSERT_TRUE(CTutorialBaseOperation::instance) << "the choice builds the tutorial object";
    eng::GameObject& choice = *Mgr().Object(EuRaceOverlay::kControlSelectChapterUI);
    TapObject(choice, "gravityIcon");
    TapObject(choice, "manualIcon"); // tilt, then buttons: buttons it is
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), -1) << "nothing saved before ok";
    TapObject(choice, "ok");
    EXPECT_FALSE(choice.activeSelf());
    EXPECT_TRUE(ControlSelectUI::bCompleteControlSelect);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), 0);
    EXPECT_EQ(State(), EuRaceState::raceBefore);

    // camera: the race controls are created once the choice is made (CTPCamera.IninGamingUI).
    Mgr().ActiveGamingUI();
    // camera: the count-down ends and the gate opens; 4.1 s after the choice the push step shows.
    headless_race::OpenGate();
    Step(60 * 4 + 10);
    ASSERT_TRUE(Tutorial().IsDealCurUI(Step::enum_cur_active_ui_push));
    EXPECT_FALSE(Tutorial().bActiveUI);
    EXPECT_EQ(State(), EuRaceState::racePause);
    EXPECT_TRUE(Mgr().Object(EuRaceOverlay::kPushChapterUI)->activeSelf());
    EXPECT_EQ(Remark(),
              CTutorialBaseOperation::KeyHint(Step::enum_cur_active_ui_push, eng::KeySource::Keyboard));
    ExpectRingOver("UigamingOp/push");
    // A gamepad press while the step is up: the text names the pad's buttons.
    feed->SetKeySource(eng::KeySource::Gamepad);
    feed->TapKey(eng::KeyCode::W);
    Step(2);
    EXPECT_EQ(Remark(),
              CTutorialBaseOperation::KeyHint(Step::enum_cur_active_ui_push, eng::KeySource::Gamepad));
    Tutorial().ActiveCurUI();  // a second show changes nothing
    Tutorial().DisableCurUI(); // controls: the push was made
    EXPECT_EQ(State(), EuRaceState::racing);
    EXPECT_FALSE(Mgr().Object(EuRaceOverlay::kPushChapterUI)->activeSelf());
    Tutorial().DisableCurUI(); // nothing on screen: nothing happens
    ASSERT_TRUE(Tutorial().IsDealCurUI(Step::enum_cur_active_ui_jump));

    for (int jump = 1; jump <= CTutorialBaseOperation::JUMP_STEPS; ++jump) {
        SCOPED_TRACE(jump);
        Tutorial().ActiveCurUI(); // player horse: a jump trigger
        EXPECT_TRUE(Tutorial().bTouchJumpTutorial);
        EXPECT_TRUE(Tutorial().oJumpFlag);
        EXPECT_EQ(State(), EuRaceState::racePause);
        Tutorial().DisableCurUI(); // player horse: the tutorial jump was made
        EXPECT_FALSE(Tutorial().bTouchJumpTutorial);
        Step(10);
    }
    ASSERT_TRUE(Tutorial().IsDealCurUI(Step::enum_cur_active_ui_rotate)) << "buttons were chosen";
    Tutorial().ActiveCurUI(); // controls: the far curve
    EXPECT_TRUE(Tutorial().bRotateTutorial);
    Step(); // the sparkle follows the ring after the frame's updates
    ExpectRingOver("UigamingOp/left");
    Tutorial().DisableCurUI(); // controls: the player turned
    ASSERT_TRUE(Tutorial().IsDealCurUI(Step::enum_cur_active_ui_game_presentation));

    // The presentation waits while the race is paused, and comes once it runs.
    game::Race().m_euRaceState = EuRaceState::racePause;
    Step(60 * 5 + 5);
    EXPECT_FALSE(Tutorial().bGamePresentation) << "postponed during a pause";
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(60 * 5 + 5);
    ASSERT_TRUE(Tutorial().bGamePresentation);
    eng::GameObject& presentation = *Mgr().Object(EuRaceOverlay::kGamePresentationChapterUI);
    TapObject(presentation, "blackBackground");
    EXPECT_FALSE(Tutorial().bGamePresentation);
    EXPECT_FALSE(presentation.activeSelf());
    EXPECT_EQ(State(), EuRaceState::racing);

    // The tutorial counts as done when the result is shown.
    for (int f = 0; f < 60 * 120 && !UiTransitionOfEnd::instance; ++f)
        Step();
    ASSERT_TRUE(headless_race::PayResult());
    EXPECT_TRUE(game::Services().fileData.bCompleteBaseOperationOfTutorial);
    EXPECT_TRUE(UiEnd::instance->bTutorialLevel);
}

} // namespace
