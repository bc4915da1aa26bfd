/*
 * Checks the step box table first as plain text given to StepBoxFormat::Parse, then through the
 * levelStepRewardBox service that loads it and answers lookups by chapter and step. The parser
 * tests fix where a table ends and how a bad number is reported. The service tests fix the mapping
 * from chapter and step to a record, the result for positions outside the table, and the single
 * load on first use.
 */
#include "ProgressTestEnv.hpp"

#include "progress/StepBoxFormat.hpp"
#include "progress/TableError.hpp"
#include "services/GameServices.hpp"

using namespace progress_test;

TEST(StepBoxFormat, RecordsEndAtTheLastBar) {
    struct Case {
        const char* text;
        std::vector<int32_t> stars;
    };
    const Case cases[] = {
        {"3,100|6,200|9,300|", {3, 6, 9}},
        {"3,100|6,200|9,300", {3, 6}},        // the piece after the last '|' is not read
        {"3,100|\n6,200|\n", {3, 6}},         // line breaks before records
        {"3,100|6|9,300|", {3}},              // fewer than 2 cells ends the table
        {"3,100|,200|9,300|", {3}},           // empty first cell ends it
        {"3,100|\n ,200|9,300|", {3}},        // so does a blank one
        {"3,100,extra,cells|6,200|", {3, 6}}, // further cells are ignored
        {"", {}},
        {"|", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepBoxFormat::Parse(c.text).stars, c.stars) << '"' << c.text << '"';
}

TEST(StepBoxFormat, BadNumbersNameTheRecordAndField) {
    try {
        StepBoxFormat::Parse("3,100|6,lots|");
        // Reached only if Parse() accepted the text, which must fail the test.
        ADD_FAILURE();
    } catch (const TableError& e) {
        EXPECT_EQ(e.file(), "Data/stepBox");
        // Records count from 0, so the second one, "6,lots", is reported as 1.
        EXPECT_EQ(e.record(), 1);
        EXPECT_EQ(e.field(), "reward");
    }
}

class LevelStepRewardBoxTest : public ProgressTest {};

TEST_F(LevelStepRewardBoxTest, RewardsByChapterAndStep) {
    struct Case {
        int chapter;
        int step;
        int reward;
    };
    // Three steps per chapter give record chapter * 3 + step: chapter 1, step 0 is record 3 and
    // pays 400. Step 3 of chapter 0 would land on that same record, yet must pay 0, so the step
    // has to be range-checked by itself and not only through the combined index.
    const Case cases[] = {{0, 0, 100}, {0, 2, 300}, {1, 0, 400}, {9, 2, 3000},
                          {10, 0, 0},  {0, 3, 0},   {-1, 0, 0},  {0, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(game::Services().levelStepRewardBox.GetRewardOfCurStep(c.chapter, c.step), c.reward)
            << c.chapter << "/" << c.step;
    EXPECT_EQ(game::Services().levelStepRewardBox.listStarChapterStep.size(), 30u);
    EXPECT_EQ(game::Services().levelStepRewardBox.GetStarOfCurStep(3, 2), 11);
}

TEST_F(LevelStepRewardBoxTest, AnEmptyEleventhRecordStopsAfterTen) {
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += (i == 10 ? std::string() : "5," + std::to_string(i)) + "|";
    game::Services().levelStepRewardBox.LoadFromText(text);
    // Records 0 to 9 are kept and the 19 after the empty one are dropped. Chapter 5, step 0 maps
    // to record 15, which is past that end.
    EXPECT_EQ(game::Services().levelStepRewardBox.listRewardChapterStep.size(), 10u);
    // Boxes past the table's end pay nothing rather than reading past it.
    EXPECT_EQ(game::Services().levelStepRewardBox.GetRewardOfCurStep(5, 0), 0);
}

TEST_F(LevelStepRewardBoxTest, LoadedOnceOnFirstUse) {
    EXPECT_EQ(game::Services().levelStepRewardBox.GetRewardOfCurStep(0, 0), 100);
    // Reading the asset again would turn the reward into 1, so an unchanged 100 shows that the
    // first lookup's table is still in use.
    WriteAsset("Data/stepBox", "1,1|");
    EXPECT_EQ(game::Services().levelStepRewardBox.GetRewardOfCurStep(0, 0), 100);
}
