// The tables shipped in assets/Data load through the game's own readers.
#include "ProgressTestEnv.hpp"

#include "progress/CGameData.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

class ShippedTablesTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Set after the base SetUp(), so that nothing done there can replace the shipped asset
        // root.
        eng::Resources::SetRoot(TROTVALE_ASSET_DIR);
    }
};

TEST_F(ShippedTablesTest, LevelAndStepTablesLoad) {
    ASSERT_NO_THROW(game::Services().levelInformation.Init());
    ASSERT_EQ(game::Services().levelInformation.arrLevel.size(), 60u);
    for (int k = 0; k < 60; ++k) {
        const Level& l = game::Services().levelInformation.arrLevel[k];
        EXPECT_FALSE(l.strLevelName.empty()) << k;
        EXPECT_GT(l.sMatchLength, 0) << k;
        EXPECT_GE(l.sPersonCount, 1) << k;
        EXPECT_LE(l.sPersonCount, 7) << k;
        EXPECT_TRUE(game::Services().levelInformation.GetTaskOneDesc(k).has_value()) << k;
    }
    // The step boxes are read on first use, so the list is still empty here. The lookup that
    // follows triggers the load, and asking for chapter 9, step 2 reaches the last of the 30
    // records (9 * 3 + 2 = 29).
    EXPECT_EQ(game::Services().levelStepRewardBox.listStarChapterStep.size(), 0u);
    EXPECT_GT(game::Services().levelStepRewardBox.GetRewardOfCurStep(9, 2), 0);
    EXPECT_EQ(game::Services().levelStepRewardBox.listStarChapterStep.size(), 30u);
}

TEST_F(ShippedTablesTest, HorseTablesLoadAndAFirstStartPicksAShippedName) {
    Load();
    EXPECT_GE(game::Services().fileData.arrUserName.size(), 200u);
    // The literal "username" here would mean that the first start took no name from the loaded
    // list.
    EXPECT_NE(game::Services().fileData.strUsername, "username");
    ASSERT_NO_THROW(game::Services().playerHorseData.Init());
    // The price lookup returns an optional, so a horse without a whip price in the shipped table
    // shows up as a missing value for its index.
    for (int h = 0; h < 6; ++h) {
        const HorseInformation& horse = game::Services().playerHorseData.arrHorseInformation[h];
        EXPECT_FALSE(horse.strName.empty()) << h;
        EXPECT_GT(horse.fInitSpeed, 0.0f) << h;
        EXPECT_TRUE(game::Services().gameData.GetUpgradePrice(h, EQUIP_NAME::enum_equip_whip).has_value())
            << h;
    }
}
