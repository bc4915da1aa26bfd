// The shipped tables, read by the content check's own reader: every file parses, every value is in
// range, the AI covers every race, every course is fair and known, and the chapters get harder. Each
// rule is also shown to catch content that breaks it.
#include "ContentChecks.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>

namespace contentcheck {
namespace {

// TROTVALE_ASSET_DIR must be defined as a string when this is compiled; LoadContent wants the Data
// folder below it.
std::filesystem::path DataDir() {
    return std::filesystem::path(TROTVALE_ASSET_DIR) / "Data";
}

// Puts each problem on its own line and stops after 20 to keep a failure readable: 23 problems
// give 20 lines and "... 3 more".
std::string Join(const std::vector<std::string>& problems) {
    std::string s;
    for (size_t i = 0; i < problems.size() && i < 20; ++i)
        s += "\n  " + problems[i];
    if (problems.size() > 20) s += "\n  ... " + std::to_string(problems.size() - 20) + " more";
    return s;
}

// Loads the content once for the whole suite, as reading every table for each test would be wasted
// work. Tests see it through a const reference, so none can change what the next one reads; a test
// that needs altered content copies it.
class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_content = new Content(LoadContent(DataDir())); }
    static void TearDownTestSuite() {
        delete s_content;
        s_content = nullptr;
    }
    static const Content& Shipped() { return *s_content; }
    static Content* s_content;
};
// The declaration in the class is not a definition, so the static member needs this one. It is
// null outside the span between suite set-up and tear-down.
Content* ShippedContent::s_content = nullptr;

using Check = std::function<std::vector<std::string>(const Content&)>;

TEST_F(ShippedContent, EveryRuleHolds) {
    const std::vector<std::pair<const char*, Check>> checks = {
        {"levels", CheckLevels},         {"step boxes", CheckSteps},  {"horses", CheckHorses},
        {"AI horses", CheckAi},          {"courses", CheckCourses},   {"star tasks", CheckTasks},
        {"difficulty", CheckDifficulty}, {"curve data", CheckCurves}, {"user names", CheckNames},
    };
    // EXPECT rather than ASSERT, so a broken rule does not hide the results of the checks after
    // it.
    for (const auto& [name, check] : checks) {
        const std::vector<std::string> problems = check(Shipped());
        EXPECT_TRUE(problems.empty()) << name << ":" << Join(problems);
    }
}

TEST_F(ShippedContent, ChaptersGrowInObstaclesHorsesAndDistance) {
    const std::vector<ChapterFacts> chapters = ChapterDifficulty(Shipped());
    // ASSERT, because front() and back() below are undefined on an empty vector. 60 levels at six
    // to a chapter make 10.
    ASSERT_EQ(chapters.size(), 10u);
    for (size_t i = 0; i < chapters.size(); ++i)
        std::printf("chapter %2zu: %6.1f obstacles/1000 m, %.2f horses, %5.0f m, AI pace %.2f\n", i + 1,
                    chapters[i].obstaclesPerKm, chapters[i].horses, chapters[i].distance, chapters[i].aiPace);
    // The last chapter must be more than three times as dense as the first: 5 obstacles per 1000 m
    // there would call for over 15 here.
    EXPECT_GT(chapters.back().obstaclesPerKm, 3 * chapters.front().obstaclesPerKm);
}

// --- the rules catch broken content ------------------------------------------------------------

struct Breakage {
    // One way to spoil the content, paired with the check that should notice it. The text in
    // expected has to match the check's wording, so rewording a message there means changing it
    // here.
    const char* what;
    std::function<void(Content&)> breakIt;
    Check check;
    const char* expected; // part of one reported problem
};

// Each case spoils a fresh copy and runs a single check on it. The edits index levels, courses and
// rows directly, without bounds checks, so the shipped tables must stay large enough for the
// positions used.
TEST_F(ShippedContent, EachRuleCatchesContentThatBreaksIt) {
    const std::vector<Breakage> cases = {
        {"unknown code", [](Content& c) { c.courses[3].cells[20][0] = 9; }, CheckCourses,
         "unknown course code 9"},
        {"code in a lap not raced", [](Content& c) { c.courses[0].cells[30][4 * 6] = 1; }, CheckCourses,
         "where no rider meets it"},
        {"code behind the start line", [](Content& c) { c.courses[10].cells[3][0] = 11; }, CheckCourses,
         "where no rider meets it"},
        {"four walls in a row",
         [](Content& c) {
             // Fills fields 0 to 3 of a single row with code 7, overwriting whatever they held.
             for (int l = 0; l < 4; ++l)
                 c.courses[40].cells[100][l] = 7;
         },
         CheckCourses, "cannot be passed"},
        {"obstacle rows touching",
         [](Content& c) {
             auto& rows = c.courses[50].cells;
             // Looks for the first row from 20 on with an obstacle in its first six fields, then
             // puts another obstacle in the very next row. The last r is 235, so the course needs
             // at least 237 rows. If no such row exists nothing is changed, and the case fails for
             // want of its message.
             for (int r = 20; r < 236; ++r)
                 if (rows[r][0] || rows[r][1] || rows[r][2] || rows[r][3] || rows[r][4] || rows[r][5]) {
                     // A non-empty row may hold nothing but pickups, so the codes have to be
                     // classified before the row counts as an obstacle row.
                     if (ClassifyCode(rows[r][0]).obstacle || ClassifyCode(rows[r][1]).obstacle ||
                         ClassifyCode(rows[r][2]).obstacle || ClassifyCode(rows[r][3]).obstacle ||
                         ClassifyCode(rows[r][4]).obstacle || ClassifyCode(rows[r][5]).obstacle) {
                         // The row is cleared first, so the single code 1 in field 2 is all it
                         // holds, whatever was there before.
                         rows[r + 1] = {};
                         rows[r + 1][2] = 1;
                         // One pair is enough; going on would rewrite later rows too.
                         return;
                     }
                 }
         },
         CheckCourses, "too close"},
        {"too few AI horses",
         [](Content& c) { std::erase_if(c.ai, [](const AiRow& a) { return a.level == 59; }); }, CheckAi,
         "AI records for"},
        {"unbeatable AI", [](Content& c) { c.ai[0].speed = 40; }, CheckAi, "outpaces"},
        {"jump target", [](Content& c) { c.levels[4].task[1] = 2, c.levels[4].param[1] = 500; }, CheckTasks,
         "more jumps"},
        {"time target", [](Content& c) { c.levels[9].task[2] = 5, c.levels[9].param[2] = 10; }, CheckTasks,
         "out of reach"},
        {"rank in a solo race", [](Content& c) { c.levels[0].task[2] = 6, c.levels[0].param[2] = 1; },
         CheckTasks, "needs rivals"},
        {"no finish task", [](Content& c) { c.levels[7].task[0] = 7; }, CheckLevels, "no finish task"},
        {"track kind", [](Content& c) { c.levels[2].site = 3; }, CheckLevels, "track kind"},
        {"greedy unlock", [](Content& c) { c.levels[12].unlockStars = 40; }, CheckLevels, "two stars"},
        {"step thresholds", [](Content& c) { c.steps[2].stars = 18; }, CheckSteps, "thresholds"},
        {"overgrown equipment", [](Content& c) { c.equipment[20].speed = 5; }, CheckHorses, "stat bars"},
        {"expected horse too dear", [](Content& c) { c.horses[2].price = 9000; }, CheckHorses,
         "not yet open or affordable"},
        {"AI cruising with the expected horse",
         [](Content& c) {
             // Chapter 1's leader at exactly the expected horse's stamina-safe cruise.
             c.ai[0].speed = 1.5 * c.horses[0].speed / (2 * c.ai[0].normalShare);
         },
         CheckAi, "outpaces the horse a player is expected to own"},
        {"horse no better", [](Content& c) { c.horses[3].speed = c.horses[2].speed; }, CheckHorses,
         "step up"},
        {"harder first chapter",
         [](Content& c) {
             // Course and distance move together, so each course keeps the race length it was laid
             // out for. With six levels to a chapter, indices 0 and 54 are the first levels of
             // chapters 1 and 10.
             std::swap(c.courses[0], c.courses[54]);
             std::swap(c.levels[0].distance, c.levels[54].distance);
         },
         CheckDifficulty, "obstacles per 1000 m"},
        {"curve moved", [](Content& c) { c.curveBottom[100] += 1; }, CheckCurves, "curve 1 value 100"},
        {"short name list", [](Content& c) { c.names.resize(150); }, CheckNames, "fewer than 200"},
    };
    for (const Breakage& b : cases) {
        // Content holds plain values and vectors, so this copies everything: the shipped tables
        // stay intact and breakages do not add up from case to case.
        Content broken = Shipped();
        b.breakIt(broken);
        const std::vector<std::string> problems = b.check(broken);
        // One edit may break several rules at once, so the expected text may appear in any of the
        // reported problems and others are allowed beside it.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& s) {
            return s.find(b.expected) != std::string::npos;
        });
        // The problems that were reported are printed as well, which tells a reworded message from
        // a rule that did not fire.
        EXPECT_TRUE(found) << b.what << ": expected \"" << b.expected << "\" among:" << Join(problems);
    }
}

// --- the reader names file, record and field -------------------------------------------------

TEST(ContentReader, MalformedTablesNameTheirFileRecordAndField) {
    // Works on short texts written in the test, so it needs neither the fixture nor the asset
    // files. Each case must throw a FormatError whose message contains the expected text.
    struct Case {
        std::function<void()> read;
        const char* expected;
    };
    // A well-formed record of 22 cells, with the distance 1200 in cell 8; 60 copies make a table
    // that parses.
    const std::string level = "0,A,B,1,1,2,1,0,1200,1,1,0,2,3,3,4,10,10,10,7,1,0.2|";
    std::string levels;
    for (int i = 0; i < 60; ++i)
        levels += level;
    std::string badLevels = levels;
    // The search starts where record 5 begins, so it finds that record's 1200 and leaves the
    // earlier ones alone. "12x0" starts with valid digits, which shows that a number followed by
    // other characters is refused.
    badLevels.replace(badLevels.find("1200", level.size() * 5), 4, "12x0");
    // The faults sit away from the first position where they can, so the numbers in the message
    // are really tested: in ",40000000000" the overflowing value is field 1 of record 1. The 31
    // commas make 32 fields, over the limit of 30.
    const std::vector<Case> cases = {
        {[&] { ReadLevels(badLevels, "Data/LevelTaskInfo"); }, "Data/LevelTaskInfo: record 5, field 8"},
        {[&] { ReadLevels(levels.substr(0, levels.size() - 1), "Data/LevelTaskInfo"); }, "not closed"},
        {[&] { ReadLevels(levels + level, "Data/LevelTaskInfo"); }, "61 records"},
        {[] { ReadSteps("1,2|", "Data/stepBox"); }, "1 records, expected 30"},
        {[] { ReadCourse("1,,3|,40000000000|", "Data/LevelToolData/levelTool_2"); }, "record 1, field 1"},
        {[] { ReadCourse("1,2,3", "Data/LevelToolData/levelTool_3"); },
         "levelTool_3: the last record is not closed"},
        {[] { ReadCourse(std::string(31, ',') + "|", "Data/LevelToolData/levelTool_4"); }, "at most 30"},
        {[] { ReadAi("1,0,1,2,3,4,5,,7,8,9|", "Data/AiData"); }, "Data/AiData: record 0, field 7 is empty"},
        {[] { ReadHorses("1,2,3|", "Data/unlockHorseInfo"); }, "1 records, expected 6"},
        {[] { ReadCurve("1,2,3", "Data/PosData/RingTopData"); }, "3 values, expected 828"},
        {[] { ReadNames("Ann\n\nBea", "Data/username"); }, "line 1 is empty"},
        {[] { ReadNames("Ann\r\nBea", "Data/username"); }, "line 0 holds a character"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // Reached only when the reader took the malformed text without throwing.
            ADD_FAILURE() << "accepted; expected " << c.expected;
        } catch (const FormatError& e) {
            // Any other exception type is not caught here and fails the test, so a reader must
            // report its faults as FormatError.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace contentcheck
