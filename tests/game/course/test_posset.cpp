// The course position table on both track kinds, built from the shipped curve data or from curve
// resources written by the test.
#include "common/Quar.hpp"
#include "course/CPosSet.hpp"
#include "course/RingPos.hpp"
#include "engine/resources/Resources.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"
#include "support/TestServices.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One expected position: index is where x sits in the flat table, and z follows at index + 1. A
// row takes 12 floats, an x,z pair for each of six lanes, so index 610 = 12 * 50 + 2 * 5 is row
// 50, lane 5.
struct Entry {
    int index;
    float x, z;
};

// The ASSERT leaves only this helper, not the calling test, so a table that is too short is
// reported without reading past its end and the caller still runs its next lines.
void ExpectEntries(const std::vector<float>& table, const std::vector<Entry>& entries, float tol) {
    for (const auto& e : entries) {
        ASSERT_LT(e.index + 1, static_cast<int>(table.size()));
        EXPECT_NEAR(table[e.index], e.x, tol) << "entry " << e.index;
        EXPECT_NEAR(table[e.index + 1], e.z, tol) << "entry " << e.index + 1;
    }
}

// The position table and the resource root both outlive a single test, so the fixture resets the
// table on both sides of each test and puts the root back afterwards.
class PosSetTest : public ::testing::Test {
protected:
    TestServices services;
    void SetUp() override {
        CPosSet::Reset();
        m_root = eng::Resources::Root();
    }
    void TearDown() override {
        eng::Resources::SetRoot(m_root);
        CPosSet::Reset();
    }
    // An asset folder holding the two curve resources with the given texts.
    void UseCurves(const std::string& top, const std::string& bottom) {
        // Must run before InitData, which reads the curves from the current root. Each stream is a
        // temporary that closes at the end of its statement, so both texts are complete on disk
        // before the root is switched.
        std::filesystem::create_directories(m_tmp / "Data/PosData");
        std::ofstream(m_tmp / "Data/PosData/RingTopData.txt") << top;
        std::ofstream(m_tmp / "Data/PosData/RingBottomData.txt") << bottom;
        eng::Resources::SetRoot(m_tmp.string());
    }

    std::string m_root;
    testsupport::TempDir m_scratch{"posset"};
    // Initialised from m_scratch, so it has to stay declared after it.
    std::filesystem::path m_tmp = m_scratch.Dir();
};

// x = 115.4 + 2.8 * lane and z = -125 + 5 * row, with rows counted on through the laps. Entry
// 17278 = 5 * 2880 + 2878 is lap 5, row 239, lane 5: z = -125 + 5 * 1439 = 7070.
TEST_F(PosSetTest, StraightTrackRowsRunAlongZFiveApart) {
    CPosSet& set = CPosSet::GetInstance();
    set.InitData(1);
    ASSERT_EQ(set.arrToolPos.size(), static_cast<size_t>(CPosSet::TOOL_LEN));
    ExpectEntries(set.arrToolPos,
                  {{0, 115.4f, -125.0f},
                   {10, 129.4f, -125.0f},
                   {12, 115.4f, -120.0f},
                   {2880, 115.4f, 1075.0f}, // first position of lap 1
                   {2880 + 4, 121.0f, 1075.0f},
                   {17278, 129.4f, 7070.0f}},
                  1e-4f);
}

TEST_F(PosSetTest, TrackKindChoosesTheTable) {
    const std::vector<std::pair<int, size_t>> cases = {{0, 2880}, {1, 17280}, {2, 17280}, {3, 2880}};
    // No Reset between the cases: InitData has to replace the previous table, both when it grows
    // and when it shrinks back to one lap.
    for (const auto& [site, size] : cases) {
        CPosSet::GetInstance().InitData(site);
        EXPECT_EQ(CPosSet::GetInstance().arrToolPos.size(), size) << "euSite " << site;
    }
}

// The lap is four runs of rows: 0 to 50 up the right straight, 51 to 119 round the far curve, 120
// to 170 down the left straight, 171 to 239 round the near curve. The listed entries sit at the
// ends of these runs, where an offset error would show.
TEST_F(PosSetTest, ShippedRingTableMatchesTheListedEntriesAndReleasesTheCurves) {
    CPosSet& set = CPosSet::GetInstance();
    set.InitData(0);
    ASSERT_EQ(set.arrToolPos.size(), static_cast<size_t>(CPosSet::LAP_COUNT));
    ExpectEntries(set.arrToolPos,
                  {{0, 115.4f, -125.0f},
                   {610, 129.4f, 125.0f},
                   {1440, -115.4f, 125.0f},
                   {2050, -129.4f, -125.0f},
                   {612, 115.4f, 130.0f},    // far curve entry, lane 0
                   {1438, -129.4f, 130.0f},  // far curve exit, lane 5
                   {2052, -115.4f, -130.0f}, // near curve entry
                   {2878, 129.4f, -130.0f}}, // near curve exit
                  0.02f);
    // InitData copies the curves into the table and then empties them; code that needs the raw
    // curves has to call InitRingData instead.
    EXPECT_TRUE(set.arrPointRingTop.empty());
    EXPECT_TRUE(set.arrPointRingBottom.empty());
}

TEST_F(PosSetTest, ShippedRingLapIsContinuousInEveryLane) {
    CPosSet& set = CPosSet::GetInstance();
    set.InitData(0);
    const auto& t = set.arrToolPos;
    for (int lane = 0; lane < CPosSet::LANE_COUNT; ++lane) {
        for (int row = 0; row < 240; ++row) {
            // The modulo pairs row 239 with row 0, so the seam where the lap closes is measured
            // like every other step.
            const int a = 12 * row + 2 * lane, b = 12 * ((row + 1) % 240) + 2 * lane;
            const float step = std::hypot(t[b] - t[a], t[b + 1] - t[a + 1]);
            // 5 on the straights, 2.647 degrees of arc in the curves (5.33 .. 5.98).
            EXPECT_GT(step, 4.99f) << "lane " << lane << " row " << row;
            EXPECT_LT(step, 6.0f) << "lane " << lane << " row " << row;
        }
    }
}

// Ties the shipped text data to RingPos: sweeping the lane markers about the far curve's centre at
// z = 130 must give the same numbers, so changing the lane offsets means regenerating the data.
TEST_F(PosSetTest, ShippedCurvesAreTheSweepOfMarkersAtTheLaneOffsets) {
    const RingPos::Curves sweep = RingPos::Sweep(RingPos::LaneMarkers(), eng::Vector3(0, 0, 130));
    CPosSet& set = CPosSet::GetInstance();
    // Called directly because InitData would leave both curve arrays empty.
    set.InitRingData();
    ASSERT_EQ(set.arrPointRingTop.size(), static_cast<size_t>(CPosSet::length));
    for (int i = 0; i < CPosSet::length; ++i) {
        EXPECT_NEAR(set.arrPointRingTop[i], sweep.top[i], 1e-3f) << "top " << i;
        EXPECT_NEAR(set.arrPointRingBottom[i], sweep.bottom[i], 1e-3f) << "bottom " << i;
    }
}

// The twelve far values fill 612 to 623, so 624 onwards stays 0. The near curve runs from 2052 to
// 2879, which is exactly length values; the surplus one must be dropped, not written beyond the
// table.
TEST_F(PosSetTest, ShortCurveLeavesMissingPositionsAtTheOrigin) {
    // One row of the far curve only; the near curve has one value too many.
    std::string top = "1,2,3,4,5,6,7,8,9,10,11,12";
    std::string bottom;
    for (int i = 0; i < CPosSet::length + 1; ++i)
        bottom += (i ? "," : "") + std::to_string(i % 7) + ".5";
    UseCurves(top, bottom);
    CPosSet& set = CPosSet::GetInstance();
    set.InitData(0);
    ExpectEntries(set.arrToolPos, {{612, 1, 2}, {622, 11, 12}, {624, 0, 0}, {1438, 0, 0}, {2052, 0.5f, 1.5f}},
                  1e-6f);
    // The last value used is number 827, and 827 % 7 = 1, so 1.5 is expected here.
    EXPECT_FLOAT_EQ(set.arrToolPos[2879], static_cast<float>((CPosSet::length - 1) % 7) + 0.5f);
}

TEST_F(PosSetTest, MissingCurveResourceNamesItsPath) {
    UseCurves("1,2", "3,4");
    std::filesystem::remove(m_tmp / "Data/PosData/RingBottomData.txt");
    try {
        CPosSet::GetInstance().InitData(0);
        FAIL() << "expected a resource error";
    } catch (const eng::ResourceError& e) {
        // The message carries the resource path without the .txt extension that the file on disk
        // has.
        EXPECT_NE(std::string(e.what()).find("Data/PosData/RingBottomData"), std::string::npos) << e.what();
    }
}

// An empty error marks a text that must parse, and only then is first looked at.
struct CurveCase {
    std::string text;
    std::vector<float> first; // expected leading values when it parses
    std::string error;        // expected part of the message when it fails
};

// Values run x, z by lane, then by row: value 17 = 12 * 1 + 5 is row 1, lane 2, and being odd it
// is a z. The blank after "value 1 " keeps it from also matching value 17.
TEST(CurveDataFormat, ValuesSpacingAndMalformedCells) {
    const std::vector<CurveCase> cases = {
        {"", {0, 0}, ""},
        {"1.5,-2.25,3", {1.5f, -2.25f, 3.0f, 0.0f}, ""},
        {" 1.5 ,\n-2,\r\n3e1 ", {1.5f, -2.0f, 30.0f}, ""},
        {"1,2,", {1, 2, 0}, ""}, // a separator after the last value adds nothing
        {"+4,5", {4, 5}, ""},
        {"1,x,3", {}, "value 1 (row 0, lane 0, z)"},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,abc", {}, "value 17 (row 1, lane 2, z)"},
        {"1,,3", {}, "value 1 "},
        {"1.2.3", {}, "value 0 "},
        {"nan", {}, "value 0 "},
        {"1e60", {}, "value 0 "},
        {"+-3", {}, "value 0 "},
        {"4,5,6", {4, 5, 6}, ""},
    };
    for (const auto& c : cases) {
        if (c.error.empty()) {
            const std::vector<float> v = CPosSet::ParseCurveData(c.text, "Data/PosData/Test");
            // The result has full length however short the text is; cells without a value are 0.
            ASSERT_EQ(v.size(), static_cast<size_t>(CPosSet::length)) << c.text;
            for (size_t i = 0; i < c.first.size(); ++i)
                EXPECT_FLOAT_EQ(v[i], c.first[i]) << c.text << " @" << i;
            // None of the accepted texts reaches the last cell, so it must still be zero.
            EXPECT_FLOAT_EQ(v.back(), 0.0f);
            continue;
        }
        try {
            CPosSet::ParseCurveData(c.text, "Data/PosData/Test");
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const eng::ResourceError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("Data/PosData/Test"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.error), std::string::npos) << msg;
        }
    }
}

// Each of the length values ends in a comma, which makes the bad text one cell too many. The same
// text in an earlier cell would be an error, so this passes only if parsing stops at the limit.
TEST(CurveDataFormat, ValuesAfterTheLastUsedOneAreNotRead) {
    std::string text;
    for (int i = 0; i < CPosSet::length; ++i)
        text += std::to_string(i) + ",";
    text += "not a number";
    const std::vector<float> v = CPosSet::ParseCurveData(text, "Data/PosData/Test");
    EXPECT_FLOAT_EQ(v[CPosSet::length - 1], static_cast<float>(CPosSet::length - 1));
}

TEST_F(PosSetTest, ChosenLevelPicksTheTableOfItsTrackKind) {
    // Levels 1, 2 and 3 on a ring, a straight and the second straight kind.
    std::string table;
    // The track kind is the eighth field, after the seven fixed ones, and each '|' closes a
    // record. Level index 0 therefore gets site 0, index 1 site 1 and index 2 site 2.
    for (int site : {0, 1, 2})
        table += "0,A,B,1,1,2,1," + std::to_string(site) + ",1200,1,1,0,1,0,1,0,10,10,10,0,0,0.2|";
    game::Services().levelInformation.InitFromText(table, 800);
    const std::vector<std::pair<int, size_t>> cases = {{0, 2880}, {1, 17280}, {2, 17280},
                                                       {3, 2880}, {-1, 2880}, {60, 2880}};
    // Indexes 3, -1 and 60 name no record in this three-level table; they must fall back to the
    // ring table.
    for (const auto& [level, size] : cases) {
        game::Services().chooseLevel.m_iLevelNum = level;
        // Without an argument, InitData takes the track kind from the chosen level, so m_iLevelNum
        // has to be set first.
        CPosSet::GetInstance().InitData();
        EXPECT_EQ(CPosSet::GetInstance().arrToolPos.size(), size) << "level index " << level;
    }
    game::Services().chooseLevel.m_iLevelNum = 0;
    game::Services().levelInformation.arrLevel.clear();
}

TEST_F(PosSetTest, OneTablePerProcessUntilReset) {
    CPosSet& a = CPosSet::GetInstance();
    // Fills the table first, so that finding it empty below proves that Reset discarded it.
    a.InitData(1);
    EXPECT_EQ(&a, &CPosSet::GetInstance());
    CPosSet::Reset();
    EXPECT_TRUE(CPosSet::GetInstance().arrToolPos.empty());
}

} // namespace
