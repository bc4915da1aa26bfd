/*
 * Checks how race results, purchases, settings and user names change fileData, and what of this
 * reaches the Prefs store, the activity and the screens. Most tests call one fileData method and
 * then compare the field in memory with the stored key. To test loading, they write keys or call a
 * save method and then call Restart, which starts fresh services on the same store.
 * SetLevelStarAndCoin is the centre: from one result it pays coins, raises the star totals, grants
 * the first-win booster and may open the next level. The fixture's standard table makes level k
 * need k stars, which is where the unlock numbers come from.
 */
#include "ProgressTestEnv.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

namespace {

// Records what the saved state asks of the screens.
struct RecordingHooks : IProgressUiHooks {
    // Calls are kept in order with their arguments, so a test can check both how often a reward
    // was shown and which one it was.
    std::vector<std::pair<EuFirstWinTool, int>> firstWins;
    int offerEnded = 0;
    void ShowFirstWonReward(EuFirstWinTool tool, int count) override { firstWins.emplace_back(tool, count); }
    void OnOfferTimeEnded() override { ++offerEnded; }
};

} // namespace

// Starts each test with loaded progress and recording screen hooks. The fixture holds the hooks by
// shared pointer so that a test can read what was recorded.
class RaceResultTest : public ProgressTest {
protected:
    // The base SetUp must come first, because it creates the services and the asset files that
    // Load needs and that own the uiHooks slot.
    void SetUp() override {
        ProgressTest::SetUp();
        Load();
        hooks = std::make_shared<RecordingHooks>();
        game::Services().fileData.uiHooks.Fill(hooks);
    }
    std::shared_ptr<RecordingHooks> hooks;
};

TEST_F(RaceResultTest, ResultsTable) {
    struct Case {
        const char* what;
        int before; // stars already held on level 3
        int star;
        int coin;
        int coins, stars, completed, gained, levelStars;
    };
    // A result counts only with 0 to 3 stars and no negative coins; otherwise even the coins are
    // dropped. Coins are paid for any valid result, and the completed counter rises for any win,
    // also a worse one. Stars are credited only for the improvement: going from 1 to 3 gains 2,
    // while 2 stars after 3 gain 0 and leave the level at 3.
    const Case cases[] = {
        {"worse result: coins and the completed counter", 3, 2, 40, 40, 3, 1, 0, 3},
        {"no star: coins only", 0, 0, 40, 40, 0, 0, 0, 0},
        {"four stars: nothing at all", 0, 4, 40, 0, 0, 0, 0, 0},
        {"negative coins: nothing at all", 0, 2, -1, 0, 0, 0, 0, 0},
        {"negative stars: nothing at all", 0, -1, 40, 0, 0, 0, 0, 0},
        {"improvement 1 -> 3", 1, 3, 0, 0, 3, 1, 2, 3},
        {"first win", 0, 1, 75, 75, 1, 1, 1, 1},
        {"equal result", 2, 2, 10, 10, 2, 1, 0, 2},
    };
    for (const auto& c : cases) {
        // The store is emptied and reseeded before Restart, so each case loads just its own stars
        // and starts its daily counters at 0.
        eng::Prefs::DeleteAll();
        eng::Prefs::SetInt("levelNum3", c.before);
        eng::Prefs::SetInt("starCount", c.before);
        Restart();
        // The pairs below compare memory with the store, since a value updated in only one of them
        // would be lost or come back wrong at the next start.
        game::Services().fileData.SetLevelStarAndCoin(3, c.star, c.coin);
        EXPECT_EQ(game::Services().fileData.coinCount, c.coins) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("coinCount", 0), c.coins) << c.what;
        EXPECT_EQ(game::Services().fileData.starCount, c.stars) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("starCount"), c.stars) << c.what;
        EXPECT_EQ(game::Services().fileData.nTodayCompleteLevel, c.completed) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("todayCompleteLevel"), c.completed) << c.what;
        EXPECT_EQ(game::Services().fileData.nTodayGainStar, c.gained) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("todayGainStar"), c.gained) << c.what;
        EXPECT_EQ(game::Services().fileData.arrLevelStar[3], c.levelStars) << c.what;
        EXPECT_EQ(eng::Prefs::GetInt("levelNum3"), c.levelStars) << c.what;
    }
}

TEST_F(RaceResultTest, FirstWinBoosterIsGrantedOnce) {
    game::Services().fileData.SetLevelStarAndCoin(1, 1, 0); // level 1 gives 2 shields on its first win
    ASSERT_EQ(hooks->firstWins.size(), 1u);
    EXPECT_EQ(hooks->firstWins[0], std::make_pair(EuFirstWinTool::enum_tool_shield, 2));
    EXPECT_TRUE(game::Services().fileData.arrFirstWonReward[1]);
    EXPECT_EQ(eng::Prefs::GetInt("firstWonReward1"), 1);
    // The boosters are saved with the flag: a game quit before the dialog's claim keeps them.
    EXPECT_EQ(game::Services().fileData.iToolShieldCount, 2);
    EXPECT_EQ(eng::Prefs::GetInt("toolShieldCount"), 2);
    game::Services().fileData.SetLevelStarAndCoin(1, 3, 0);
    EXPECT_EQ(hooks->firstWins.size(), 1u);
    EXPECT_EQ(game::Services().fileData.iToolShieldCount, 2) << "a better result pays no second reward";

    // A level without a first-win booster is still marked, and never shows one.
    game::Services().fileData.SetLevelStarAndCoin(0, 1, 0);
    EXPECT_EQ(hooks->firstWins.size(), 1u);
    EXPECT_EQ(eng::Prefs::GetInt("firstWonReward0"), 1);

    // A booster kind outside the three adds nothing.
    game::Services().fileData.SaveFirstWonReward(-1, 2);
    game::Services().fileData.SaveFirstWonReward(3, 2);
    EXPECT_EQ(game::Services().fileData.iToolShieldCount + game::Services().fileData.iToolAddSpeedCount +
                  game::Services().fileData.iToolAutoJumpCount,
              2);
}

TEST_F(RaceResultTest, AnalyticsOfAnImprovedResult) {
    // Restart with the activity is needed because the fixture's first start runs without one and
    // would record no events.
    Restart(true);
    game::Services().fileData.SetLevelStarAndCoin(0, 2, 0);
    const auto won = activity->CallsOf("flurryEvent_TodayLevelWonWithStarCount");
    ASSERT_EQ(won.size(), 1u);
    // Each event is expected once for this result. The total of 2 stars already includes the new
    // ones, so the totals are updated before they are reported.
    EXPECT_EQ(won[0].args, (ActivityArgs{1, 2}));
    ASSERT_EQ(activity->CountOf("flurryEvent_TotalStar"), 1);
    EXPECT_EQ(activity->CallsOf("flurryEvent_TotalStar")[0].args, ActivityArgs{2});
    // Level 1 needs 1 star and level 0 is won: it opens.
    ASSERT_EQ(activity->CountOf("flurryEvent_LevelUnlock"), 1);
    EXPECT_EQ(activity->CallsOf("flurryEvent_LevelUnlock")[0].args, ActivityArgs{1});
    EXPECT_EQ(game::Services().fileData.maxLevelNum, 2);
}

TEST_F(RaceResultTest, CoinsGoToTheActivityWhileItIsReachable) {
    // The host's balance must be scripted before Restart, because it is read while the game
    // starts.
    activity->SetResult("internalGetGoldAmounts", 500);
    Restart(true);
    game::Services().fileData.SetCoinCount(-200);
    game::Services().fileData.SetLevelStarAndCoin(0, 1, 30);
    const auto saves = activity->CallsOf("internalSaveGoldAmounts");
    ASSERT_EQ(saves.size(), 2u);
    // The activity receives the whole new balance and not the change: 500 - 200 = 300, then 300 +
    // 30 = 330.
    EXPECT_EQ(saves[0].args, ActivityArgs{300});
    EXPECT_EQ(saves[1].args, ActivityArgs{330});
    // The store keeps a mirror of the host's balance.
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 330);
}

TEST_F(RaceResultTest, WithoutTheActivityCoinsAreSavedEvenOnAndroid) {
    // Being on Android is not enough to leave coins to the host. No activity is bound here, so the
    // store has to hold the balance, and the second Restart shows that it is read back.
    device->isAndroid = true;
    Restart();
    game::Services().fileData.SetLevelStarAndCoin(0, 1, 30);
    EXPECT_EQ(eng::Prefs::GetInt("coinCount"), 30);
    Restart();
    EXPECT_EQ(game::Services().fileData.coinCount, 30);
}

TEST_F(RaceResultTest, TheBalanceIsNotClampedButNeverOverflows) {
    game::Services().fileData.SetCoinCount(-50);
    EXPECT_EQ(game::Services().fileData.coinCount, -50);
    // SetCoinCount adds its argument. From -50, the first call reaches INT_MAX - 50 and the second
    // would overflow, so the balance stops at INT_MAX.
    game::Services().fileData.SetCoinCount(INT_MAX);
    game::Services().fileData.SetCoinCount(INT_MAX);
    EXPECT_EQ(game::Services().fileData.coinCount, INT_MAX);
}

TEST_F(RaceResultTest, InvalidLevelsAreIgnored) {
    // Valid levels are 0 to 59. For an index outside them the 100 coins are not paid either.
    game::Services().fileData.SetLevelStarAndCoin(60, 3, 100);
    game::Services().fileData.SetLevelStarAndCoin(-1, 3, 100);
    EXPECT_EQ(game::Services().fileData.coinCount, 0);
    EXPECT_EQ(game::Services().fileData.starCount, 0);
}

TEST_F(RaceResultTest, LevelUnlocking) {
    struct Case {
        const char* what;
        int maxLevel;
        int stars;
        bool previousWon;
        int expected;
    };
    // maxLevel counts the open levels, so it is also the index of the next one to open. With 5
    // open, level 5 needs 5 stars in total and a win on level 4; surplus stars do not replace that
    // win. With 60 open there is nothing left to open.
    const Case cases[] = {
        {"enough stars, previous won", 5, 5, true, 6},
        {"one star short", 5, 4, true, 5},
        {"previous level not won", 5, 9, false, 5},
        {"all open", 60, 200, true, 60},
        {"first level", 1, 1, true, 2},
    };
    for (const auto& c : cases) {
        game::Services().fileData.maxLevelNum = c.maxLevel;
        game::Services().fileData.starCount = c.stars;
        game::Services().fileData.arrLevelStar[c.maxLevel - 1] = c.previousWon ? 1 : 0;
        // Removing the key lets the default of -1 below mean "not written".
        eng::Prefs::DeleteKey("manLevelNum");
        game::Services().fileData.SetLevelNum();
        EXPECT_EQ(game::Services().fileData.maxLevelNum, c.expected) << c.what;
        // Written whenever a level could still open.
        EXPECT_EQ(eng::Prefs::GetInt("manLevelNum", -1), c.maxLevel >= 60 ? -1 : c.expected) << c.what;
        // The star is taken back so that this case's win cannot count for a later one.
        game::Services().fileData.arrLevelStar[c.maxLevel - 1] = 0;
    }
}

TEST_F(RaceResultTest, ANewChapterOpensAtTheNextStart) {
    struct Case {
        int maxLevel;
        int stars;
        bool lastWon;
        int expected;
    };
    // Level k needs k stars; only a count of open levels that is a multiple of 6 is checked at load.
    const Case cases[] = {
        {6, 6, true, 7}, {6, 5, true, 6}, {6, 6, false, 6}, {5, 9, true, 5}, {12, 12, true, 13}};
    for (const auto& c : cases) {
        // The state is put into the store and not into memory, since the check under test runs
        // during loading. The case with 5 open levels has stars and a win to spare but stays at 5,
        // because 5 is not a multiple of 6.
        eng::Prefs::DeleteAll();
        eng::Prefs::SetInt("manLevelNum", c.maxLevel);
        eng::Prefs::SetInt("starCount", c.stars);
        eng::Prefs::SetInt("levelNum" + std::to_string(c.maxLevel - 1), c.lastWon ? 1 : 0);
        Restart();
        EXPECT_EQ(game::Services().fileData.maxLevelNum, c.expected) << c.maxLevel << "/" << c.stars;
    }
}

TEST_F(RaceResultTest, HorsePurchase) {
    Restart(true);
    // 6 and -1 lie outside the six horses. None of these three calls may raise the count or send
    // an event.
    game::Services().fileData.SaveUnlockHorse(6);
    game::Services().fileData.SaveUnlockHorse(-1);
    game::Services().fileData.SaveUnlockHorse(0); // owned from the start
    EXPECT_EQ(game::Services().fileData.horseCount, 1);
    EXPECT_EQ(activity->CountOf("flurryEvent_unlockHorse"), 0);

    game::Services().fileData.SaveUnlockHorse(2); // the offer's horse ends the offer
    EXPECT_EQ(game::Services().fileData.horseCount, 2);
    EXPECT_EQ(eng::Prefs::GetInt("horseCount"), 2);
    EXPECT_EQ(eng::Prefs::GetInt("horseUnlock2"), 1);
    // The offer's end is stored as text, and the same 0 is set in memory. CheckOfferTime then
    // shows no remaining time and turns the offer flag off.
    EXPECT_EQ(eng::Prefs::GetString("startOfferTime"), "0");
    EXPECT_EQ(game::Services().fileData.startOfferTime, 0);
    // The event numbers horses from 1, so horse 2 is sent as 3; the second event carries the
    // number of horses owned.
    EXPECT_EQ(activity->CallsOf("flurryEvent_unlockHorse")[0].args, ActivityArgs{3});
    EXPECT_EQ(activity->CallsOf("flurryEvent_ownHorseCount").back().args, ActivityArgs{2});
    EXPECT_EQ(game::Services().fileData.CheckOfferTime(), "Offer ");
    EXPECT_FALSE(game::Services().fileData.bShowOfferTime);

    // Buying the same horse again must not count twice: the total stays 2 until horse 4 makes it
    // 3, and that number must survive the restart.
    game::Services().fileData.SaveUnlockHorse(2);
    EXPECT_EQ(game::Services().fileData.horseCount, 2);
    game::Services().fileData.SaveUnlockHorse(4);
    Restart();
    EXPECT_EQ(game::Services().fileData.horseCount, 3);
    EXPECT_TRUE(game::Services().fileData.arrbHorseUnlock[4]);
    EXPECT_FALSE(game::Services().fileData.bShowOfferTime);
}

TEST_F(RaceResultTest, LastSelectedHorse) {
    // The stored index 4 is too high for two owned horses, so loading lowers it to horseCount - 1
    // = 1. The stored value stays at 4 until a selection is saved.
    eng::Prefs::SetInt("LastSelectHorseIndex", 4);
    eng::Prefs::SetInt("horseCount", 2);
    eng::Prefs::SetInt("horseUnlock1", 1);
    Restart();
    EXPECT_EQ(game::Services().fileData.iLastSelectHorseIndex, 1);
    EXPECT_EQ(eng::Prefs::GetInt("LastSelectHorseIndex"), 4); // in memory only

    // Saving applies the same upper limit: 5 becomes 1 in memory and in the store. A negative
    // index does not select horse 0; the selection stays at 1.
    game::Services().fileData.SaveLastSelectHorseIndex(5);
    EXPECT_EQ(game::Services().fileData.iLastSelectHorseIndex, 1);
    EXPECT_EQ(eng::Prefs::GetInt("LastSelectHorseIndex"), 1);
    game::Services().fileData.SaveLastSelectHorseIndex(-3);
    EXPECT_EQ(game::Services().fileData.iLastSelectHorseIndex, 1);
    game::Services().fileData.SaveLastSelectHorseIndex(0);
    EXPECT_EQ(eng::Prefs::GetInt("LastSelectHorseIndex"), 0);
}

TEST_F(RaceResultTest, EquipmentAndStepBoxIndicesOutsideTheirRangesChangeNothing) {
    // Level 6 is above the highest level of 5, so nothing is written and the key stays absent.
    // Level 3 is then saved normally.
    game::Services().fileData.arrEuipLevelHorse[1][2] = 6;
    game::Services().fileData.SetEquipLevelOfHorse(1, EQUIP_NAME::enum_equip_shoe);
    EXPECT_FALSE(eng::Prefs::HasKey("1_shoe"));
    game::Services().fileData.arrEuipLevelHorse[1][2] = 3;
    game::Services().fileData.SetEquipLevelOfHorse(1, EQUIP_NAME::enum_equip_shoe);
    EXPECT_EQ(eng::Prefs::GetInt("1_shoe"), 3);
    // Horse 6 and piece 4 are each one past the last valid index.
    game::Services().fileData.SetEquipLevelOfHorse(6, EQUIP_NAME::enum_equip_shoe);
    game::Services().fileData.SetEquipLevelOfHorse(0, static_cast<EQUIP_NAME>(4));

    // There are ten chapters with three boxes each, so (9, 2) is the last valid pair and the three
    // calls before it must be ignored.
    game::Services().fileData.SetChapterStepRewardFlag(10, 0);
    game::Services().fileData.SetChapterStepRewardFlag(0, 3);
    game::Services().fileData.SetChapterStepRewardFlag(-1, 0);
    game::Services().fileData.SetChapterStepRewardFlag(9, 2);
    EXPECT_TRUE(game::Services().fileData.arrChapterStepRewardFlag[9][2]);
    EXPECT_EQ(eng::Prefs::GetInt("step9_2"), 1);
    Restart();
    // Every flag is counted after the restart, so a rejected call that had marked some other box
    // would raise the sum above 1.
    int flags = 0;
    for (const auto& chapter : game::Services().fileData.arrChapterStepRewardFlag)
        for (bool f : chapter)
            flags += f;
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(game::Services().fileData.arrEuipLevelHorse[1][2], 3);
}

TEST_F(RaceResultTest, BoosterStock) {
    // The argument is a change and not a new total: 1 + 1 - 1 leaves 1. The restart confirms that
    // the stock is read back from the store.
    game::Services().fileData.SetAddSpeedCount(1);
    game::Services().fileData.SetAddSpeedCount(1);
    game::Services().fileData.SetAddSpeedCount(-1);
    game::Services().fileData.SetAutoJumpCount(3);
    game::Services().fileData.SetShieldCount(2);
    Restart();
    EXPECT_EQ(game::Services().fileData.iToolAddSpeedCount, 1);
    EXPECT_EQ(game::Services().fileData.iToolAutoJumpCount, 3);
    EXPECT_EQ(game::Services().fileData.iToolShieldCount, 2);
    EXPECT_EQ(eng::Prefs::GetInt("toolAddSpeedCount"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("toolAutoJumpCount"), 3);
    EXPECT_EQ(eng::Prefs::GetInt("toolShieldCount"), 2);
}

TEST_F(RaceResultTest, SettingsAndFlags) {
    // Each value differs from what a fresh start would hold or is flipped by its save call, and
    // all are checked after a restart, so they have to come from the store.
    game::Services().fileData.bSound = false;
    game::Services().fileData.bMusic = false;
    game::Services().fileData.bNotify = false;
    game::Services().fileData.bGravity = false;
    game::Services().fileData.strUsername = "Dora";
    game::Services().fileData.SaveGameSet(0.5f);
    game::Services().fileData.SaveCompleteBaseOperationTutorial();
    game::Services().fileData.SaveCompleteEquipUpTutorial();
    game::Services().fileData.SaveUseAddSpeedToolTutorial();
    game::Services().fileData.SaveOfferTimeTutorial();
    game::Services().fileData.SetShowRateUI();
    game::Services().fileData.SetFlurryCloseNofity();
    Restart();
    EXPECT_FALSE(game::Services().fileData.bSound);
    EXPECT_FALSE(game::Services().fileData.bMusic);
    EXPECT_FALSE(game::Services().fileData.bNotify);
    EXPECT_FALSE(game::Services().fileData.bGravity);
    EXPECT_EQ(game::Services().fileData.strUsername, "Dora");
    EXPECT_FLOAT_EQ(game::Services().fileData.sens_width, 0.5f);
    EXPECT_TRUE(game::Services().fileData.bCompleteBaseOperationOfTutorial);
    EXPECT_TRUE(game::Services().fileData.bCompleteEquipUpTutorial);
    EXPECT_TRUE(game::Services().fileData.bUseAddSpeedToolTutorial);
    EXPECT_TRUE(game::Services().fileData.bOfferTimeTutorial);
    // This flag is stored in the opposite sense: key value 1 reads back as false.
    // flurryCloseNotify keeps the direct sense, so there false is stored as 0.
    EXPECT_FALSE(game::Services().fileData.bShowRateUI);
    EXPECT_EQ(eng::Prefs::GetInt("showRateUI"), 1);
    EXPECT_FALSE(game::Services().fileData.bFlurryCloseNotify);
    EXPECT_EQ(eng::Prefs::GetInt("flurryCloseNotify"), 0);

    game::Services().fileData.bGravity = true;
    game::Services().fileData.SaveControlSelect();
    EXPECT_EQ(eng::Prefs::GetInt("isgravity"), 1);
}

TEST_F(RaceResultTest, OnlyExactlyOneReadsTrueForTheNotifyFlags) {
    // The values 2 and -1 would be true under a plain non-zero test; here they must read as off.
    for (const auto& [stored, on] :
         std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        eng::Prefs::SetInt("notify", stored);
        eng::Prefs::SetInt("flurryCloseNotify", stored);
        Restart();
        EXPECT_EQ(game::Services().fileData.bNotify, on) << stored;
        EXPECT_EQ(game::Services().fileData.bFlurryCloseNotify, on) << stored;
    }
}

TEST_F(RaceResultTest, MoreGamesClick) {
    // The click counts only from the second start on. SetUp's Load was the first, so this call
    // must leave no key behind.
    game::Services().fileData.ClickMoreGame(); // first start: not yet
    EXPECT_FALSE(eng::Prefs::HasKey("CompleteMoreGameClick"));
    Restart();
    EXPECT_TRUE(game::Services().fileData.bFirstAwakeMoreGame);
    // Accepting the click also stores 3 as the start state, which makes bFirstAwakeMoreGame false
    // on the following start while the completed click is kept.
    game::Services().fileData.ClickMoreGame();
    EXPECT_TRUE(game::Services().fileData.bCompleteMoreGameClick);
    EXPECT_EQ(eng::Prefs::GetInt("firstAwakeMoreGame"), 3);
    EXPECT_EQ(eng::Prefs::GetInt("CompleteMoreGameClick"), 1);
    Restart();
    EXPECT_FALSE(game::Services().fileData.bFirstAwakeMoreGame);
    EXPECT_TRUE(game::Services().fileData.bCompleteMoreGameClick);
}

TEST_F(RaceResultTest, UserNames) {
    // The text is split at line feeds and empty lines are dropped, but each carriage return stays
    // in its name. Both names are equal, so the result does not depend on the random pick.
    WriteAsset("Data/username", "Solo Rider\r\n\n\nSolo Rider\r\n");
    // Clearing the list and its loaded flag together makes the next RandomUserName read the new
    // file.
    game::Services().fileData.arrUserName.clear();
    game::Services().fileData.bLoadUsernameDB = false;
    game::Services().fileData.RandomUserName();
    EXPECT_EQ(game::Services().fileData.arrUserName.size(), 2u);
    EXPECT_EQ(game::Services().fileData.strUsername, "Solo Rider\r"); // nothing trimmed
    EXPECT_EQ(eng::Prefs::GetString("username"), "Solo Rider\r");

    // The list is loaded once per process.
    WriteAsset("Data/username", "Other\n");
    game::Services().fileData.RandomUserName();
    EXPECT_EQ(game::Services().fileData.strUsername, "Solo Rider\r");
}

TEST_F(RaceResultTest, UserNamesArePickedUniformly) {
    // Three names over 300 picks give about 100 each. The limit of 60 leaves wide room for chance
    // but catches a name that is seldom chosen, and the fixed seed in the base SetUp makes the run
    // repeatable.
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) {
        game::Services().fileData.RandomUserName();
        ++seen[game::Services().fileData.strUsername];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [name, count] : seen)
        EXPECT_GT(count, 60) << name;
}

TEST_F(RaceResultTest, AnEmptyNameListKeepsTheName) {
    // Only empty lines remain, so there is no name to pick. RandomUserName must then leave the
    // current name alone and not index into an empty list.
    WriteAsset("Data/username", "\n\n");
    game::Services().fileData.arrUserName.clear();
    game::Services().fileData.bLoadUsernameDB = false;
    game::Services().fileData.strUsername = "Kept";
    game::Services().fileData.RandomUserName();
    EXPECT_EQ(game::Services().fileData.strUsername, "Kept");
}
