// A whole race in the shipped ring scene, from the gate to the result screen, with the real overlay
// loader, the real result layout and a real SQLite save: the finish opens the result overlay, a tap
// (through the button's own rectangle) shows the result, and the result pays into the store.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInputFeed.hpp"
#include "engine/store/Prefs.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"
#include "support/ScriptedActivity.hpp"
#include "ui/ClickButton.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/MenuEntryRequest.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiTransitionOfEnd.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int kLevel = 2; // the third level: not a reward level, not a prompt level
constexpr int kMaxFrames = 60 * 60 * 10;

// What the player's horse did, set on its model when it has finished.
struct Feat {
    int coins = 0;
    int jumps = 0;
    int perfect = 0;
};

class RaceResult : public race_test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        game::Services().levelInformation.Init();
        Level& l = game::Services().levelInformation.arrLevel[kLevel];
        l.euSite = EuSiteType::enum_sitetype_ring;
        l.sMatchLength = 300;
        l.sPersonCount = 2;
        l.euTaskOne = EuTaskType::enum_tasktype_collectcoins;
        l.sParamTaskOne = 10;
        l.sRewardOne = 50;
        l.euTaskTwo = EuTaskType::enum_tasktype_jumpbar;
        l.sParamTaskTwo = 3;
        l.sRewardTwo = 70;
        l.euTaskThree = EuTaskType::enum_tasktype_perfectjumpnum;
        l.sParamTaskThree = 99;
        l.sRewardThree = 30;
        game::Services().chooseLevel.m_iLevelNum = kLevel;
        ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
    }
    void TearDown() override {
        ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        RaceTest::TearDown();
    }

    CHorse& Player() const { return *game::Race().m_pInstanHorse->Horse(game::Race().m_AiCount); }

    // Races to the player's finish and leaves the result overlay waiting for its tap.
    void RaceToFinish(const Feat& feat) {
        headless_race::LoadChosenRace();
        headless_race::UseEmptyCourse();
        Step();
        eng::Input::Install(eng::SceneManager::Active());
        feed = eng::ScriptedInputFeed::Use();
        headless_race::OpenGate();
        for (int f = 0; f < kMaxFrames && !UiTransitionOfEnd::instance; ++f)
            Step();
        ASSERT_TRUE(UiTransitionOfEnd::instance) << "the player's finish opened no result overlay";
        CHorse& h = Player();
        h.m_iCoinCount = feat.coins;
        h.m_iJumpTimesSuccess = feat.jumps;
        h.m_iPerfectJumpCount = feat.perfect;
    }
    static eng::Vector2 Centre(const BaseButton& b) {
        return {b.rect.x + b.rect.width * 0.5f, b.rect.y + b.rect.height * 0.5f};
    }
    // One finger down and up at the centre of a button, through the real dispatch.
    void Tap(const BaseButton& b) {
        feed->Tap(0, Centre(b));
        Step(2);
    }
    void TapThroughTransition() {
        Step(); // the transition's first frame makes its button
        auto* touch =
            UiTransitionOfEnd::instance->FindObject(UiTransitionOfEnd::TOUCH).GetComponent<ClickButton>();
        ASSERT_NE(touch, nullptr);
        Tap(*touch);
        Step(); // the result screen starts
        ASSERT_TRUE(UiEnd::instance && UiEnd::instance->bSaved) << "the tap did not show the result";
    }

    std::shared_ptr<eng::ScriptedInputFeed> feed;
};

TEST_F(RaceResult, TwoOfThreeTasksSaveTwoStarsAndTheirCoins) {
    RaceToFinish({12, 3, 0});
    const int before = game::Services().fileData.coinCount;
    TapThroughTransition();
    const UiEnd& end = *UiEnd::instance;
    EXPECT_EQ(end.levelStarCount, 2);
    EXPECT_EQ(end.totalReward, 120);
    EXPECT_EQ(game::Services().fileData.arrLevelStar[kLevel], 2);
    EXPECT_EQ(game::Services().fileData.coinCount, before + 12 + 120);
    EXPECT_EQ(eng::Prefs::GetInt("levelNum2", -1), 2) << "the stars reached the store";
    EXPECT_EQ(game::Services().fileData.nTodayCollectCoin, 12);
    EXPECT_TRUE(game::Services().fileData.bCompleteBaseOperationOfTutorial);

    // The reveal: three tasks, their rewards, then two stars; the third reward shows without a coin.
    Step(60 * 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(end.arrTask[k]->activeSelf()) << k;
        EXPECT_TRUE(end.arrReward[k]->activeSelf()) << k;
        EXPECT_EQ(end.arrCoinFlag[k]->activeSelf(), k < 2) << k;
        EXPECT_EQ(end.arrStar[k]->activeSelf(), k < 2) << k;
    }
    EXPECT_EQ(end.textTotalReward->text(), " 120");
}

// A first win's booster is handed to the menu, and "next" then opens the level list that shows it.
TEST_F(RaceResult, AFirstWinBoosterReachesTheLevelSelection) {
    Level& l = game::Services().levelInformation.arrLevel[kLevel];
    l.euFirstWinTool = EuFirstWinTool::enum_tool_shield;
    l.sToolCount = 2;
    game::Services().fileData.SaveCompleteBaseOperationTutorial();
    RaceToFinish({12, 0, 0});
    TapThroughTransition();
    EXPECT_TRUE(MenuEntryRequest::bShowFirstWonReward);
    EXPECT_EQ(MenuEntryRequest::euFirstWinTool, EuFirstWinTool::enum_tool_shield);
    EXPECT_EQ(MenuEntryRequest::iFirstWinCount, 2);
    for (ClickButton* b : UiEnd::instance->ShownButtons())
        if (b->m_iSign == UI_Sign::END_UI_NEXT) {
            Tap(*b);
            break;
        }
    EXPECT_EQ(MenuEntryRequest::g_euActiveCurUi, enum_ui_level);
}

TEST_F(RaceResult, AWorseSecondRunKeepsTheStarsAndAddsItsCoins) {
    game::Services().fileData.SetLevelStarAndCoin(kLevel, 3, 0);
    RaceToFinish({0, 0, 0});
    const int before = game::Services().fileData.coinCount;
    TapThroughTransition();
    EXPECT_EQ(UiEnd::instance->levelStarCount, 0);
    EXPECT_EQ(game::Services().fileData.arrLevelStar[kLevel], 3);
    EXPECT_EQ(eng::Prefs::GetInt("levelNum2", -1), 3);
    EXPECT_EQ(game::Services().fileData.coinCount, before);
    EXPECT_EQ(UiEnd::instance->outcome(), UiEnd::Outcome::Lost);
}

// The advert weight of each result adds up over the races of a run (not per race): with 0.6 a race,
// the second result shows the small full-screen advert and the sum starts again.
TEST_F(RaceResult, TheAdvertWeightAddsUpOverRaces) {
    auto activity = std::make_shared<ScriptedActivity>();
    game::Services().platform.SetActivityLocator([activity] { return activity; });
    game::Services().platform.currentActivity = activity;
    game::Services().levelInformation.arrLevel[kLevel].fADTime = 0.6f;
    const int expected[] = {0, 1, 1, 2};
    for (int race = 0; race < 4; ++race) {
        SCOPED_TRACE(race);
        ASSERT_NO_FATAL_FAILURE(RaceToFinish({}));
        ASSERT_NO_FATAL_FAILURE(TapThroughTransition());
        EXPECT_EQ(activity->CountOf("internalShowFullScreenSmall"), expected[race]);
    }
}

// Every button of the result screen pressed during its reveal, the case's button first: the result
// was paid once before any of them could act, the first way out wins, and the later taps change
// nothing. (The layout keeps "quit" hidden: it only ever clicks.)
TEST_F(RaceResult, EveryButtonDuringTheRevealPaysOnceAndLeavesOnce) {
    struct Case {
        int first;
        EuShiftNextScence next;
        EuEnableUI screen;
    };
    const Case cases[] = {
        {UI_Sign::END_UI_RESTART, enum_next_scence_game_ring, enum_ui_level},
        {UI_Sign::END_UI_GO, enum_next_scence_ui, enum_ui_level},
        {UI_Sign::END_UI_NEXT, enum_next_scence_ui, enum_ui_level_info},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ResetWorld();
        SetUp();
        game::Services().fileData.SaveCompleteBaseOperationTutorial(); // "next" goes to the level info
        RaceToFinish({12, 0, 0});
        const int before = game::Services().fileData.coinCount;
        TapThroughTransition();
        // The buttons' places, taken now: the first way out ends the scene and the screen with it.
        std::vector<eng::Vector2> taps;
        for (ClickButton* b : UiEnd::instance->ShownButtons())
            if (b->m_iSign == c.first)
                taps.insert(taps.begin(), Centre(*b));
            else
                taps.push_back(Centre(*b));
        ASSERT_EQ(taps.size(), 3u);
        for (const eng::Vector2& at : taps) {
            feed->Tap(0, at); // a third of a second into a 1.5 s reveal, and on
            Step(2);
        }
        EXPECT_EQ(game::Services().fileData.coinCount, before + 12 + 50) << "paid once";
        EXPECT_EQ(game::Services().fileData.arrLevelStar[kLevel], 1);
        EXPECT_EQ(ShiftToNextScence::g_euShiftNextScence, c.next);
        // Once the menu scene has started it has taken the request over: the screen asked for opens.
        if (c.next == enum_next_scence_ui && !MenuEntryRequest::bActive) {
            const char* name = c.screen == enum_ui_level ? "LevelUI" : "LevelInfomationUI";
            Step(60 * 5);
            const eng::GameObject* shown = eng::GameObject::Find(name);
            EXPECT_TRUE(shown && shown->activeInHierarchy()) << name;
        } else {
            EXPECT_EQ(MenuEntryRequest::g_euActiveCurUi, c.screen);
        }
    }
}

} // namespace
