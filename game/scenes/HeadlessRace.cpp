/*
 * Runs a race by stepping the scene manager directly. The usual order is LoadChosenRace,
 * UseEmptyCourse if wanted, OpenGate, RunToFinish and then PayResult. The counting functions read
 * the line-up from the race context, and RunToFinish uses them to know when to stop. DensestLevel
 * stands apart: it reads only the level and course tables and needs no loaded race.
 */
#include "scenes/HeadlessRace.hpp"
#include "common/RaceContext.hpp"

#include "common/GameLogicState.hpp"
#include "course/CCourseTable.hpp"
#include "course/ICoursePool.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/resources/Resources.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "player/CAutoplayControls.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"
#include "ui/UiEnd.hpp"
#include "ui/UiTransitionOfEnd.hpp"

#include <algorithm>
#include <stdexcept>

namespace headless_race {

std::string SceneNameOf(EuSiteType site) {
    switch (site) {
    case EuSiteType::enum_sitetype_ring:
        return "GameScence";
    case EuSiteType::enum_sitetype_line:
    case EuSiteType::enum_sitetype_lineAI:
        return "DirectFarmScence";
    default:
        return "";
    }
}

// Both checks throw before the scenes are registered or the driver is replaced, so a bad level
// leaves those as they were. The autoplay driver is put in place before the load, ready for the
// scene's player.
void LoadChosenRace() {
    game::Services().levelInformation.EnsureLoaded();
    const int n = game::Services().chooseLevel.m_iLevelNum;
    // The level number is a zero-based index, so it must also lie below the table's size before it
    // is used to read arrLevel.
    if (!LevelInformation::IsValidLevel(n) ||
        n >= static_cast<int>(game::Services().levelInformation.arrLevel.size()))
        throw std::invalid_argument("no level " + std::to_string(n));
    const std::string name =
        SceneNameOf(game::Services().levelInformation.arrLevel[static_cast<size_t>(n)].euSite);
    if (name.empty()) throw std::invalid_argument("level " + std::to_string(n + 1) + " has no race track");
    RegisterScenes();
    UseAutoplay();
    eng::SceneManager::LoadScene(name);
}

void UseAutoplay() {
    IPlayerControlSource::Driver().Fill(std::make_shared<CAutoplayControls>());
}

void OpenGate() {
    game::Race().m_bOpenDoor = true;
}

void UseEmptyCourse() {
    ICoursePool::Slot().FillWithNull(std::make_shared<CEmptyCoursePool>(),
                                     "a race on an empty course: no obstacles and no pickups on purpose");
}

// Parses the course of each level with the right number of horses, so its cost grows with the
// number of matching levels.
int DensestLevel(int horses) {
    LevelInformation& levels = game::Services().levelInformation;
    levels.EnsureLoaded();
    int best = -1;
    size_t most = 0;
    for (int n = 0; n < static_cast<int>(levels.arrLevel.size()); ++n) {
        const Level& level = levels.arrLevel[static_cast<size_t>(n)];
        if (level.sPersonCount != horses) continue;
        const bool line = level.euSite == EuSiteType::enum_sitetype_line ||
                          level.euSite == EuSiteType::enum_sitetype_lineAI;
        const std::string name = CCourseTable::ResourceName(n);
        size_t objects = 0;
        for (const std::vector<Node>& lap : CCourseTable::Parse(eng::Resources::LoadText(name), line, name))
            objects += static_cast<size_t>(std::count_if(lap.begin(), lap.end(), [](const Node& node) {
                // Nodes marked enum_default do not count as course objects.
                return node.toolName != EuToolName::enum_default;
            }));
        // The test on best lets a matching level with no objects be chosen at all, and the strict
        // comparison keeps the first of equals: counts of 40, 55 and 55 give the second level.
        if (best < 0 || objects > most) {
            best = n;
            most = objects;
        }
    }
    return best;
}

// Empty places in the line-up are left out, and with no line-up the count is 0. FinishedCount
// follows the same rules, so the two can be compared.
int HorseCount() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return 0;
    int n = 0;
    for (int id = 0; id < static_cast<int>(lineUp->m_arrHorse.size()); ++id)
        if (lineUp->Horse(id)) ++n;
    return n;
}

int FinishedCount() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return 0;
    int n = 0;
    for (int id = 0; id < static_cast<int>(lineUp->m_arrHorse.size()); ++id)
        if (const CHorse* h = lineUp->Horse(id); h && h->m_euRaceState == EuRaceState::raceEnd) ++n;
    return n;
}

bool AllFinished() {
    const int n = HorseCount();
    // Without n > 0, a race that has no line-up yet would compare 0 with 0 and count as finished,
    // and RunToFinish would stop before its first frame.
    return n > 0 && FinishedCount() == n;
}

// The result screen needs the one frame stepped here before bSaved can be read. The answer is also
// false when that screen did not appear or has not saved.
bool PayResult() {
    UiTransitionOfEnd* transition = UiTransitionOfEnd::instance.get();
    if (!transition) return false;
    transition->ShowResultScreen();
    eng::SceneManager::Step();
    return UiEnd::instance && UiEnd::instance->bSaved;
}

// The finish is tested before each step, so a race already over returns 0. A result equal to
// maxFrames may mean either a finish on the last frame or a timeout; AllFinished tells them apart.
int RunToFinish(int maxFrames) {
    int frames = 0;
    while (frames < maxFrames && !AllFinished()) {
        eng::SceneManager::Step();
        ++frames;
    }
    return frames;
}

} // namespace headless_race
