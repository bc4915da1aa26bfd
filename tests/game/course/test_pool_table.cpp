// The course table: records and fields, the position index on both track kinds, and the code table.
#include "course/CCourseTable.hpp"
#include "progress/TableError.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = EuToolName;
constexpr float kGround = CCourseTable::NORMAL_HEIGHT;
constexpr float kHigh = CCourseTable::JUMP_HEIGHT;

std::vector<Node> NodesOf(int code, int index = 124) {
    std::vector<Node> list;
    CCourseTable::AppendCode(code, index, list);
    return list;
}

TEST(CourseTableCodes, EveryCodeAddsItsNodes) {
    struct Case {
        int code;
        std::vector<Node> nodes;
    };
    const int i = 124;
    const Case cases[] = {
        {1, {{K::enum_obstHorizon, i, 0}}},
        {2, {{K::enum_obstVertical, i, 0}}},
        {3, {{K::enum_obstCross, i, 0}}},
        {4, {{K::enum_obstLongFence, i, 0}}},
        {5, {{K::enum_obstWater, i, 0}}},
        {6, {{K::enum_obstSand, i, 0}}},
        {7, {{K::enum_obstWoodWall, i, 0}}},
        {8, {{K::enum_obstLongWater, i, 0}}},
        {9, {{K::enum_default, i, 0}}},
        {10, {{K::enum_default, i, 0}}},
        {11, {{K::enum_skillCoin, i, kGround}}},
        {12, {{K::enum_skillPower, i, kGround}}},
        {13, {{K::enum_skillSpeed, i, kGround}}},
        {14, {{K::enum_shield, i, kGround}}},
        {15, {{K::enum_autoJump, i, kGround}}},
        {16, {{K::enum_magnet, i, kGround}}},
        {17, {{K::enum_default, i, 0}}},
        {19, {{K::enum_default, i, 0}}},
        {20, {{K::enum_default, i, 0}, {K::enum_default, i, kHigh}}},
        {21, {{K::enum_default, i, 0}, {K::enum_skillCoin, i, kHigh}}},
        {22, {{K::enum_skillPower, i, kHigh}}},
        {26, {{K::enum_magnet, i, kHigh}}},
        {27, {{K::enum_default, i, kHigh}}},
        {29, {{K::enum_default, i, kHigh}}},
        {31, {{K::enum_obstHorizon, i, 0}, {K::enum_skillCoin, i, kHigh}}},
        {36, {{K::enum_obstHorizon, i, 0}, {K::enum_magnet, i, kHigh}}},
        {37, {{K::enum_obstHorizon, i, 0}, {K::enum_default, i, kHigh}}},
        {42, {{K::enum_obstCross, i, 0}, {K::enum_skillPower, i, kHigh}}},
        {53, {{K::enum_obstWater, i, 0}, {K::enum_skillSpeed, i, kHigh}}},
        {65, {{K::enum_obstSand, i, 0}, {K::enum_autoJump, i, kHigh}}},
        {60, {{K::enum_obstSand, i, 0}, {K::enum_default, i, kHigh}}},
        {0, {{K::enum_default, i, 0}, {K::enum_default, i, kHigh}}},
        {71, {{K::enum_default, i, 0}, {K::enum_skillCoin, i, kHigh}}},
        {74, {{K::enum_default, i, 0}, {K::enum_shield, i, kHigh}}},
        {214, {{K::enum_default, i, 0}, {K::enum_shield, i, kHigh}}},
        {-31, {{K::enum_default, i, 0}, {K::enum_default, i, kHigh}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NodesOf(c.code, i), c.nodes) << "code " << c.code;
}

TEST(CourseTableParse, TrailingBarRuleAndFieldLimit) {
    // Record 0 has 32 fields: fields 30 and 31 (a lap 5 that does not exist) are not read. The text after
    // the last '|' is no record, so the 8 there is lost.
    std::string rec0;
    for (int f = 0; f < 32; ++f)
        rec0 += (f ? "," : "") + std::string(f == 0 || f >= 29 ? "1" : "");
    const std::string text = rec0 + "|,,11|8";
    const CCourseTable::LapLists lists = CCourseTable::Parse(text, false, "t");
    ASSERT_EQ(lists[0].size(), 2u);
    EXPECT_EQ(lists[0][0], (Node{K::enum_obstHorizon, 0, 0}));
    EXPECT_EQ(lists[0][1], (Node{K::enum_skillCoin, 12 + 4, kGround}));
    ASSERT_EQ(lists[4].size(), 1u); // field 29: lap 4, lane 5
    EXPECT_EQ(lists[4][0], (Node{K::enum_obstHorizon, 10, 0}));
    for (int lap = 1; lap <= 3; ++lap)
        EXPECT_TRUE(lists[static_cast<size_t>(lap)].empty());
}

TEST(CourseTableParse, PositionIndexOnBothTrackKinds) {
    // Code 31 at lane 2 of row 10: a bar and a coin above it, both at 124 on the ring.
    std::string text;
    for (int r = 0; r < 10; ++r)
        text += "|";
    text += ",,31,,,,,,,,22|";
    const auto ring = CCourseTable::Parse(text, false, "t");
    ASSERT_EQ(ring[0].size(), 2u);
    EXPECT_EQ(ring[0][0], (Node{K::enum_obstHorizon, 124, 0}));
    EXPECT_EQ(ring[0][1], (Node{K::enum_skillCoin, 124, kHigh}));
    ASSERT_EQ(ring[1].size(), 1u); // field 10: lap 1, lane 4
    EXPECT_EQ(ring[1][0], (Node{K::enum_skillPower, 120 + 8, kHigh}));
    // On the straight track every lap has its own 240 rows, 2880 entries further on.
    const auto line = CCourseTable::Parse(text, true, "t");
    EXPECT_EQ(line[0][0].iIndexPos, 124);
    EXPECT_EQ(line[1][0].iIndexPos, 2880 + 128);
}

TEST(CourseTableParse, ListsAreOrderedByRowThenLane) {
    const auto lists = CCourseTable::Parse(",1,,3|2,,,,,13|", false, "t");
    ASSERT_EQ(lists[0].size(), 4u);
    EXPECT_EQ(lists[0][0].iIndexPos, 2);
    EXPECT_EQ(lists[0][1].iIndexPos, 6);
    EXPECT_EQ(lists[0][2].iIndexPos, 12);
    EXPECT_EQ(lists[0][3].iIndexPos, 22);
}

TEST(CourseTableParse, BlankAroundCodesIsAllowedButNotANumberIsAnError) {
    EXPECT_EQ(CCourseTable::Parse(" 1 ,\r\n|", false, "t")[0].size(), 1u);
    try {
        CCourseTable::Parse("1|,,x1|", false, "Data/LevelToolData/levelTool_3");
        FAIL() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.file(), "Data/LevelToolData/levelTool_3");
        EXPECT_EQ(e.record(), 1);
        EXPECT_EQ(e.field(), "2");
    }
    EXPECT_THROW(CCourseTable::Parse("+-3|", false, "t"), TableError);
    EXPECT_THROW(CCourseTable::Parse("1.5|", false, "t"), TableError);
}

// The pool reads every node's x and z straight from the position table, so a record past the last row
// must be refused, not laid out past the table's end; on both tracks, and only when it places anything.
TEST(CourseTableParse, RecordsPastTheLastRowAreRefusedWhenTheyPlaceAnything) {
    const std::string rows(CCourseTable::ROW_COUNT - 1, '|');
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "straight" : "ring");
        const auto last = CCourseTable::Parse(rows + ",,,,,1|", line, "t");
        ASSERT_EQ(last[0].size(), 1u);
        EXPECT_EQ(last[0][0].iIndexPos + 1,
                  CCourseTable::PositionIndex(CCourseTable::ROW_COUNT, 0, false) - 1);
        EXPECT_NO_THROW(CCourseTable::Parse(rows + "||,,|", line, "t"));
        try {
            CCourseTable::Parse(rows + "|, 1|", line, "Data/LevelToolData/levelTool_9");
            FAIL() << "no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.file(), "Data/LevelToolData/levelTool_9");
            EXPECT_EQ(e.record(), CCourseTable::ROW_COUNT);
            EXPECT_EQ(e.field(), "1");
        }
    }
}

TEST(CourseTableParse, ResourceIsOneBased) {
    EXPECT_EQ(CCourseTable::ResourceName(6), "Data/LevelToolData/levelTool_7");
}

} // namespace
