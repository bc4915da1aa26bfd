#pragma once
// A line-up written by the test: horse objects with their models, listed by id and published to the
// race as the live line-up, so that ranking, finish and gate can be tested without a race loop.
#include "RaceTestEnv.hpp"
#include "common/RaceContext.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "horse/CHorseLineUp.hpp"

#include <memory>
#include <string>

namespace race_test {

class LineUpTest : public RaceTest {
protected:
    // `aiCount` AI horses and the player (id aiCount), all models of the track kind, objects at the
    // origin with a horse collider on the horse layers.
    void MakeLineUp(int aiCount, bool ring) {
        game::Race().SetAiCount(aiCount);
        lineUp.m_arrHorse.clear();
        lineUp.m_arrHorsePos.clear();
        for (int id = 0; id <= aiCount; ++id) {
            const bool isPlayer = id == aiCount;
            const CHorseEntity e(id, 10.0f, 2.0f, 2.0f, 100.0f);
            std::shared_ptr<CHorse> model;
            if (ring)
                model = std::make_shared<CHorseInRingSite>(e, 0.5f, isPlayer);
            else
                model = std::make_shared<CHorseInLineSite>(e, 0.5f, isPlayer);
            auto& o =
                eng::SceneManager::Active().CreateObject(isPlayer ? "horsePlayer" : "horseAiLatest(Clone)");
            o.SetLayer(isPlayer ? CGameObjectLayer::GAME_LAYER_PLAYER_HORSE
                                : CGameObjectLayer::GAME_LAYER_AI_HORSE);
            o.AddComponent<eng::BoxCollider>(eng::Vector3(0.8f, 1.6f, 2.4f), eng::Vector3(0.0f, 0.8f, 0.0f));
            lineUp.m_arrHorse.push_back(model);
            lineUp.m_arrHorsePos.emplace_back(&o.transform());
        }
        game::Race().m_pInstanHorse = &lineUp;
    }
    CHorse& Horse(int id) { return *lineUp.Horse(id); }
    eng::Transform& Pos(int id) { return *lineUp.HorsePos(id); }
    void Put(int id, float x, float z) { Pos(id).SetPosition({x, CommonData::HORSE_Y_POS, z}); }

    CHorseLineUp lineUp;
};

} // namespace race_test
