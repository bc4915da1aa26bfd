// Pausing a race in the shipped ring scene with the real overlay loader and pause layout: the back key
// (Escape, a gamepad's Start) and a lost window focus pause it, a paused race does not move, resume
// goes on from where it stood, restart and quit leave once, and a pause asked for at the wrong time
// changes nothing.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/store/Prefs.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "race/GameLogic.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/MenuEntryRequest.hpp"
#include "ui/RacePause.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiPause.hpp"
#include "ui/UiTransitionOfEnd.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kLevel = 2;

class RacePause : public race_test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        game::Services().levelInformation.Init();
        Level& l = game::Services().levelInformation.arrLevel[kLevel];
        l.euSite = EuSiteType::enum_sitetype_ring;
        l.sMatchLength = 300;
        l.sPersonCount = 3;
        game::Services().chooseLevel.m_iLevelNum = kLevel;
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
    EuRaceState State() const { return game::Race().m_euRaceState; }
    // Every horse's place on the track and run length.
    std::vector<float> Positions() const {
        std::vector<float> out;
        const CHorseLineUp& lineUp = *game::Race().m_pInstanHorse;
        for (int id = 0; id < lineUp.Count(); ++id) {
            const eng::Transform* t = lineUp.HorsePos(id);
            if (!t) continue;
            const eng::Vector3 p = t->position();
            out.insert(out.end(), {p.x, p.z, static_cast<float>(lineUp.Horse(id)->m_fTotalRunLength)});
        }
        return out;
    }
    void Racing(int frames) {
        headless_race::OpenGate();
        Step(frames);
        ASSERT_EQ(State(), EuRaceState::racing);
    }
    void Escape() {
        feed->TapKey(eng::KeyCode::Escape);
        Step(2);
    }
    ClickButton& Button(int sign) const {
        for (ClickButton* b : UiPause::instance->ShownButtons())
            if (b->m_iSign == sign) return *b;
        ADD_FAILURE() << "no shown pause button " << sign;
        return *UiPause::instance->ShownButtons().front();
    }
    static eng::Vector2 Centre(const BaseButton& b) {
        return {b.rect.x + b.rect.width * 0.5f, b.rect.y + b.rect.height * 0.5f};
    }
    void Tap(int sign) {
        feed->Tap(0, Centre(Button(sign)));
        Step(2);
    }

    std::shared_ptr<eng::ScriptedInputFeed> feed;
};

TEST_F(RacePause, APausedRaceStandsStillAndResumesWhereItStood) {
    Racing(120);
    Escape();
    ASSERT_EQ(State(), EuRaceState::racePause);
    ASSERT_TRUE(UiPause::instance && UiPause::instance->gameObject().activeInHierarchy());
    const std::vector<float> at = Positions();
    const int seconds = game::Race().m_pInstanHorse->Horse(game::Race().m_AiCount)->GetSecondData();
    Step(300);
    EXPECT_EQ(Positions(), at) << "nothing moved in five paused seconds";
    Tap(UI_Sign::PAUSE_UI_RESUME);
    EXPECT_EQ(State(), EuRaceState::racing);
    EXPECT_FALSE(UiPause::instance->gameObject().activeInHierarchy());
    Step(2);
    const std::vector<float> after = Positions();
    EXPECT_NE(after, at) << "the race goes on";
    // Where each horse stands (x, z) goes on from the pause; a computer horse's run length may be
    // counted for the first time just now (its counting starts 3 s into the race, which passed while
    // paused), so it only must not go back.
    for (size_t i = 0; i < at.size(); i += 3) {
        EXPECT_NEAR(after[i], at[i], 2.0f) << "horse " << i / 3 << " went on from where it stood";
        EXPECT_NEAR(after[i + 1], at[i + 1], 2.0f) << "horse " << i / 3 << " went on from where it stood";
        EXPECT_GE(after[i + 2], at[i + 2]) << "horse " << i / 3;
    }
    EXPECT_LE(game::Race().m_pInstanHorse->Horse(game::Race().m_AiCount)->GetSecondData(), seconds + 1)
        << "the paused seconds are not on the race clock";
}

TEST_F(RacePause, TheBackKeyResumesAndALostFocusPausesAgain) {
    Racing(60);
    Escape();
    ASSERT_EQ(State(), EuRaceState::racePause);
    Escape();
    EXPECT_EQ(State(), EuRaceState::racing);
    eng::SceneManager::Active().SendApplicationFocus(false);
    EXPECT_EQ(State(), EuRaceState::racePause);
    // The bridge's regained-focus call lands on the same pause.
    EXPECT_FALSE(race_pause::OnDealPause()) << "already paused";
}

// A pause at the wrong time, and restart and quit pressed over and over.
TEST_F(RacePause, PausesAtTheWrongTimeAndRepeatedWaysOutChangeNothing) {
    // During the count-down: the race has not started.
    Escape();
    EXPECT_EQ(State(), EuRaceState::raceBefore);
    EXPECT_FALSE(race_pause::OnDealPause());
    // After the finish: the result overlay is up and the race is over.
    Racing(10);
    for (int f = 0; f < 60 * 120 && !UiTransitionOfEnd::instance; ++f)
        Step();
    ASSERT_TRUE(UiTransitionOfEnd::instance);
    game::Race().m_euRaceState = EuRaceState::raceEnd;
    Escape();
    EXPECT_EQ(State(), EuRaceState::raceEnd);
    EXPECT_FALSE(UiPause::instance && UiPause::instance->gameObject().activeInHierarchy());
}

TEST_F(RacePause, RestartPressedManyTimesLeavesOnceForAFreshRace) {
    Racing(120);
    Escape();
    // What this race's screens have come to: the pause screen took its refresh, and a tutorial and a
    // steering choice had gone on.
    Step();
    ASSERT_FALSE(game::Race().bShowText);
    game::Race().bCompleteControlSelect = true;
    game::Race().iJumpTutorialCount = 2;
    const int coins = game::Services().fileData.coinCount;
    const eng::Vector2 restart = Centre(Button(UI_Sign::PAUSE_UI_RESTART));
    const eng::Vector2 quit = Centre(Button(UI_Sign::PAUSE_UI_QUIT));
    for (int i = 0; i < 5; ++i) {
        feed->Tap(0, i == 2 ? quit : restart);
        Step(2);
    }
    EXPECT_EQ(ShiftToNextScence::g_euShiftNextScence, enum_next_scence_game_ring) << "the first way out won";
    EXPECT_EQ(game::Services().fileData.coinCount, coins) << "leaving pays nothing";
    EXPECT_EQ(game::Services().fileData.arrLevelStar[kLevel], 0);
    // The loading scene loads the race again.
    for (int f = 0; f < 10 && !(game::CurrentRace() && game::Race().m_pInstanHorse); ++f)
        Step();
    ASSERT_TRUE(game::CurrentRace() && game::Race().m_pInstanHorse);
    EXPECT_EQ(State(), EuRaceState::raceBefore) << "a fresh race waits behind the gate";
    EXPECT_TRUE(game::Race().bShowText);
    EXPECT_FALSE(game::Race().bCompleteControlSelect);
    EXPECT_EQ(game::Race().iJumpTutorialCount, 0);
    const CHorseLineUp& lineUp = *game::Race().m_pInstanHorse;
    ASSERT_GT(lineUp.Count(), 1);
    for (int id = 0; id < lineUp.Count(); ++id)
        if (const CHorse* h = lineUp.Horse(id)) {
            EXPECT_LE(h->m_fTotalRunLength, 0) << id;
        }
}

TEST_F(RacePause, QuitMidJumpAsksForTheLevelListAndSavesNothing) {
    Racing(60);
    // In the air over a bar: quitting now must pay and save nothing.
    CHorse& player = *game::Race().m_pInstanHorse->Horse(game::Race().m_AiCount);
    player.m_bJump = true;
    player.m_iCoinCount = 7;
    const int coins = game::Services().fileData.coinCount;
    Escape();
    Tap(UI_Sign::PAUSE_UI_QUIT);
    EXPECT_EQ(ShiftToNextScence::g_euShiftNextScence, enum_next_scence_ui);
    EXPECT_EQ(MenuEntryRequest::g_euActiveCurUi, enum_ui_level);
    EXPECT_TRUE(MenuEntryRequest::bResetDataOfCameraAndDoor);
    EXPECT_EQ(game::Services().fileData.coinCount, coins);
    EXPECT_EQ(game::Services().fileData.arrLevelStar[kLevel], 0);
    EXPECT_FALSE(game::Services().fileData.bCompleteBaseOperationOfTutorial) << "met again next race";
    Step(3);
    EXPECT_EQ(game::Services().fileData.coinCount, coins);
}

// The steering choice and the slider: half way along saves 0.5, a drag past either end saves 0 or 1.
TEST_F(RacePause, SteeringChoiceAndSensitivityAreSaved) {
    Racing(60);
    Escape();
    Tap(UI_Sign::PAUSE_UI_MANUAL);
    EXPECT_FALSE(game::Services().fileData.bGravity);
    EXPECT_EQ(eng::Prefs::GetInt(CFileData::ISGRAVITY, -1), 0);
    Tap(UI_Sign::PAUSE_UI_GRAVITY);
    EXPECT_TRUE(game::Services().fileData.bGravity);
    const UiPause& pause = *UiPause::instance;
    const BaseButton& slider = Button(UI_Sign::PAUSE_UI_SENSITIVE);
    const float y = Centre(slider).y;
    struct Case {
        float x;
        float saved;
    };
    const Case cases[] = {
        {pause.fBackgroundLeft + 0.5f * pause.fBackgroundWidth, 0.5f},
        {pause.fBackgroundLeft + 1.0f, 1.0f / pause.fBackgroundWidth},
        {pause.fBackgroundLeft + pause.fBackgroundWidth - 1.0f, 1.0f - 1.0f / pause.fBackgroundWidth}};
    for (const Case& c : cases) {
        feed->Tap(0, {c.x, y});
        Step(2);
        EXPECT_NEAR(game::Services().fileData.sens_width, c.saved, 1e-3f) << c.x;
    }
    // The slider follows the first finger: one resting left of the screen's slider while a second
    // presses it must not pull the bar below nothing (nor save a negative sensitivity).
    feed->TouchBegin(0, {pause.fBackgroundLeft - 200.0f, y});
    Step();
    feed->TouchBegin(1, {pause.fBackgroundLeft + 10.0f, y});
    Step();
    EXPECT_EQ(pause.fBarWidth, 0.0f) << "the bar never grows backwards";
    feed->TouchEnd(0);
    feed->TouchEnd(1);
    Step();
    EXPECT_GE(game::Services().fileData.sens_width, 0.0f);
}

} // namespace
