// The order of parts visited in a lap.
#include "horse/CheckLapCount.hpp"

#include <gtest/gtest.h>

#include <vector>

// Feeds part numbers to a tracker that stores each part once, in order of first visit, and checks
// the answers it gives about that order. Each tracker gets its capacity when built, and parts
// pushed beyond it are dropped.
TEST(CheckLapCount, KeepsEachPartOnceInFirstVisitOrder) {
    CheckLapCount lap(4);
    for (int p : {1, 1, 2, 1, 3, 2, 4, 4})
        lap.Push(p);
    EXPECT_EQ(lap.curCount, 4);
    EXPECT_EQ(lap.arrSet, (std::array<int, 4>{1, 2, 3, 4}));
    lap.Clear();
    EXPECT_EQ(lap.curCount, 0);
    EXPECT_EQ(lap.arrSet, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(CheckLapCount, OrderTests) {
    struct Case {
        std::vector<int> parts;
        bool lap, part1, part3, backwards;
    };
    // Order decides, not just presence: {2, 3, 4, 1} holds all four parts but is no lap, and {1,
    // 4, 3, 2} is the one row that counts as running backwards.
    const Case cases[] = {
        {{}, false, false, false, false},          {{1}, false, false, false, false},
        {{1, 2}, false, true, false, false},       {{1, 2, 3}, false, true, true, false},
        {{1, 2, 3, 4}, true, true, true, false},   {{1, 4}, false, false, false, false},
        {{1, 4, 3, 2}, false, false, false, true}, {{2, 3, 4, 1}, false, false, false, false},
        {{1, 2, 4, 3}, false, true, false, false},
    };
    for (const Case& c : cases) {
        CheckLapCount lap(4);
        for (int p : c.parts)
            lap.Push(p);
        SCOPED_TRACE(testing::PrintToString(c.parts));
        EXPECT_EQ(lap.IsAddLap(), c.lap);
        EXPECT_EQ(lap.IsAddPart1(), c.part1);
        // Part 2 shares the part 1 column, since both answers agree in every row.
        EXPECT_EQ(lap.IsAddPart2(), c.part1);
        EXPECT_EQ(lap.IsAddPart3(), c.part3);
        EXPECT_EQ(lap.IsNotNormalRunInPart1(), c.backwards);
    }
}

TEST(CheckLapCount, StrayPartNeverOverflows) {
    CheckLapCount lap(4);
    for (int p : {1, 2, 3, 4, 5, 6})
        lap.Push(p);
    EXPECT_EQ(lap.curCount, 4);
    EXPECT_EQ(lap.arrSet[0], 1);
    // With no capacity even the first push must store nothing.
    CheckLapCount none(0);
    none.Push(1);
    EXPECT_EQ(none.curCount, 0);
}
