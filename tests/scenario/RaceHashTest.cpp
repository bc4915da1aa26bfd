// The race's state hash: five shipped levels of each track kind, each raced twice in one process with
// the same seed, end in the same state; another seed ends elsewhere. A race that kept anything from the
// one before it, or that read anything but the seed and its controls, shows here.
#include "game/race/RaceTestEnv.hpp"

#include "engine/core/Random.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/RaceStateHash.hpp"
#include "services/GameServices.hpp"

#include <vector>

namespace {

constexpr int kMaxRaceFrames = 60 * 60 * 15;
constexpr int kLevelsPerKind = 5;

class RaceHash : public race_test::RaceTest {
protected:
    // The first shipped levels of each track kind with computer horses (the only ones that draw from the
    // seed: a lone stand-in rider follows its lane the same way whatever the seed).
    static std::vector<int> Levels() {
        game::Services().levelInformation.Init();
        std::vector<int> ring, line;
        for (int n = 0; n < LevelInformation::LEVEL_COUNT; ++n) {
            const Level& l = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)];
            if (l.sPersonCount < 2) continue;
            const bool isRing = l.euSite == EuSiteType::enum_sitetype_ring;
            std::vector<int>& kind = isRing ? ring : line;
            if (static_cast<int>(kind.size()) < kLevelsPerKind) kind.push_back(n);
        }
        ring.insert(ring.end(), line.begin(), line.end());
        return ring;
    }

    uint64_t Race(int level, unsigned long long seed) {
        ResetWorld();
        game::Services().levelInformation.Init();
        game::Services().chooseLevel.m_iLevelNum = level;
        eng::Random::InitState(seed);
        headless_race::LoadChosenRace();
        headless_race::OpenGate();
        headless_race::RunToFinish(kMaxRaceFrames);
        EXPECT_TRUE(headless_race::AllFinished()) << "level " << level + 1;
        return race_hash::CurrentRaceHash();
    }
};

TEST_F(RaceHash, TheSameSeedEndsInTheSameStateAndAnotherSeedDoesNot) {
    const std::vector<int> levels = Levels();
    ASSERT_EQ(levels.size(), 2u * kLevelsPerKind);
    for (int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const uint64_t first = Race(level, 7);
        EXPECT_EQ(Race(level, 7), first);
        EXPECT_NE(Race(level, 8), first);
    }
}

} // namespace
