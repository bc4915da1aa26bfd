// Every shipped scene fills every seam its objects call up through, with a real implementation, and
// every horse body it races is a pickup rider; leaving the scene empties its seams again, so nothing
// of one race is left for code that runs after it.
#include "common/RaceContext.hpp"
#include "game/race/RaceTestEnv.hpp"

#include "common/GameLogicState.hpp"
#include "common/RaceContext.hpp"
#include "course/ICoursePool.hpp"
#include "course/ICourseRider.hpp"
#include "engine/core/GameObject.hpp"
#include "horse/CHorseLineUp.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"
#include "scenes/RaceSeams.hpp"
#include "scenes/Scenes.hpp"
#include "services/GameServices.hpp"

#include <map>
#include <set>
#include <string>

namespace {

// The seams each shipped scene must fill. A scene the registry knows but this table does not fails:
// add its seams here.
const std::map<std::string, std::set<std::string>>& SeamsOfScene() {
    static const std::set<std::string> race = {"ICoursePool",   "IRaceSounds",  "ICourseSounds",
                                               "IRaceOverlays", "IHorseHooks",  "ISceneryWind",
                                               "IHoofSounds",   "IRaceTutorial"};
    // The menu scene answers the bridge's and the saved state's calls to the screens; the loading
    // scene calls nothing upward: it only loads the scene it was asked for.
    static const std::map<std::string, std::set<std::string>> table = {
        {"GameScence", race},
        {"DirectFarmScence", race},
        {"StartScence", {"IPlatformUiHooks", "IProgressUiHooks"}},
        {"ShiftScence", {}}};
    return table;
}

class SceneSeams : public race_test::RaceTest {
protected:
    void SetUp() override {
        race_test::RaceTest::SetUp();
        // No seam filled by the fixture: only what the scene fills counts.
        ICoursePool::Slot().Clear();
        IRaceOverlays::Slot().Clear();
        IRaceSounds::Slot().Clear();
        for (const race_seams::SeamState& seam : race_seams::RaceSeamStates())
            ASSERT_FALSE(seam.filled) << seam.name;
        game::Services().levelInformation.Init();
        RegisterScenes();
        eng::SceneManager::Register("Empty", [](eng::Scene&) {});
    }
};

TEST_F(SceneSeams, EveryShippedSceneFillsEverySeamWithARealImplementation) {
    int scenes = 0;
    for (const std::string& name : eng::SceneManager::RegisteredNames()) {
        if (name == "Empty") continue;
        SCOPED_TRACE(name);
        ++scenes;
        auto it = SeamsOfScene().find(name);
        ASSERT_NE(it, SeamsOfScene().end()) << "a shipped scene with no seam list";
        game::Services().chooseLevel.m_iLevelNum = 3; // a level with computer horses
        eng::SceneManager::LoadScene(name);
        Step();
        const bool raceScene = it->second.count("ICoursePool") > 0;
        std::set<std::string> filled;
        for (const race_seams::SeamState& s : race_seams::RaceSeamStates()) {
            if (!s.filled) continue;
            filled.insert(s.name);
            EXPECT_TRUE(s.nullReason.empty()) << s.name << " holds a null implementation: " << s.nullReason;
        }
        for (const GameServices::SeamState& s : game::Services().Seams()) {
            if (!s.filled) continue;
            filled.insert(s.name);
            EXPECT_FALSE(s.null) << s.name << " holds a null implementation";
        }
        for (const std::string& seam : it->second)
            EXPECT_TRUE(filled.count(seam)) << seam << " left empty";
        if (!raceScene) {
            eng::SceneManager::LoadScene("Empty");
            continue;
        }
        // A race scene fills every race seam, those added after this table too.
        for (const race_seams::SeamState& s : race_seams::RaceSeamStates())
            EXPECT_TRUE(s.filled) << s.name << " left empty";

        // Every horse of the line-up rides as a pickup rider with a skill runner.
        const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
        ASSERT_NE(lineUp, nullptr);
        ASSERT_GT(lineUp->Count(), 1);
        for (int id = 0; id < lineUp->Count(); ++id) {
            const eng::Transform* body = lineUp->HorsePos(id);
            ASSERT_NE(body, nullptr);
            ICourseRider* rider = body->gameObject().GetComponent<ICourseRider>();
            ASSERT_NE(rider, nullptr) << "horse " << id;
            EXPECT_NE(rider->GetHorseSkill(), nullptr) << "horse " << id;
        }

        // Leaving the scene empties them.
        eng::SceneManager::LoadScene("Empty");
        for (const race_seams::SeamState& s : race_seams::RaceSeamStates())
            EXPECT_FALSE(s.filled) << s.name << " outlived its scene";
    }
    EXPECT_EQ(scenes, static_cast<int>(SeamsOfScene().size()));
}

// The race scene owns its race: while it stands the race is bound, leaving the scene ends it, and
// loading a race again starts from a fresh race whatever the last one had come to.
TEST_F(SceneSeams, EachRaceSceneOwnsAFreshRaceThatEndsWithIt) {
    game::Services().chooseLevel.m_iLevelNum = 3;
    game::UnbindRace(m_race.get()); // only the scene's own race counts here
    for (const char* name : {"GameScence", "DirectFarmScence"}) {
        SCOPED_TRACE(name);
        eng::SceneManager::LoadScene(name);
        Step();
        RaceContext* first = game::CurrentRace();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_iHorseCount, first->m_AiCount + 1);
        EXPECT_GT(first->m_AiCount, 0);
        first->m_euRaceState = EuRaceState::raceEnd;
        first->m_bOpenDoor = true;
        first->m_iPlayerRank = 5;
        first->fStartRacingTime = 99.0f;

        eng::SceneManager::LoadScene("Empty");
        EXPECT_EQ(game::CurrentRace(), nullptr);

        eng::SceneManager::LoadScene(name);
        RaceContext* second = game::CurrentRace();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->m_euRaceState, EuRaceState::raceBefore);
        EXPECT_FALSE(second->m_bOpenDoor);
        EXPECT_EQ(second->m_iPlayerRank, 0);
        EXPECT_EQ(second->fStartRacingTime, 0.0f);
        eng::SceneManager::LoadScene("Empty");
    }
}

} // namespace
