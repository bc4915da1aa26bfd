#include "RaceSeries.hpp"

#include "ProcessMemory.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/HeadlessRace.hpp"
#include "scenes/RaceStateHash.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/ShiftToNextScence.hpp"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The loading scene loads its target one frame after it comes up; a few frames more than that is a
// scene change that never happens.
constexpr int kShiftFrames = 10;

EuShiftNextScence ShiftFor(EuSiteType site) {
    return headless_race::SceneNameOf(site) == "GameScence" ? enum_next_scence_game_ring
                                                            : enum_next_scence_game_linear;
}

// Through the loading scene to the race of the zero-based `level`; false when it never arrives.
bool ShiftToRace(int level) {
    game::Services().chooseLevel.m_iLevelNum = level;
    const Level& record = game::Services().levelInformation.arrLevel[static_cast<size_t>(level)];
    const std::string target = headless_race::SceneNameOf(record.euSite);
    if (target.empty()) return false;
    ShiftToNextScence::ShiftTo(ShiftFor(record.euSite));
    for (int i = 0; i < kShiftFrames && eng::SceneManager::ActiveName() != target; ++i)
        eng::SceneManager::Step();
    return eng::SceneManager::ActiveName() == target;
}

void PrintRow(int race, int level, int frames) {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    const CHorse* p = lineUp ? lineUp->Horse(game::Race().m_AiCount) : nullptr;
    std::printf("{\"race\":%d,\"level\":%d,\"finished\":%s,\"rank\":%d,\"horses\":%d,\"jumps\":%d,"
                "\"frames\":%d,\"hash\":\"%016llx\",\"rss_kb\":%ld,\"peak_rss_kb\":%ld}\n",
                race, level + 1, headless_race::AllFinished() ? "true" : "false", p ? p->m_iRank : 0,
                headless_race::HorseCount(), p ? p->m_iJumpTimesSuccess : 0, frames,
                static_cast<unsigned long long>(race_hash::CurrentRaceHash()), process_memory::ResidentKb(),
                process_memory::PeakResidentKb());
    std::fflush(stdout);
}

} // namespace

int RunRaceSeries(const RaceOptions& o, long maxFrames, bool seeded, unsigned long long seed) {
    game::Services().levelInformation.EnsureLoaded();
    RegisterScenes();
    const int frameLimit = maxFrames >= 0 ? static_cast<int>(maxFrames) : kMaxRaceFrames;
    bool allFinished = true;
    try {
        for (int race = 1; race <= o.races; ++race) {
            const int level = (o.level - 1 + race - 1) % LevelInformation::LEVEL_COUNT;
            if (seeded) eng::Random::InitState(seed);
            process_memory::ResetPeak();
            // The bot rides, as in every autoplay race: the race controls of a race from the menus
            // would leave the horse to run unpushed and never jump.
            headless_race::UseAutoplay();
            if (!ShiftToRace(level)) {
                std::fprintf(stderr, "trotvale: race %d: the loading scene never reached level %d\n", race,
                             level + 1);
                return 2;
            }
            headless_race::OpenGate();
            PrintRow(race, level, headless_race::RunToFinish(frameLimit));
            allFinished = allFinished && headless_race::AllFinished();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trotvale: %s\n", e.what());
        return 2;
    }
    return allFinished ? 0 : 1;
}
