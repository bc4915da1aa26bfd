// The menu road played by taps at the buttons' own rectangles, on the shipped scenes and layouts:
// a first start on an empty store through the settings into the first race and back to the level
// selection, then the way level -> information -> horse -> race -> level again; and a returning
// player's upgrade. The store is read back afterwards as the next start of the game would.
#include "MenuRoadEnv.hpp"

#include "engine/gui/GUIText.hpp"
#include "scenes/HeadlessRace.hpp"
#include "ui/ClickButton.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiTransitionOfEnd.hpp"

using menu_road::MenuRoadTest;

namespace {
constexpr float kRaceWithin = 900.0f; // seconds of simulated time a race may take to come back

// The race is ridden by the autoplay bot on the player's control record; at the finish the result is
// tapped through as a player does: the "tap to continue" overlay, then "levels" back to the menus.
void RideAndLeaveTheResult(MenuDriver& driver) {
    headless_race::UseAutoplay();
    ASSERT_TRUE(MenuDriver::WaitFor("EndUI", kRaceWithin)) << "the race never reached its result";
    MenuDriver::Step(2);
    ASSERT_TRUE(UiTransitionOfEnd::instance);
    const ClickButton* touch =
        UiTransitionOfEnd::instance->FindObject(UiTransitionOfEnd::TOUCH).GetComponent<ClickButton>();
    ASSERT_NE(touch, nullptr);
    driver.TapAt(touch->rect.x + touch->rect.width * 0.5f, touch->rect.y + touch->rect.height * 0.5f);
    MenuDriver::Idle(4.0f); // the result reveals itself, then its buttons answer
    ASSERT_TRUE(UiEnd::instance && UiEnd::instance->bSaved) << "the result was not shown";
    for (ClickButton* b : UiEnd::instance->ShownButtons())
        if (b->m_iSign == UI_Sign::END_UI_GO) { // "levels"
            driver.TapAt(b->rect.x + b->rect.width * 0.5f, b->rect.y + b->rect.height * 0.5f);
            return;
        }
    FAIL() << "the result shows no levels button";
}
} // namespace

TEST_F(MenuRoadTest, FirstStartThroughTheSettingsARaceAndBackToTheLevelSelection) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    GameServices& g = services->get();

    // Settings take effect at once and are stored on close.
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/gameset"));
    ASSERT_NO_FATAL_FAILURE(Opens("CenterUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/sound"));
    EXPECT_FALSE(g.fileData.bSound);
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/manual"));
    EXPECT_FALSE(g.fileData.bGravity);
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/cancel"));
    ASSERT_NO_FATAL_FAILURE(Opens("FirstPageUI"));

    // The basic tutorial is not done: start goes straight into the first ring race.
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/start"));
    ASSERT_TRUE(MenuDriver::WaitForScene("GameScence", 5.0f));
    EXPECT_EQ(g.chooseLevel.m_iLevelNum, 0);
    ASSERT_NO_FATAL_FAILURE(RideAndLeaveTheResult(*driver));
    ASSERT_TRUE(MenuDriver::WaitForScene(menu_scene::kSceneName, 10.0f)) << "the race never came back";
    ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
    // A first win's booster waits in its dialog over the level selection until it is claimed.
    if (MenuDriver::WaitFor("FirstWonRewardUI", 3.0f)) {
        ASSERT_NO_FATAL_FAILURE(Tap("FirstWonRewardUI", "objClaimReward"));
        MenuDriver::Idle(1.0f);
    }

    // Level 1 -> its information -> the horse selection -> a race, and back to the level selection.
    ASSERT_NO_FATAL_FAILURE(FirstLevelRaceFromLevelSelection());
    ASSERT_NO_FATAL_FAILURE(RideAndLeaveTheResult(*driver));
    ASSERT_TRUE(MenuDriver::WaitForScene(menu_scene::kSceneName, 10.0f));
    ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
    EXPECT_EQ(g.chooseLevel.m_iLevelNum, 0) << "the chosen level is kept";
    EXPECT_EQ(g.chooseLevel.m_iPlayerHorseId, 0) << "the only horse owned raced";

    services->Restart();
    CFileData& next = services->get().fileData;
    next.EnsureLoaded();
    EXPECT_FALSE(next.bSound);
    EXPECT_FALSE(next.bGravity);
    EXPECT_EQ(next.iLastSelectHorseIndex, 0);
}

TEST_F(MenuRoadTest, AReturningPlayerUpgradesThenRacesTheHorseInFront) {
    services->get().fileData.EnsureLoaded();
    services->get().fileData.SetCoinCount(1000);
    ASSERT_NO_FATAL_FAILURE(ToMainMenu());
    GameServices& g = services->get();

    ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/myhorse"));
    ASSERT_NO_FATAL_FAILURE(Opens("UpdateHorseUI"));
    MenuDriver::Idle(1.0f);
    const int price = ShiftHorseOp::GetInstance().GetEquipUpdatePay(EQUIP_NAME::enum_equip_rein);
    ASSERT_GT(price, 0);
    ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/pay"));
    EXPECT_EQ(g.gameData.GetEquipLevelOfHorse(0, EQUIP_NAME::enum_equip_rein), 1);
    EXPECT_EQ(g.fileData.coinCount, 1000 - price);
    EXPECT_EQ(g.fileData.nTodayUpdateEquipTimes, 1);

    ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/back"));
    ASSERT_NO_FATAL_FAILURE(Opens("MainUI"));
    MenuDriver::Idle(1.2f);
    ASSERT_NO_FATAL_FAILURE(FirstLevelRaceFromMainMenu());

    services->Restart();
    CFileData& next = services->get().fileData;
    next.EnsureLoaded();
    EXPECT_EQ(next.coinCount, 1000 - price);
    EXPECT_EQ(next.arrEuipLevelHorse[0][static_cast<size_t>(EQUIP_NAME::enum_equip_rein)], 1);
    EXPECT_EQ(next.iLastSelectHorseIndex, 0);
}
