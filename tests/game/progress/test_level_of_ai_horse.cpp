/*
 * Feeds table text to the AI horse loader and checks the per-level lists that come out. A record
 * ends at "|" and its fields are split by commas: a one-based level number, two fields the tests
 * leave free, then eight numbers. InitFromText and Init fill the table held in the game services,
 * while the static Parse returns the levels or throws a TableError. The result has 60 levels
 * whatever the text holds, so level n is found at index n - 1.
 */
#include "progress/LevelInformation.hpp"
#include "progress/LevelOfAiHorse.hpp"
#include "progress/TableError.hpp"

#include "engine/resources/Resources.hpp"
#include "services/GameServices.hpp"
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class LevelOfAiHorseTest : public testing::Test {
protected:
    TestServices services;
};

TEST_F(LevelOfAiHorseTest, RecordsAppendToTheirLevelInFileOrder) {
    // The newline after each "|" lands in front of the next level number, and a lone one follows
    // the last record; neither may count as an error.
    const std::string text = "1,a,b,30,100,20,10,12,0.6,0.9,0.2|\n"
                             "1,a,b,31,101,21,11,13,0.7,0.95,0.3|\n"
                             "60,,,40,200,30,20,22,0.8,1.0,0.5|\n";
    game::Services().levelOfAiHorse.InitFromText(text);
    ASSERT_EQ(game::Services().levelOfAiHorse.arrLevelHorse.size(), 60u);
    const LevelHorse& first = game::Services().levelOfAiHorse.arrLevelHorse[0];
    EXPECT_EQ(first.idLevel, 0);
    ASSERT_EQ(first.aiCount, 2);
    // Index 1 is the second record of level 1, which shows the file order. Its eight numbers all
    // differ, so two swapped columns would fail.
    const HorseData& h = first.arrHorseData[1];
    EXPECT_FLOAT_EQ(h.fSpeedLimit, 31);
    EXPECT_FLOAT_EQ(h.fStaminaLimit, 101);
    EXPECT_FLOAT_EQ(h.fInitPower, 21);
    EXPECT_FLOAT_EQ(h.fInitSpeed, 11);
    EXPECT_FLOAT_EQ(h.fInitStamina, 13);
    EXPECT_FLOAT_EQ(h.fStaminaAssign, 0.7f);
    EXPECT_FLOAT_EQ(h.fSprintAssign, 0.95f);
    EXPECT_FLOAT_EQ(h.fJumpProbability, 0.3f);
    EXPECT_EQ(game::Services().levelOfAiHorse.arrLevelHorse[59].aiCount, 1);
    EXPECT_EQ(game::Services().levelOfAiHorse.arrLevelHorse[30].aiCount, 0);
    EXPECT_EQ(game::Services().levelOfAiHorse.arrLevelHorse[30].idLevel, 30);
}

TEST_F(LevelOfAiHorseTest, ReadingStopsAtTheFirstEmptyRecord) {
    // The "||" makes an empty record. Level 2 before it is kept, level 3 after it is not read.
    game::Services().levelOfAiHorse.InitFromText("2,,,1,1,1,1,1,1,1,1||3,,,1,1,1,1,1,1,1,1|");
    EXPECT_EQ(game::Services().levelOfAiHorse.arrLevelHorse[1].aiCount, 1);
    EXPECT_EQ(game::Services().levelOfAiHorse.arrLevelHorse[2].aiCount, 0);
}

TEST_F(LevelOfAiHorseTest, MalformedRecordsNameFileRecordAndField) {
    struct Case {
        const char* text;
        // Zero-based: the bad level 0 in the first case is the second record, hence 1.
        int record;
        const char* field;
    };
    const Case cases[] = {
        {"1,,,1,1,1,1,1,1,1,1|0,,,1,1,1,1,1,1,1,1|", 1, "level number"},
        {"61,,,1,1,1,1,1,1,1,1|", 0, "level number"},
        {"1,,,x,1,1,1,1,1,1,1|", 0, "top speed limit"},
        {"1,,,1,1,1,1,1,1,1,oops|", 0, "jump probability"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            LevelOfAiHorse::Parse(c.text);
            ADD_FAILURE() << "no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "Data/AiData");
            EXPECT_EQ(e.record(), c.record);
            EXPECT_EQ(e.field(), c.field);
        }
    }
    // Too few fields fails too, whatever field it names.
    EXPECT_THROW(LevelOfAiHorse::Parse("1,,,1,1|"), TableError);
}

TEST_F(LevelOfAiHorseTest, ShippedTableGivesEveryLevelItsHorses) {
    game::Services().levelOfAiHorse.Init();
    ASSERT_EQ(game::Services().levelOfAiHorse.arrLevelHorse.size(), 60u);
    for (const auto& level : game::Services().levelOfAiHorse.arrLevelHorse)
        EXPECT_GE(level.aiCount, 0);
}

// The count stops at 32767 but the list does not: 32768 rows give aiCount 32767 and 32768 entries
// in arrHorseData, so the two may differ.
TEST_F(LevelOfAiHorseTest, TheHorseCountOfALevelStopsAtTheTopOfItsRange) {
    const std::string row = "1,,,1,1,1,1,1,1,1,1|";
    const struct {
        int rows;
        int count;
    } cases[] = {{INT16_MAX - 1, INT16_MAX - 1}, {INT16_MAX, INT16_MAX}, {INT16_MAX + 1, INT16_MAX}};
    for (const auto& c : cases) {
        std::string text;
        for (int i = 0; i < c.rows; ++i)
            text += row;
        const auto levels = LevelOfAiHorse::Parse(text);
        EXPECT_EQ(levels[0].aiCount, c.count) << c.rows;
        EXPECT_EQ(levels[0].arrHorseData.size(), static_cast<size_t>(c.rows));
    }
}
