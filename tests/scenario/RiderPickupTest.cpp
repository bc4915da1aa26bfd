// The shipped stand-in riders take what the course hands them: in a whole race with the real pool a
// coin the player's or an AI horse's body touches counts for that horse, and a magnet given to the
// player (as the magnet pickup gives it, through the rider interface) pulls coins from beside the lane
// so the player ends with more of them than without.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "course/CourseHorses.hpp"
#include "course/ICourseRider.hpp"
#include "engine/core/Random.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "horse/IRacePlayer.hpp"
#include "scenes/HeadlessRace.hpp"
#include "services/GameServices.hpp"

#include <vector>

namespace {

constexpr int kMaxRaceFrames = 60 * 60 * 15;

class RiderPickups : public race_test::RaceTest {
protected:
    // Coins of every horse by id at the finish of `level`; with `magnet`, the player's rider is given
    // a magnet for its whole race, renewed whenever it runs out.
    std::vector<int> RaceCoins(int level, bool magnet) {
        ResetWorld();
        game::Services().levelInformation.Init();
        game::Services().chooseLevel.m_iLevelNum = level;
        eng::Random::InitState(5);
        headless_race::LoadChosenRace();
        headless_race::OpenGate();
        ICourseRider* rider = course_horses::RiderOf(IRacePlayer::m_oInstance->gameObject());
        EXPECT_NE(rider, nullptr);
        for (int f = 0; f < kMaxRaceFrames && !headless_race::AllFinished(); ++f) {
            if (magnet && rider && f % (60 * 10) == 0) rider->SetMagnetTime(CommonData::MAGNET_TIME);
            eng::SceneManager::Step();
        }
        EXPECT_TRUE(headless_race::AllFinished());
        std::vector<int> coins;
        const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
        for (int id = 0; lineUp && id < lineUp->Count(); ++id)
            coins.push_back(lineUp->Horse(id) ? lineUp->Horse(id)->m_iCoinCount : -1);
        return coins;
    }
};

TEST_F(RiderPickups, CoinsCountForTheHorseThatTookThemAndAMagnetPullsMore) {
    for (int level : {3, 23}) { // a ring and a straight level with computer horses
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const std::vector<int> plain = RaceCoins(level, false);
        ASSERT_GE(plain.size(), 2u);
        const int player = plain.back();
        EXPECT_GT(player, 0);
        int aiCoins = 0;
        for (size_t id = 0; id + 1 < plain.size(); ++id)
            aiCoins += plain[id];
        EXPECT_GT(aiCoins, 0);
        const std::vector<int> pulled = RaceCoins(level, true);
        ASSERT_EQ(pulled.size(), plain.size());
        EXPECT_GT(pulled.back(), player);
    }
}

} // namespace
