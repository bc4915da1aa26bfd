// The tables shipped in assets/Data load through the game's own readers.
#include "ProgressTestEnv.hpp"

#include "progress/CGameData.hpp"

using namespace progress_test;

class ShippedTablesTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        eng::Resources::SetRoot(TROTVALE_ASSET_DIR);
    }
};

TEST_F(ShippedTablesTest, LevelAndStepTablesLoad) {
    ASSERT_NO_THROW(LevelInformation::Init());
    ASSERT_EQ(LevelInformation::arrLevel.size(), 60u);
    for (int k = 0; k < 60; ++k) {
        const Level& l = LevelInformation::arrLevel[k];
        EXPECT_FALSE(l.strLevelName.empty()) << k;
        EXPECT_GT(l.sMatchLength, 0) << k;
        EXPECT_GE(l.sPersonCount, 1) << k;
        EXPECT_LE(l.sPersonCount, 7) << k;
        EXPECT_TRUE(LevelInformation::GetTaskOneDesc(k).has_value()) << k;
    }
    EXPECT_EQ(LevelStepRewardBox::listStarChapterStep.size(), 0u);
    EXPECT_GT(LevelStepRewardBox::GetRewardOfCurStep(9, 2), 0);
    EXPECT_EQ(LevelStepRewardBox::listStarChapterStep.size(), 30u);
}

TEST_F(ShippedTablesTest, HorseTablesLoadAndAFirstStartPicksAShippedName) {
    Load();
    EXPECT_GE(CFileData::arrUserName.size(), 200u);
    EXPECT_NE(CFileData::strUsername, "username");
    ASSERT_NO_THROW(PlayerHorseData::Init());
    for (int h = 0; h < 6; ++h) {
        const HorseInformation& horse = PlayerHorseData::arrHorseInformation[h];
        EXPECT_FALSE(horse.strName.empty()) << h;
        EXPECT_GT(horse.fInitSpeed, 0.0f) << h;
        EXPECT_TRUE(CGameData::GetInstance().GetUpgradePrice(h, EQUIP_NAME::enum_equip_whip).has_value())
            << h;
    }
}
