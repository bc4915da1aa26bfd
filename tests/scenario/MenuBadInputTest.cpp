// Input the menus must refuse or answer in one way only, played through the real dispatch on the
// shipped scenes: taps and the back key during the stable flight and during a fade, the back key on
// every screen, buying and upgrading without the coins (upgrade screen and horse selection), upgrading
// past the top level, and a level that cannot be raced (locked, in a closed chapter, resting).
#include "MenuRoadEnv.hpp"

#include "engine/gui/GUIText.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/ClickButton.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/EnterStableOfCamera.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/UpdateHorse.hpp"

#include <functional>
#include <vector>

using menu_road::MenuRoadTest;

namespace {

bool Shown(const char* name) {
    eng::GameObject* o = eng::GameObject::Find(name);
    return o && o->activeInHierarchy();
}

// How to reach a screen from a fresh start, and where the back key leads from it.
struct BackRow {
    const char* screen;
    std::vector<std::pair<const char*, const char*>> taps; // from the main menu (or the first page)
    bool fromMainMenu;
    const char* backTo;
};

} // namespace

TEST_F(MenuRoadTest, TheBackKeyOnEveryScreenGoesOneStepBack) {
    const BackRow rows[] = {
        {"FirstPageUI", {}, false, "ExitUI"},
        {"CenterUI", {{"FirstPageUI", "oDlayShowUIParent/gameset"}}, false, "FirstPageUI"},
        {"CreditsUI",
         {{"FirstPageUI", "oDlayShowUIParent/gameset"}, {"CenterUI", "objCurOpUiParnet/credit"}},
         false,
         "CenterUI"},
        {"MainUI", {}, true, "FirstPageUI"},
        {"LevelUI", {{"MainUI", "objMainUi/objUiOp/singleplayer"}}, true, "MainUI"},
        {"LevelInfomationUI",
         {{"MainUI", "objMainUi/objUiOp/singleplayer"}, {"LevelUI", "transLevelNumParent/levelnum0"}},
         true,
         "LevelUI"},
        {"HorseSelectUI",
         {{"MainUI", "objMainUi/objUiOp/singleplayer"},
          {"LevelUI", "transLevelNumParent/levelnum0"},
          {"LevelInfomationUI", "objLevelInfoOp/next"}},
         true,
         "LevelInfomationUI"},
        {"UpdateHorseUI", {{"MainUI", "objMainUi/objUiOp/myhorse"}}, true, "MainUI"},
    };
    for (const BackRow& row : rows) {
        SCOPED_TRACE(row.screen);
        TearDown();
        SetUp();
        if (row.fromMainMenu) {
            ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        } else {
            ASSERT_NO_FATAL_FAILURE(StartGame());
            MenuDriver::Idle(0.5f);
        }
        for (const auto& [screen, button] : row.taps) {
            ASSERT_NO_FATAL_FAILURE(Tap(screen, button));
            MenuDriver::Idle(1.2f);
        }
        ASSERT_TRUE(Shown(row.screen));
        driver->Back();
        ASSERT_TRUE(MenuDriver::WaitFor(row.backTo, 3.0f)) << "back did not lead to " << row.backTo;
        MenuDriver::Idle(1.2f);
        EXPECT_TRUE(Shown(row.backTo));
        if (std::string(row.screen) != "FirstPageUI") {
            EXPECT_FALSE(Shown(row.screen)) << "the screen left is gone";
        }
        EXPECT_EQ(MenuDriver::Scene(), menu_scene::kSceneName);
    }
}

TEST_F(MenuRoadTest, TheExitPromptsNoAndTheBackKeyBothReturnToAWorkingFirstPage) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    MenuDriver::Idle(0.5f);
    for (bool useBackKey : {false, true}) {
        SCOPED_TRACE(useBackKey ? "back key" : "no");
        driver->Back();
        ASSERT_NO_FATAL_FAILURE(Opens("ExitUI"));
        if (useBackKey) {
            driver->Back();
        } else {
            ASSERT_NO_FATAL_FAILURE(Tap("ExitUI", "buttonParent/no"));
        }
        MenuDriver::Step(2);
        EXPECT_FALSE(Shown("ExitUI"));
        EXPECT_FALSE(eng::SceneManager::QuitRequested());
    }
    // The first page answers again.
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/gameset"));
    ASSERT_NO_FATAL_FAILURE(Opens("CenterUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("CenterUI", "objCurOpUiParnet/cancel"));
    driver->Back();
    ASSERT_NO_FATAL_FAILURE(Opens("ExitUI"));
    ASSERT_NO_FATAL_FAILURE(Tap("ExitUI", "buttonParent/yes"));
    EXPECT_TRUE(eng::SceneManager::QuitRequested()) << "yes ends the game";
}

TEST_F(MenuRoadTest, ATapDuringTheFlightOnlySkipsItAndATapDuringAFadeIsDropped) {
    ReturningPlayer();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ClickButton* start = MenuDriver::FindButton("FirstPageUI", "oDlayShowUIParent/start", nullptr);
    ASSERT_NE(start, nullptr);
    const eng::Rect where = start->rect;
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/start"));
    ASSERT_NO_FATAL_FAILURE(Opens("JumpLookAtStable"));
    ASSERT_TRUE(EnterStableOfCamera::instance && EnterStableOfCamera::instance->Flying());
    // Where the start button was: the skip overlay takes it, and nothing else happens.
    driver->TapAt(where.x + where.width * 0.5f, where.y + where.height * 0.5f);
    ASSERT_NO_FATAL_FAILURE(Opens("MainUI"));
    EXPECT_FALSE(Shown("FirstPageUI"));
    EXPECT_EQ(MenuDriver::Scene(), menu_scene::kSceneName);
    MenuDriver::Idle(1.2f);

    // A second tap during the fade of the first goes nowhere.
    ClickButton* myhorse = MenuDriver::FindButton("MainUI", "objMainUi/objUiOp/myhorse", nullptr);
    ASSERT_NE(myhorse, nullptr);
    const eng::Rect other = myhorse->rect;
    ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/singleplayer"));
    MenuDriver::Idle(0.2f);
    driver->TapAt(other.x + other.width * 0.5f, other.y + other.height * 0.5f);
    ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
    MenuDriver::Idle(1.5f);
    EXPECT_FALSE(Shown("UpdateHorseUI"));
    EXPECT_TRUE(Shown("LevelUI"));
}

TEST_F(MenuRoadTest, PurchasesThatCannotBeMadeChangeNothing) {
    struct Row {
        const char* what;
        int coins;
        int maxLevel;
        int reinLevel;   // every equipment piece of the first horse
        int stallsRight; // arrows pressed on the upgrade screen
        const char* button;
        bool opensCoinShop;
        const char* remark; // text shown in the message line ("" none)
    };
    const Row rows[] = {
        {"upgrade one coin short", 79, 1, 0, 0, "objOperateUiParent/pay", true, ""},
        {"upgrade past the top level", 100000, 1, 5, 0, "objOperateUiParent/pay", false, ""},
        {"buy a horse with too few coins", 1799, 7, 0, 1, "objOperateUiParent/payHorse", true, ""},
        {"buy a horse before its level", 100000, 1, 0, 1, "objOperateUiParent/payHorse", false,
         "You need to complete the level 7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        CFileData& file = services->get().fileData;
        file.EnsureLoaded();
        file.SetCoinCount(row.coins);
        file.maxLevelNum = row.maxLevel;
        for (int e = 0; e < EQUIP_COUNT; ++e) { // every piece at the same level
            file.arrEuipLevelHorse[0][static_cast<size_t>(e)] = row.reinLevel;
            file.SetEquipLevelOfHorse(0, static_cast<EQUIP_NAME>(e));
        }
        const int coinsBefore = file.coinCount;
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/myhorse"));
        ASSERT_NO_FATAL_FAILURE(Opens("UpdateHorseUI"));
        MenuDriver::Idle(1.2f);
        for (int i = 0; i < row.stallsRight; ++i) {
            ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", "objOperateUiParent/right"));
            MenuDriver::Idle(1.2f);
        }
        ASSERT_NO_FATAL_FAILURE(Tap("UpdateHorseUI", row.button));
        EXPECT_EQ(file.coinCount, coinsBefore);
        for (int e = 0; e < EQUIP_COUNT; ++e)
            EXPECT_EQ(file.arrEuipLevelHorse[0][static_cast<size_t>(e)], row.reinLevel);
        EXPECT_EQ(file.horseCount, 1);
        EXPECT_FALSE(file.arrbHorseUnlock[1]);
        // Short of coins the coin shop opens, remembering to come back here; otherwise this screen stays.
        EXPECT_EQ(DynamicLoadUI::euShopPriviourUI == enum_ui_update_horse, row.opensCoinShop);
        if (row.opensCoinShop) MenuDriver::Idle(1.2f); // through the fade
        EXPECT_EQ(Shown("ShopWithDollarUI"), row.opensCoinShop);
        if (!row.opensCoinShop && UpdateHorse::instance) {
            EXPECT_EQ(UpdateHorse::instance->Equipment().Remark(), row.remark);
        }
        if (row.reinLevel == 5 && UpdateHorse::instance) {
            EXPECT_EQ(UpdateHorse::instance->Equipment().PayText(), "max up");
        }
    }
}

TEST_F(MenuRoadTest, ALevelThatCannotBeRacedTakesThePressAndNothingElse) {
    struct Row {
        const char* what;
        int maxLevel;
        int pagesRight;
        int slot;
        bool resting; // the chapter's reward level was won a moment ago
        bool remark;  // the "resting" remark flashes
    };
    const Row rows[] = {
        {"a locked level", 1, 0, 1, false, false},
        {"a level of a chapter still closed", 7, 1, 0, false, false},
        {"the reward level while it rests", 7, 0, 5, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        CFileData& file = services->get().fileData;
        file.EnsureLoaded();
        file.maxLevelNum = row.maxLevel;
        if (row.resting) file.SaveEndRewardLevel(0);
        const int coins = file.coinCount;
        ChooseLevel::bLocator = true; // open at the first chapter, whatever the progress
        ChooseLevel::iCurPage = 0;
        services->get().levelInformation.EnsureLoaded();
        ASSERT_GT(services->get().levelInformation.arrLevel[6].sUnlockStarCount, file.starCount)
            << "the second chapter is closed by stars";
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/singleplayer"));
        ASSERT_NO_FATAL_FAILURE(Opens("LevelUI"));
        MenuDriver::Idle(1.2f);
        for (int i = 0; i < row.pagesRight; ++i) {
            ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", "UiLevelSelectOp/nextpage"));
            MenuDriver::Idle(0.6f);
        }
        const int before = services->get().chooseLevel.m_iLevelNum;
        const std::string area = "transLevelNumParent/levelnum" + std::to_string(row.slot);
        ASSERT_NO_FATAL_FAILURE(Tap("LevelUI", area.c_str()));
        MenuDriver::Step(2);
        eng::Transform* remark =
            eng::GameObject::Find("LevelUI")->transform().Find("UiLevelSelectShow/oTextRemark");
        ASSERT_NE(remark, nullptr);
        EXPECT_EQ(remark->position().x < 1.0f, row.remark) << "the remark is on the screen";
        MenuDriver::Idle(1.5f);
        EXPECT_GT(remark->position().x, 1.0f) << "and gone again after a second";
        EXPECT_TRUE(Shown("LevelUI"));
        EXPECT_FALSE(Shown("LevelInfomationUI"));
        if (!row.resting) {
            EXPECT_EQ(services->get().chooseLevel.m_iLevelNum, before) << "never the chosen one";
        }
        EXPECT_EQ(file.coinCount, coins);
        EXPECT_EQ(file.maxLevelNum, row.maxLevel);
    }
}

// The back key where no screen may take it: during the stable flight (the flight goes on into the
// main menu, no exit prompt) and during a fade (the switch under way ends where it was going).
TEST_F(MenuRoadTest, TheBackKeyDuringTheFlightOrAFadeChangesNothing) {
    ReturningPlayer();
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(Tap("FirstPageUI", "oDlayShowUIParent/start"));
    ASSERT_NO_FATAL_FAILURE(Opens("JumpLookAtStable"));
    driver->Back();
    driver->Back();
    EXPECT_FALSE(Shown("ExitUI"));
    ASSERT_NO_FATAL_FAILURE(Opens("MainUI", 20.0f));
    EXPECT_FALSE(Shown("FirstPageUI"));
    EXPECT_FALSE(Shown("ExitUI"));
    MenuDriver::Idle(1.2f);

    ASSERT_NO_FATAL_FAILURE(Tap("MainUI", "objMainUi/objUiOp/singleplayer"));
    for (int i = 0; i < 4; ++i) { // through the whole fade
        MenuDriver::Idle(0.2f);
        driver->Back();
    }
    MenuDriver::Idle(1.5f);
    EXPECT_TRUE(Shown("LevelUI"));
    EXPECT_FALSE(Shown("MainUI")) << "the back key under the fade never reached the level selection";
}

// The horse selection's upgrade: short of coins the coin shop opens (remembering the way back), at the
// top level it says so; neither changes the coins or the level.
TEST_F(MenuRoadTest, TheHorseSelectionsUpgradeRefusesWhatCannotBeBought) {
    struct Row {
        const char* what;
        int coins;
        int level;
        bool opensCoinShop;
        const char* remark;
    };
    const Row rows[] = {
        {"one coin short", 79, 0, true, ""},
        {"past the top level", 100000, 5, false, "Max level"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        CFileData& file = services->get().fileData;
        file.EnsureLoaded();
        file.SetCoinCount(row.coins - file.coinCount);
        for (int e = 0; e < EQUIP_COUNT; ++e) {
            file.arrEuipLevelHorse[0][static_cast<size_t>(e)] = row.level;
            file.SetEquipLevelOfHorse(0, static_cast<EQUIP_NAME>(e));
        }
        ASSERT_NO_FATAL_FAILURE(ToMainMenu());
        for (const auto& [screen, button] : {std::pair{"MainUI", "objMainUi/objUiOp/singleplayer"},
                                             std::pair{"LevelUI", "transLevelNumParent/levelnum0"},
                                             std::pair{"LevelInfomationUI", "objLevelInfoOp/next"}}) {
            ASSERT_NO_FATAL_FAILURE(Tap(screen, button));
            MenuDriver::Idle(1.2f);
        }
        ASSERT_TRUE(Shown("HorseSelectUI"));
        ASSERT_NO_FATAL_FAILURE(Tap("HorseSelectUI", "objOperateUiParent/pay"));
        EXPECT_EQ(file.coinCount, row.coins);
        for (int e = 0; e < EQUIP_COUNT; ++e)
            EXPECT_EQ(file.arrEuipLevelHorse[0][static_cast<size_t>(e)], row.level);
        EXPECT_EQ(DynamicLoadUI::euShopPriviourUI == enum_ui_horse_select, row.opensCoinShop);
        if (row.opensCoinShop) MenuDriver::Idle(1.2f);
        EXPECT_EQ(Shown("ShopWithDollarUI"), row.opensCoinShop);
        if (!row.opensCoinShop) {
            auto* text = eng::GameObject::Find("HorseSelectUI")
                             ->transform()
                             .Find("objDisplay/textRemark")
                             ->gameObject()
                             .GetComponent<eng::GUIText>();
            EXPECT_EQ(text->text(), row.remark);
            MenuDriver::Idle(1.2f);
            EXPECT_EQ(text->text(), "") << "the message goes after a second";
        }
    }
}
