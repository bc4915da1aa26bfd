// The live ranking: the straight-track rule by run length with ties kept, the ring rule by laps, part
// and progress within the part, the half-second cadence and the places written to every horse.
#include "LineUpEnv.hpp"
#include "common/RaceContext.hpp"

#include "race/GameRank.hpp"

#include <algorithm>
#include <vector>

namespace {

using race_test::MakeLevel;

class GameRankTest : public race_test::LineUpTest {
protected:
    // A ranking object in a race of `aiCount` AI horses on the chosen level's track kind; its first
    // frame has run while not racing (so nothing is ordered yet).
    GameRank& MakeRank(EuSiteType site, int aiCount) {
        UseLevel(MakeLevel(site, 1200, aiCount + 1));
        MakeLineUp(aiCount, site == EuSiteType::enum_sitetype_ring);
        GameRank& rank = eng::SceneManager::Active().CreateObject("GameRank").AddComponent<GameRank>();
        game::Race().m_euRaceState = EuRaceState::raceBefore;
        Step();
        return rank;
    }
    // One re-ordering and place update.
    void Reorder() {
        game::Race().m_euRaceState = EuRaceState::racing;
        Step(SecondsToFrames(GameRank::RANK_INTERVAL) + 1);
    }
};

TEST_F(GameRankTest, StartsInIdOrderWithTheRuleOfTheTrackKind) {
    game::Race().m_iPlayerRank = 5;
    GameRank& ring = MakeRank(EuSiteType::enum_sitetype_ring, 3);
    EXPECT_EQ(ring.m_arrRank, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ring.delegateRank, &GameRank::Rank);
    EXPECT_EQ(game::Race().m_iPlayerRank, 0);
    for (EuSiteType site : {EuSiteType::enum_sitetype_line, EuSiteType::enum_sitetype_lineAI}) {
        ResetWorld();
        EXPECT_EQ(MakeRank(site, 1).delegateRank, &GameRank::RankInLineSite);
    }
}

TEST_F(GameRankTest, StraightOrdersByRunLengthAndTiesKeepTheirOrder) {
    GameRank& rank = MakeRank(EuSiteType::enum_sitetype_line, 3);
    struct Case {
        std::vector<int> lengths; // by id
        std::vector<int> order;   // expected, best first
    };
    const std::vector<Case> cases = {
        {{10, 30, 20, 40}, {3, 1, 2, 0}}, {{50, 30, 20, 40}, {0, 3, 1, 2}},
        {{50, 50, 50, 50}, {0, 3, 1, 2}}, // all tied: nobody moves
        {{50, 60, 60, 50}, {1, 2, 0, 3}}, // 1 and 2 tied keep 1 ahead; so do 0 and 3
        {{-7, -7, 0, -7}, {2, 1, 0, 3}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (int id = 0; id < 4; ++id)
            Horse(id).m_fTotalRunLength = cases[i].lengths[static_cast<size_t>(id)];
        Reorder();
        EXPECT_EQ(rank.m_arrRank, cases[i].order);
        for (int place = 1; place <= 4; ++place)
            EXPECT_EQ(Horse(cases[i].order[static_cast<size_t>(place - 1)]).m_iRank, place);
    }
}

TEST_F(GameRankTest, RingRuleOrdersByLapsThenPartThenProgress) {
    using P = GameRank::RingPlace;
    struct Case {
        P a, b;
        bool aAhead;
    };
    const Case cases[] = {
        {{1, 1, 120, -120}, {0, 1, 120, 100}, true}, // a lap ahead though behind on the same straight
        {{0, 1, 120, 100}, {1, 1, 120, -120}, false},
        {{0, 2, 0, 250}, {0, 1, 120, 129}, true},   // later part
        {{0, 1, 120, 10}, {0, 1, 121, 5}, true},    // part 1: larger z
        {{0, 1, 120, 5}, {0, 1, 121, 5}, true},     // part 1: equal z moves ahead
        {{0, 3, -120, -10}, {0, 3, -120, 5}, true}, // part 3: smaller z
        {{0, 3, -120, 5}, {0, 3, -120, 5}, true},   // part 3: equal z moves ahead
        {{0, 2, 0, 250}, {0, 2, 100, 200}, true},   // far curve: further round
        {{0, 2, 100, 200}, {0, 2, 0, 250}, false},
        {{0, 4, 0, -250}, {0, 4, -100, -200}, true}, // near curve
        {{0, 4, 0, -250}, {0, 4, 0, -250}, false},   // same angle: no move
        {{0, 5, 0, 0}, {0, 5, 0, 0}, false},         // outside 1..4: the one ahead stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameRank::BeatsOnRing(c.a, c.b), c.aAhead)
            << "a lap " << c.a.laps << " part " << c.a.part << " (" << c.a.x << ", " << c.a.z << ")";
}

TEST_F(GameRankTest, RingLapLeaderRanksFirstAndPlacesFollowTheField) {
    GameRank& rank = MakeRank(EuSiteType::enum_sitetype_ring, 3);
    // Horse 2 has a lap more but is physically behind on the right-hand straight.
    Put(0, 120, 100);
    Put(1, 120, 50);
    Put(2, 120, -120);
    Put(3, 0, 250); // far curve
    Horse(0).m_iPart = Horse(1).m_iPart = Horse(2).m_iPart = 1;
    Horse(3).m_iPart = 2;
    Horse(2).m_iLapCount = 1;
    Reorder();
    EXPECT_EQ(rank.m_arrRank, (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(game::Race().m_iPlayerRank, 2);
    EXPECT_EQ(Horse(2).m_iRank, 1);
    EXPECT_EQ(Horse(1).m_iRank, 4);
}

TEST_F(GameRankTest, ReordersTwiceASecondAndOnlyWhileRacing) {
    GameRank& rank = MakeRank(EuSiteType::enum_sitetype_line, 1);
    Horse(1).m_fTotalRunLength = 10;
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(SecondsToFrames(0.5f) - 1); // 29 frames: 0.483 s
    EXPECT_EQ(rank.m_arrRank, (std::vector<int>{0, 1}));
    EXPECT_EQ(Horse(0).m_iRank, 1); // places are written every racing frame
    Step(2);
    EXPECT_EQ(rank.m_arrRank, (std::vector<int>{1, 0}));
    EXPECT_EQ(game::Race().m_iPlayerRank, 1);

    // Paused: neither order nor places change.
    Horse(0).m_fTotalRunLength = 20;
    Horse(1).m_iRank = 9;
    game::Race().m_euRaceState = EuRaceState::racePause;
    Step(SecondsToFrames(2.0f));
    EXPECT_EQ(rank.m_arrRank, (std::vector<int>{1, 0}));
    EXPECT_EQ(Horse(1).m_iRank, 9);
    game::Race().m_euRaceState = EuRaceState::racing;
    Step(SecondsToFrames(0.5f) + 1);
    EXPECT_EQ(rank.m_arrRank, (std::vector<int>{0, 1}));
    EXPECT_EQ(game::Race().m_iPlayerRank, 2);
}

TEST_F(GameRankTest, AHorseMissingFromTheLineUpRanksLast) {
    GameRank& rank = MakeRank(EuSiteType::enum_sitetype_line, 2);
    lineUp.m_arrHorse[0].reset();
    Horse(1).m_fTotalRunLength = -50;
    Horse(2).m_fTotalRunLength = -40;
    Reorder();
    EXPECT_EQ(rank.m_arrRank, (std::vector<int>{2, 1, 0}));
}

// A horse over the line keeps its arrival place even when it eases off afterwards and is passed in the
// live order; the horses still racing keep their live order behind the finished ones. Horse 3 is the
// player (three AI horses).
TEST_F(GameRankTest, FinishedHorsesKeepTheirArrivalPlacesAheadOfTheRacingOnes) {
    GameRank& rank = MakeRank(EuSiteType::enum_sitetype_line, 3);
    struct Case {
        std::vector<int> lengths; // by id, run length now
        std::vector<int> arrived; // by id, arrival place (0: still racing)
        std::vector<int> order;   // expected, best first
    };
    const std::vector<Case> cases = {
        {{10, 30, 20, 40}, {0, 0, 0, 0}, {3, 1, 2, 0}}, // nobody finished: the live order
        {{10, 30, 20, 40}, {1, 0, 0, 0}, {0, 3, 1, 2}}, // the winner eased off and is last on length
        {{10, 30, 20, 40}, {2, 0, 0, 1}, {3, 0, 1, 2}}, // the player crossed first, horse 0 second
        {{50, 60, 70, 80}, {3, 1, 2, 0}, {1, 2, 0, 3}}, // the player is ahead live but has not crossed
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (int id = 0; id < 4; ++id) {
            Horse(id).m_fTotalRunLength = cases[i].lengths[static_cast<size_t>(id)];
            Horse(id).m_iArrivePlace = cases[i].arrived[static_cast<size_t>(id)];
        }
        Reorder();
        EXPECT_EQ(rank.m_arrRank, cases[i].order);
        EXPECT_EQ(game::Race().m_iPlayerRank,
                  1 + static_cast<int>(std::find(cases[i].order.begin(), cases[i].order.end(), 3) -
                                       cases[i].order.begin()));
    }
    // A horse crossing between two re-orderings takes its place on that very frame.
    Horse(3).m_iArrivePlace = 0;
    Horse(0).m_iArrivePlace = Horse(1).m_iArrivePlace = Horse(2).m_iArrivePlace = 0;
    Reorder();
    Horse(2).m_iArrivePlace = 1;
    Step();
    EXPECT_EQ(Horse(2).m_iRank, 1);
}

} // namespace
