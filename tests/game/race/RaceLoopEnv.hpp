#pragma once
// A race loop with a player and nothing else: the loop's object, the player's horse under its parent
// (a bare controller that only owns the horse model), and helpers to put the player somewhere, give
// it a run length, and line up AI horse models at given run lengths.
#include "RaceTestEnv.hpp"
#include "common/RaceContext.hpp"

#include "common/CommonData.hpp"
#include "engine/core/GameObject.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "horse/IRacePlayer.hpp"
#include "race/GameLogic.hpp"
#include "services/GameServices.hpp"

#include <memory>
#include <vector>

namespace race_test {

// Owns the player's horse model and does nothing else: tests move the horse themselves.
class BarePlayer : public IRacePlayer {
public:
    void SetCollisionForbidAddSpeed() override {}
    void Awake() override {
        PublishPlayer();
        const CHorseEntity e(game::Race().m_AiCount, 10.0f, 2.0f, 2.0f, 100.0f);
        const EuSiteType site =
            game::Services()
                .levelInformation.arrLevel[static_cast<size_t>(game::Services().chooseLevel.m_iLevelNum)]
                .euSite;
        if (site == EuSiteType::enum_sitetype_ring)
            m_objHorse = std::make_shared<CHorseInRingSite>(e, 1.0f, true);
        else
            m_objHorse = std::make_shared<CHorseInLineSite>(e, 1.0f, true);
    }
    void OnDestroy() override { UnpublishPlayer(); }
};

class RaceLoopTest : public RaceTest {
protected:
    // The chosen level's race loop and player, as a race scene creates them; not yet started.
    void CreateLoop(EuSiteType site, int personCount = 1, int matchLength = 1200) {
        UseLevel(MakeLevel(site, matchLength, personCount));
        eng::Scene& scene = eng::SceneManager::Active();
        loop = &scene.CreateObject("GameLogic").AddComponent<GameLogic>();
        eng::GameObject& parent = scene.CreateObject("PlayerHorseParent");
        eng::GameObject& horse = scene.CreateObject("horsePlayer");
        horse.transform().SetParent(&parent.transform(), false);
        player = &horse.AddComponent<BarePlayer>();
    }
    // Runs the first frame: the loop caches the player and lines the horses up.
    void StartRacing() {
        Step();
        game::Race().m_euRaceState = EuRaceState::racing;
    }

    eng::Transform& PlayerTs() { return player->transform(); }
    CHorse& PlayerHorse() { return *player->m_objHorse; }
    void PlacePlayer(float x, float z, float yaw, int runLength) {
        PlayerTs().SetPosition({x, 0.0f, z});
        PlayerTs().SetEulerAngles({0.0f, yaw, 0.0f});
        PlayerHorse().m_fTotalRunLength = runLength;
    }
    // AI horse models at the given run lengths in the loop's line-up (ids 0 .. n - 1).
    void SetAiRunLengths(const std::vector<int>& lengths) {
        for (size_t id = 0; id < lengths.size(); ++id) {
            auto ai = std::make_shared<CHorseInRingSite>(CHorseEntity(static_cast<int>(id), 10, 2, 2, 100),
                                                         0.5f, false);
            ai->m_fTotalRunLength = lengths[id];
            loop->m_InstanHorse->m_arrHorse[id] = ai;
        }
    }

    GameLogic* loop = nullptr;
    BarePlayer* player = nullptr;
};

} // namespace race_test
