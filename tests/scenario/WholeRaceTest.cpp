// Whole races in both race scenes with the shipped tables and courses, driven by the lane-following
// stand-in riders: the field waits behind the gate, the gate opens, laps are counted, the ranking
// changes, and every horse finishes, in order, having run the race distance, with real guard-bar,
// horse and course contacts.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "common/CommonData.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "horse/CHorseLineUp.hpp"
#include "race/GameLogic.hpp"
#include "race/GameRank.hpp"
#include "race/MatchDestination.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kMaxRaceFrames = 60 * 60 * 15;

// The first shipped level that races `horses` horses, turned into a race of `length` on `site`.
int ChooseShippedLevel(int horses, EuSiteType site, int length) {
    game::Services().levelInformation.Init();
    for (int n = 0; n < LevelInformation::LEVEL_COUNT; ++n) {
        Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)];
        if (l.sPersonCount != horses) continue;
        l.euSite = site;
        l.sMatchLength = static_cast<int16_t>(length);
        game::Services().chooseLevel.m_iLevelNum = n;
        return n;
    }
    return -1;
}

struct RaceLog {
    std::vector<int> arrivalIds;     // in arrival order
    std::map<int, int> arrivalPlace; // id -> place given by the finish
    std::map<int, int> runAtArrival; // id -> run length when it finished
    int rankChanges = 0;
    // id -> the nearest and farthest it ran from the track axis on a straight while racing.
    std::map<int, std::pair<float, float>> laneRange;
    // ids of the horses that were seen in the air.
    std::set<int> jumped;
    bool raceBeforeUntilGate = true;
};

class WholeRace : public race_test::RaceTest {
protected:
    const CHorseLineUp& LineUp() const { return *game::Race().m_pInstanHorse; }

    // Runs the chosen race from the scene load to the last arrival and records what happened.
    RaceLog RunRace(int waitFrames = 90, bool withCourse = true) {
        RaceLog log;
        headless_race::LoadChosenRace();
        // The scene's sound player registered itself; count what the race asks of it instead.
        IRaceSounds::Slot().Fill(sounds);
        if (!withCourse) headless_race::UseEmptyCourse();
        Step();
        const int horses = headless_race::HorseCount();
        if (horses != game::Race().m_iHorseCount) {
            // A fatal failure, so that the test stops at its ASSERT_NO_FATAL_FAILURE.
            [&] { FAIL() << "lined up " << horses << " of " << game::Race().m_iHorseCount << " horses"; }();
            return log;
        }
        // Behind the gate nobody moves.
        std::vector<eng::Vector3> start;
        for (int id = 0; id < horses; ++id)
            start.push_back(LineUp().HorsePos(id)->position());
        for (int i = 0; i < waitFrames; ++i) {
            Step();
            log.raceBeforeUntilGate &= game::Race().m_euRaceState == EuRaceState::raceBefore;
        }
        for (int id = 0; id < horses; ++id)
            EXPECT_EQ(LineUp().HorsePos(id)->position(), start[static_cast<size_t>(id)]) << "horse " << id;

        headless_race::OpenGate();
        std::vector<int> lastOrder;
        for (int frame = 0; frame < kMaxRaceFrames && !headless_race::AllFinished(); ++frame) {
            Step();
            for (int id = 0; id < horses; ++id) {
                if (LineUp().Horse(id)->m_bJump) log.jumped.insert(id);
                const eng::Vector3 p = LineUp().HorsePos(id)->position();
                if (std::abs(p.z) < 120.0f && LineUp().Horse(id)->m_euRaceState == EuRaceState::racing) {
                    auto [it, fresh] = log.laneRange.try_emplace(id, std::abs(p.x), std::abs(p.x));
                    it->second.first = std::min(it->second.first, std::abs(p.x));
                    it->second.second = std::max(it->second.second, std::abs(p.x));
                }
            }
            for (int id = 0; id < horses; ++id) {
                const CHorse* h = LineUp().Horse(id);
                if (h->m_euRaceState != EuRaceState::raceEnd || log.arrivalPlace.count(id)) continue;
                log.arrivalIds.push_back(id);
                log.arrivalPlace[id] = MatchDestination::instance->rankCount;
                log.runAtArrival[id] = h->m_fTotalRunLength;
            }
            if (auto* rank = eng::SceneManager::Active().Find("GameRank")) {
                const std::vector<int>& order = rank->GetComponent<GameRank>()->m_arrRank;
                if (!lastOrder.empty() && order != lastOrder) ++log.rankChanges;
                lastOrder = order;
            }
        }
        return log;
    }

    void ExpectFinishedInOrder(const RaceLog& log, int length) {
        const int horses = game::Race().m_iHorseCount;
        EXPECT_TRUE(log.raceBeforeUntilGate);
        ASSERT_TRUE(headless_race::AllFinished()) << headless_race::FinishedCount() << " of " << horses;
        ASSERT_EQ(static_cast<int>(log.arrivalIds.size()), horses);
        for (int i = 0; i < horses; ++i) {
            const int id = log.arrivalIds[static_cast<size_t>(i)];
            SCOPED_TRACE("horse " + std::to_string(id));
            EXPECT_EQ(log.arrivalPlace.at(id), i + 1);
            EXPECT_GE(log.runAtArrival.at(id), length);
            EXPECT_LT(log.runAtArrival.at(id), length + 30);
        }
        EXPECT_EQ(MatchDestination::instance->rankCount, horses);
    }
};

TEST_F(WholeRace, SevenHorsesRunTwoLapsOfTheRingAndFinishInOrder) {
    ASSERT_GE(ChooseShippedLevel(7, EuSiteType::enum_sitetype_ring, 2400), 0);
    RaceLog log;
    ASSERT_NO_FATAL_FAILURE(log = RunRace());
    ASSERT_NO_FATAL_FAILURE(ExpectFinishedInOrder(log, 2400));
    EXPECT_GT(log.rankChanges, 0);
    for (int id = 0; id < game::Race().m_iHorseCount; ++id)
        EXPECT_GE(LineUp().Horse(id)->m_iLapCount, 2) << "horse " << id;
    EXPECT_EQ(game::Race().m_euRaceState, EuRaceState::racing);
}

TEST_F(WholeRace, SevenHorsesRunTheStraightTrackAndFinishInOrder) {
    ASSERT_GE(ChooseShippedLevel(7, EuSiteType::enum_sitetype_line, 1800), 0);
    RaceLog log;
    ASSERT_NO_FATAL_FAILURE(log = RunRace());
    ASSERT_NO_FATAL_FAILURE(ExpectFinishedInOrder(log, 1800));
    EXPECT_GT(log.rankChanges, 0);
    // The straight track's finish stands where the distance is run.
    EXPECT_FLOAT_EQ(MatchDestination::instance->transform().position().z, 1800.0f - 91.0f);
}

// On the shipped course the computer horses pass each other and steer round what they cannot jump: at
// least two change lane by more than a lane's width on the straights, and every horse still finishes in
// order.
TEST_F(WholeRace, ComputerHorsesChangeLanesAndStillFinish) {
    ASSERT_GE(ChooseShippedLevel(7, EuSiteType::enum_sitetype_ring, 1200), 0);
    RaceLog log;
    ASSERT_NO_FATAL_FAILURE(log = RunRace(1));
    ASSERT_NO_FATAL_FAILURE(ExpectFinishedInOrder(log, 1200));
    int changed = 0;
    for (int id = 0; id < game::Race().m_AiCount; ++id)
        if (auto it = log.laneRange.find(id);
            it != log.laneRange.end() && it->second.second - it->second.first > 2.8f)
            ++changed;
    EXPECT_GE(changed, 2);
    // They jump fences, water and sand through the horse animation, as the player's horse does.
    int aiJumped = 0;
    for (int id : log.jumped)
        aiJumped += id < game::Race().m_AiCount;
    EXPECT_GE(aiJumped, 2);
}

TEST_F(WholeRace, TheSameSeedRunsTheSameRace) {
    std::vector<std::vector<int>> arrivals;
    std::vector<uint64_t> frames;
    std::vector<eng::Vector3> lastPlayerPos;
    for (int run = 0; run < 2; ++run) {
        ResetWorld();
        ASSERT_GE(ChooseShippedLevel(7, EuSiteType::enum_sitetype_ring, 1200), 0);
        RaceLog log;
        ASSERT_NO_FATAL_FAILURE(log = RunRace(1));
        arrivals.push_back(log.arrivalIds);
        frames.push_back(eng::Time::frameCount());
        lastPlayerPos.push_back(LineUp().HorsePos(game::Race().m_AiCount)->position());
    }
    EXPECT_EQ(arrivals[0], arrivals[1]);
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_EQ(lastPlayerPos[0], lastPlayerPos[1]);
}

TEST_F(WholeRace, ThePlayerAloneFinishesEitherTrack) {
    for (EuSiteType site : {EuSiteType::enum_sitetype_ring, EuSiteType::enum_sitetype_lineAI}) {
        SCOPED_TRACE(static_cast<int>(site));
        ResetWorld();
        ASSERT_GE(ChooseShippedLevel(1, site, 1200), 0);
        RaceLog log;
        ASSERT_NO_FATAL_FAILURE(log = RunRace(1));
        ASSERT_NO_FATAL_FAILURE(ExpectFinishedInOrder(log, 1200));
        EXPECT_EQ(sounds->cheerCount, 1);
    }
}

} // namespace
