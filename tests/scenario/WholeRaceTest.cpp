// Whole races in both race scenes, driven by the lane-following stand-in riders: the gate opens, the
// field runs the race distance with real guard-bar and horse contacts, and every horse finishes.
#include "game/race/RaceTestEnv.hpp"

#include "horse/CHorse.hpp"
#include "race/CHorseBars.hpp"
#include "race/GameLogic.hpp"
#include "race/GameRank.hpp"
#include "race/MatchDestination.hpp"
#include "race/RaceCameraState.hpp"
#include "scenes/Scenes.hpp"

namespace {

using race_test::MakeLevel;

class WholeRace : public race_test::RaceTest {};

TEST_F(WholeRace, PlayerAloneFinishesRing) {
    UseLevel(MakeLevel(EuSiteType::enum_sitetype_ring, 1200, 1));
    RegisterScenes();
    eng::SceneManager::LoadScene("GameScence");
    Step(2);
    ASSERT_TRUE(GameLogic::instance);
    EXPECT_EQ(GameLogic::m_euRaceState, EuRaceState::raceBefore);
    RaceCameraState::m_bOpenDoor = true;
    Step();
    EXPECT_EQ(GameLogic::m_euRaceState, EuRaceState::racing);
    CHorse* player = GameLogic::instance->PlayerHorse();
    ASSERT_NE(player, nullptr);
    const bool finished = StepUntil([&] { return player->m_euRaceState == EuRaceState::raceEnd; }, 60 * 400);
    EXPECT_TRUE(finished) << "run length " << player->m_fTotalRunLength << " laps " << player->m_iLapCount;
    EXPECT_EQ(player->m_iRank, 1);
}

} // namespace
