// The finish: where it stands on both track kinds, and who finishes when, in which order, with real
// contacts between horse colliders and the finish trigger.
#include "LineUpEnv.hpp"
#include "ai/AiComponents.hpp"
#include "common/RaceContext.hpp"

#include "common/Quar.hpp"
#include "course/CPosSet.hpp"
#include "engine/resources/Assets.hpp"
#include "race/MatchDestination.hpp"
#include "race/RaceComponents.hpp"

#include <cmath>

namespace {

using eng::Vector3;
using race_test::MakeLevel;
namespace math = eng::math;

class MatchDestinationTest : public race_test::LineUpTest {
protected:
    // The shipped finish prefab on the chosen level, placed by its first frame.
    MatchDestination& MakeFinish(EuSiteType site, int matchLength, int aiCount) {
        UseLevel(MakeLevel(site, matchLength, aiCount + 1));
        MakeLineUp(aiCount, site == EuSiteType::enum_sitetype_ring);
        // Horses wait well away from the line.
        for (int id = 0; id <= aiCount; ++id)
            Put(id, 121.0f, -200.0f + 5.0f * static_cast<float>(id));
        RegisterRaceComponents();
        RegisterAiComponents();
        auto& finish = *eng::Assets::Instantiate("SceneFinish").GetComponent<MatchDestination>();
        game::Race().m_euRaceState = EuRaceState::racing;
        Step();
        return finish;
    }
    // Runs horse `id` through the finish with the given run length, and back out of it.
    void Cross(const MatchDestination& finish, int id, int runLength) {
        Horse(id).m_fTotalRunLength = runLength;
        const Vector3 p = finish.transform().position();
        Put(id, p.x, p.z);
        Step();
        Put(id, p.x, p.z - 50.0f);
        Step();
    }
};

TEST_F(MatchDestinationTest, StartsHiddenAndShowsItsLineOnRequest) {
    MatchDestination& finish = MakeFinish(EuSiteType::enum_sitetype_line, 1200, 0);
    ASSERT_TRUE(finish.oDesLine);
    ASSERT_TRUE(finish.oDesFlag);
    EXPECT_FALSE(finish.oDesLine->activeSelf());
    EXPECT_FALSE(finish.oDesFlag->activeSelf());
    EXPECT_EQ(MatchDestination::instance.get(), &finish);
    finish.ShowDestinationLine();
    EXPECT_TRUE(finish.oDesLine->activeSelf());
    EXPECT_TRUE(finish.oDesFlag->activeSelf());
}

TEST_F(MatchDestinationTest, StraightFinishStandsAtTheDistanceLessNinetyOne) {
    for (int length : {600, 1200, 3000}) {
        ResetWorld();
        const Vector3 p = MakeFinish(EuSiteType::enum_sitetype_lineAI, length, 0).transform().position();
        EXPECT_FLOAT_EQ(p.x, 121.0f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        EXPECT_FLOAT_EQ(p.z, static_cast<float>(length - 91));
    }
}

TEST_F(MatchDestinationTest, RingFinishStandsAcrossTheTrackAtThatPointOfTheLap) {
    struct Case {
        int length;
        int row; // position-table row of (length + 40) mod 1200, every 5 units
        const char* where;
    };
    const Case cases[] = {
        {1200, 8, "right-hand straight"},  {2400, 8, "right-hand straight"},
        {1400, 48, "right-hand straight"}, {1500, 68, "far curve"},
        {1800, 128, "left-hand straight"}, {2060, 180, "near curve"},
        {1160, 0, "start of the lap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " " + std::to_string(c.length));
        ResetWorld();
        const eng::Transform& ts = MakeFinish(EuSiteType::enum_sitetype_ring, c.length, 0).transform();
        const std::vector<float>& table = CPosSet::GetInstance().arrToolPos;
        const size_t lane2 = static_cast<size_t>(12 * c.row + 4);
        EXPECT_FLOAT_EQ(ts.position().x, table[lane2]);
        EXPECT_FLOAT_EQ(ts.position().z, table[lane2 + 1]);
        EXPECT_FLOAT_EQ(ts.position().y, 2.5f);
        // It faces the way the horses run there, so its width lies across the track.
        const Vector3 p = ts.position();
        Vector3 racing;
        if (std::abs(p.z) <= 130.0f) {
            racing = p.x > 0 ? Vector3(0, 0, 1) : Vector3(0, 0, -1);
        } else {
            const Vector3 c0(0, p.y, p.z > 0 ? 130.0f : -130.0f);
            const Vector3 u = math::Normalized(p - c0);
            racing = Vector3(-u.z, 0, u.x);
        }
        EXPECT_NEAR(math::Angle(ts.forward(), racing), 0.0f, 0.5f);
    }
}

TEST_F(MatchDestinationTest, AHorseFinishesOnlyOnceItHasRunTheDistance) {
    MatchDestination& finish = MakeFinish(EuSiteType::enum_sitetype_line, 1200, 1);
    Cross(finish, 0, 1199);
    EXPECT_EQ(Horse(0).m_euRaceState, EuRaceState::raceBefore);
    EXPECT_EQ(finish.rankCount, 0);
    Cross(finish, 0, 1200);
    EXPECT_EQ(Horse(0).m_euRaceState, EuRaceState::raceEnd);
    EXPECT_EQ(Horse(0).m_iRank, 1);
    EXPECT_EQ(finish.rankCount, 1);
    EXPECT_TRUE(finish.arrHorseFirstArriveDestination[0]);
}

TEST_F(MatchDestinationTest, ArrivalsArePlacedInOrderAndCountedOnce) {
    MatchDestination& finish = MakeFinish(EuSiteType::enum_sitetype_ring, 1200, 3);
    const int player = 3;
    struct Arrival {
        int id;
        int runLength;
        int rank;      // the horse's place afterwards
        int rankCount; // arrivals so far
        int cheers;
    };
    const Arrival arrivals[] = {
        {2, 1203, 1, 1, 0},      {player, 1201, 2, 2, 1},
        {0, 1250, 3, 3, 1},      {2, 1300, 1, 3, 1}, // a second touch keeps the first place
        {player, 2400, 2, 3, 1},                     // and the cheer plays once
        {1, 40, 0, 3, 1},                            // passing the line on an earlier lap
        {1, 2401, 4, 4, 1},
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE("horse " + std::to_string(a.id) + " at " + std::to_string(a.runLength));
        Cross(finish, a.id, a.runLength);
        EXPECT_EQ(Horse(a.id).m_iRank, a.rank);
        EXPECT_EQ(finish.rankCount, a.rankCount);
        EXPECT_EQ(sounds->cheerCount, a.cheers);
    }
}

TEST_F(MatchDestinationTest, IgnoresTouchesWhenNotRacingAndBodiesThatAreNotHorses) {
    MatchDestination& finish = MakeFinish(EuSiteType::enum_sitetype_line, 1200, 1);
    for (EuRaceState s : {EuRaceState::racePause, EuRaceState::raceEnd, EuRaceState::raceBefore}) {
        game::Race().m_euRaceState = s;
        Cross(finish, 1, 1300);
    }
    EXPECT_EQ(finish.rankCount, 0);
    EXPECT_EQ(sounds->cheerCount, 0);

    game::Race().m_euRaceState = EuRaceState::racing;
    Pos(0).gameObject().SetLayer(CGameObjectLayer::GAME_LAYER_DEFAULT);
    Cross(finish, 0, 1300);
    EXPECT_EQ(finish.rankCount, 0);
    // A body on the AI layer that is not in the line-up has no id.
    auto& stray = eng::SceneManager::Active().CreateObject("stray");
    stray.SetLayer(CGameObjectLayer::GAME_LAYER_AI_HORSE);
    stray.AddComponent<eng::BoxCollider>();
    stray.transform().SetPosition(finish.transform().position());
    Step();
    EXPECT_EQ(finish.rankCount, 0);
}

} // namespace
