/*
 * Checks how the level table's text becomes 60 Level records, and how LevelInformation loads those
 * records and words their tasks. The LevelTableFormat tests hand text and a screen width straight
 * to the parser, mostly by changing a few cells of a valid LevelRow, so a failure points to the
 * changed column. The LevelInformationTest cases go through the shared services and the asset
 * folder, where Init reads the table and the current width together. Several columns are stored
 * one higher than the value they stand for, which explains many of the numbers expected here.
 */
#include "ProgressTestEnv.hpp"

#include "progress/LevelTableFormat.hpp"
#include "progress/TableError.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

namespace {

// Parses a table of one row and returns its record; the other 59 are zero-filled. The default
// width of 800 is wide enough to leave the listed number of horses as it is.
Level ParseOne(const LevelRow& row, int width = 800) {
    return LevelTableFormat::Parse(LevelTable({row}), width)[0];
}

} // namespace

TEST(LevelTableFormat, ReadsEveryColumnWithItsConversion) {
    LevelRow row;
    // Scene, sky and the task columns are one higher than the parsed value: scene cell 3 gives 2,
    // and task cell 5 gives task 4. The tree and snow columns are true for cell 2.
    row.cells = {"12",       " Spring  Cup ",
                 "Old Farm", "3",
                 "2",        "2",
                 "2",        "1",
                 "2400",     "5",
                 "5",        "3",
                 "",         "0",
                 "8",        "90",
                 "10",       "20",
                 "30",       "8",
                 "2",        "0.75"};
    const Level l = ParseOne(row);
    EXPECT_EQ(l.sUnlockStarCount, 12);
    EXPECT_EQ(l.strLevelName, " Spring  Cup "); // names keep their blanks
    EXPECT_EQ(l.strSiteName, "Old Farm");
    EXPECT_EQ(l.sIndexScence, 2);
    EXPECT_EQ(l.sIndexSky, 1);
    EXPECT_TRUE(l.bExistTree);
    EXPECT_TRUE(l.bSnowing);
    EXPECT_EQ(l.euSite, EuSiteType::enum_sitetype_line);
    EXPECT_EQ(l.sMatchLength, 2400);
    EXPECT_EQ(l.sPersonCount, 5);
    EXPECT_EQ(l.euTaskOne, EuTaskType::enum_tasktype_completeontime);
    EXPECT_EQ(l.sParamTaskOne, 3);
    EXPECT_EQ(l.euTaskTwo, EuTaskType::enum_tasktype_notask); // empty cell reads 0, minus 1
    EXPECT_EQ(l.euTaskThree, EuTaskType::enum_tasktype_perfectjumpnum);
    EXPECT_EQ(l.sParamTaskThree, 90);
    EXPECT_EQ(l.sRewardOne, 10);
    EXPECT_EQ(l.sRewardTwo, 20);
    EXPECT_EQ(l.sRewardThree, 30);
    EXPECT_EQ(l.euFirstWinTool, EuFirstWinTool::enum_tool_autoJump);
    EXPECT_EQ(l.sToolCount, 2);
    EXPECT_FLOAT_EQ(l.fADTime, 0.75f);
}

TEST(LevelTableFormat, FirstWinToolAndFlagColumns) {
    struct Case {
        const char* cell;
        EuFirstWinTool tool;
        bool flag; // the same cell in the tree and snow columns
    };
    // The boosters are picked by cells 7, 8 and 9, and the neighbouring 6 gives none. The flags
    // are true for 2 and not for just any non-zero cell, so 1 and 7 read false.
    const Case cases[] = {
        {"0", EuFirstWinTool::enum_tool_null, false},     {"1", EuFirstWinTool::enum_tool_null, false},
        {"2", EuFirstWinTool::enum_tool_null, true},      {"6", EuFirstWinTool::enum_tool_null, false},
        {"7", EuFirstWinTool::enum_tool_addSpeed, false}, {"8", EuFirstWinTool::enum_tool_autoJump, false},
        {"9", EuFirstWinTool::enum_tool_shield, false},   {"", EuFirstWinTool::enum_tool_null, false},
    };
    for (const auto& c : cases) {
        // Columns 19, 5 and 6 are the booster, tree and snow columns; one cell text exercises all
        // three.
        const Level l = ParseOne(LevelRow().Set(19, c.cell).Set(5, c.cell).Set(6, c.cell));
        EXPECT_EQ(l.euFirstWinTool, c.tool) << "cell '" << c.cell << "'";
        EXPECT_EQ(l.bExistTree, c.flag) << "cell '" << c.cell << "'";
        EXPECT_EQ(l.bSnowing, c.flag) << "cell '" << c.cell << "'";
    }
}

TEST(LevelTableFormat, NarrowScreensRaceWithThreeHorses) {
    struct Case {
        int width;
        const char* listed;
        int expected;
    };
    // Below 500 px, six or more listed horses become three, while five or fewer stay as listed.
    // This is no upper limit: a list of 5 races more horses than a list of 6. At exactly 500 px
    // the listed number is kept.
    const Case cases[] = {{480, "6", 3}, {480, "5", 5}, {480, "7", 3}, {499, "6", 3},
                          {500, "6", 6}, {800, "6", 6}, {800, "7", 7}, {480, "1", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseOne(LevelRow().Set(9, c.listed), c.width).sPersonCount, c.expected)
            << c.width << " px, " << c.listed << " listed";
}

TEST(LevelTableFormat, SubtractionsAreSixteenBit) {
    const Level l =
        ParseOne(LevelRow().Set(3, "0").Set(4, "-32768").Set(10, "").Set(12, "9").Set(14, "-32768"));
    EXPECT_EQ(l.sIndexScence, -1);
    EXPECT_EQ(l.sIndexSky, 32767);
    EXPECT_EQ(l.euTaskOne, EuTaskType::enum_tasktype_notask);
    EXPECT_EQ(l.euTaskTwo, EuTaskType::enum_tasktype_default);
    EXPECT_EQ(static_cast<int>(l.euTaskThree), 32767);
}

TEST(LevelTableFormat, EmptyCellsReadAsZeroEverywhere) {
    LevelRow row;
    for (auto& c : row.cells)
        c = "";
    const Level l = ParseOne(row);
    // The "0" stands in for the empty text before conversion, so even the names become "0", and
    // columns stored one higher end at -1.
    EXPECT_EQ(l.strLevelName, "0");
    EXPECT_EQ(l.strSiteName, "0");
    EXPECT_EQ(l.sIndexScence, -1);
    EXPECT_EQ(l.euTaskOne, EuTaskType::enum_tasktype_notask);
    EXPECT_EQ(l.euFirstWinTool, EuFirstWinTool::enum_tool_null);
    EXPECT_EQ(l.fADTime, 0.0f);
}

TEST(LevelTableFormat, ReadsAtMostSixtyRecordsAndZeroFillsTheRest) {
    std::vector<LevelRow> rows(61);
    // A different length in each row shows which record landed at which index: record 59 must hold
    // 1059.
    for (int k = 0; k < 61; ++k)
        rows[k].Set(8, std::to_string(1000 + k));
    // The tail has too few cells and would throw if it were parsed, so success shows that reading
    // stops after 60 records.
    std::string text = LevelTable(rows) + "this record is not read";
    const auto all = LevelTableFormat::Parse(text, 800);
    ASSERT_EQ(all.size(), 60u);
    EXPECT_EQ(all[59].sMatchLength, 1059);

    const auto few = LevelTableFormat::Parse(LevelTable({LevelRow(), LevelRow()}), 800);
    ASSERT_EQ(few.size(), 60u);
    // A filler record is not the same as a record of empty cells. Its names are "" and not "0",
    // and since no 1 is subtracted its tasks have value 0, the full race, instead of -1, no task.
    const Level& zero = few[2];
    EXPECT_EQ(zero.strLevelName, "");
    EXPECT_EQ(zero.euSite, EuSiteType::enum_sitetype_ring);
    EXPECT_EQ(zero.sMatchLength, 0);
    EXPECT_EQ(zero.sPersonCount, 0);
    EXPECT_EQ(zero.euTaskOne, EuTaskType::enum_tasktype_runalltheway);
    EXPECT_EQ(zero.euTaskThree, EuTaskType::enum_tasktype_runalltheway);
    EXPECT_EQ(zero.sRewardOne + zero.sRewardTwo + zero.sRewardThree + zero.sToolCount, 0);
}

TEST(LevelTableFormat, NumbersMayCarryBlanksAndLineBreaks) {
    // Blanks, tabs and line breaks around a number are skipped, as are a leading plus sign and a
    // missing zero before the point. The line break after the last '|' does not count as another
    // record.
    const std::string text = "\r\n 7 ,A,B,1,1,1,1,\t1\t,+1500,4,1,0,1,0,1,0,0,0,0,0,0,\n.5\n|\n";
    const Level l = LevelTableFormat::Parse(text, 800)[0];
    EXPECT_EQ(l.sUnlockStarCount, 7);
    EXPECT_EQ(l.euSite, EuSiteType::enum_sitetype_line);
    EXPECT_EQ(l.sMatchLength, 1500);
    EXPECT_FLOAT_EQ(l.fADTime, 0.5f);
}

TEST(LevelTableFormat, MalformedRecordsNameFileRecordAndField) {
    struct Case {
        int column;
        const char* cell;
        const char* field;
    };
    // Each cell breaks one rule of its column. 40000 exceeds the 16-bit maximum of 32767,
    // 9999999999 exceeds 32 bits, and 1e99 exceeds a float. "nan" is refused although many float
    // parsers accept it, and a blank may not stand between the sign and the digits.
    const Case cases[] = {
        {0, "abc", "sUnlockStarCount"}, {8, "40000", "sMatchLength"}, {9, "4.5", "sPersonCount"},
        {7, "9999999999", "euSite"},    {21, "fast", "fADTime"},      {21, "nan", "fADTime"},
        {21, "1e99", "fADTime"},        {11, "- 3", "sParamTaskOne"}, {20, "0x10", "sToolCount"},
    };
    for (const auto& c : cases) {
        // Two good rows come first, so the reported index must be 2, counted from 0.
        const std::string text = LevelTable({LevelRow(), LevelRow(), LevelRow().Set(c.column, c.cell)});
        try {
            LevelTableFormat::Parse(text, 800);
            ADD_FAILURE() << "accepted '" << c.cell << "' in column " << c.column;
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "Data/LevelTaskInfo");
            EXPECT_EQ(e.record(), 2);
            EXPECT_EQ(e.field(), c.field);
            // The message must carry the same file, record and field as the accessors, so that a
            // log line alone is enough to find the cell.
            const std::string what = e.what();
            EXPECT_NE(what.find("Data/LevelTaskInfo"), std::string::npos) << what;
            EXPECT_NE(what.find("record 2"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
    // 32-bit column 7 takes values a 16-bit column refuses.
    EXPECT_EQ(static_cast<int>(ParseOne(LevelRow().Set(7, "40000")).euSite), 40000);
}

TEST(LevelTableFormat, ShortRecordsFail) {
    // Nine cells instead of 22.
    EXPECT_THROW(LevelTableFormat::Parse("1,a,b,1,1,1,1,0,1200|", 800), TableError);
    // A blank record between two good ones is a short record, not the end of the table.
    const std::string text = LevelRow().Text() + "|\n|\n" + LevelRow().Text() + "|";
    try {
        LevelTableFormat::Parse(text, 800);
        ADD_FAILURE();
    } catch (const TableError& e) {
        EXPECT_EQ(e.record(), 1);
        EXPECT_EQ(e.field(), "cell count");
    }
}

class LevelInformationTest : public ProgressTest {};

TEST_F(LevelInformationTest, InitLoadsTheResourceWithTheScreenWidthOfNow) {
    WriteAsset("Data/LevelTaskInfo", LevelTable({LevelRow().Set(9, "6")}));
    // The width must be set before Init, since the number of horses is settled while parsing: six
    // listed horses become three at 480 px. A later change of width has no effect on the records
    // until Init runs again.
    device->screenWidth = 480;
    EXPECT_FALSE(game::Services().levelInformation.IsLoaded());
    game::Services().levelInformation.Init();
    ASSERT_EQ(game::Services().levelInformation.arrLevel.size(), 60u);
    EXPECT_EQ(game::Services().levelInformation.arrLevel[0].sPersonCount, 3);
    device->screenWidth = 800;
    game::Services().levelInformation.Init(); // rebuilds
    EXPECT_EQ(game::Services().levelInformation.arrLevel[0].sPersonCount, 6);
}

TEST_F(LevelInformationTest, AMalformedTableKeepsThePreviousOne) {
    game::Services().levelInformation.Init();
    WriteAsset("Data/LevelTaskInfo", LevelTable({LevelRow().Set(8, "far")}));
    // The bad cell is in the new table's first record, yet the level keeps its 1200 m from the
    // earlier load: a failed Init replaces nothing.
    EXPECT_THROW(game::Services().levelInformation.Init(), TableError);
    EXPECT_EQ(game::Services().levelInformation.arrLevel.size(), 60u);
    EXPECT_EQ(game::Services().levelInformation.arrLevel[0].sMatchLength, 1200);
}

TEST_F(LevelInformationTest, AMissingTableNamesItsPath) {
    // Only the file goes; the Data folder stays. The error must name the path so that the absent
    // asset can be identified.
    std::filesystem::remove(root() / "Data/LevelTaskInfo.txt");
    try {
        game::Services().levelInformation.Init();
        ADD_FAILURE();
    } catch (const eng::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Data/LevelTaskInfo"), std::string::npos);
    }
}

TEST_F(LevelInformationTest, TaskTexts) {
    struct Case {
        const char* task; // table column: value + 1
        const char* param;
        std::optional<std::string> longText;
        std::string shortText;
    };
    // The long text ends with the parameter unless that is 0, in which case the number and its
    // unit are left off: "within 90s" becomes "within ". The short text leaves the number out,
    // except for the rank. Cells that match no displayable task give no long text and an empty
    // short one.
    const Case cases[] = {
        {"5", "90", "Complete the race within 90s", "Completed in "},
        {"6", "3", "Get the top 3", "Rank top 3"},
        {"3", "50", "Collect coins  50", "Collect coins  "},
        {"3", "0", "Collect coins  ", "Collect coins  "},
        {"5", "0", "Complete the race within ", "Completed in "},
        {"1", "0", "Complete a full race", "Race completed"},
        {"2", "12", "Across the barriers 12", "Cross barriers "},
        {"4", "2", "Gain speed up tools 2", "Gain speed up tools "},
        {"7", "0", "Across all the barriers", "Across all the barriers"},
        {"8", "5", "Excellent across the barrier 5", "Excellent cross "},
        {"", "7", std::nullopt, ""},  // no task
        {"9", "7", std::nullopt, ""}, // "default": never met, nothing to show
        {"-4", "7", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // The table is loaded from text for each case, with the task in columns 14 and 15, the
        // third task's kind and parameter.
        game::Services().levelInformation.InitFromText(
            LevelTable({LevelRow().Set(14, c.task).Set(15, c.param)}), 800);
        EXPECT_EQ(game::Services().levelInformation.GetTaskThreeDesc(0), c.longText) << "task " << c.task;
        EXPECT_EQ(game::Services().levelInformation.GetTaskThree(0), c.shortText) << "task " << c.task;
    }
    game::Services().levelInformation.InitFromText(LevelTable({LevelRow()}), 800);
    EXPECT_EQ(game::Services().levelInformation.GetTaskOneDesc(0), "Complete a full race");
    EXPECT_EQ(game::Services().levelInformation.GetTaskTwoDesc(0), "Across the barriers 5");
    EXPECT_EQ(game::Services().levelInformation.GetTaskTwo(0), "Cross barriers ");
    // Level indices run from 0 to 59. Outside them the long form returns no value and the short
    // form an empty string, matching the answers for "no task".
    EXPECT_EQ(game::Services().levelInformation.GetTaskOneDesc(60), std::nullopt);
    EXPECT_EQ(game::Services().levelInformation.GetTaskOne(-1), "");
}

TEST(LevelInformation, RewardLevelsAreTheSixthOfEachChapter) {
    // With six levels to a chapter, the reward levels are 5, 11 and so on up to 59.
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(LevelInformation::IsRewardLevel(k), k % 6 == 5) << k;
}
