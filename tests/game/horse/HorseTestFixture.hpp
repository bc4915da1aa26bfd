#pragma once
// Shared set-up of the horse model tests: a clean engine and race state, horse models of known stats,
// scene objects standing in for horses, bars and hazards, and contacts built by hand.
#include "common/CommonData.hpp"
#include "common/GameLogicState.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/Contact.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseHooks.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/CFileData.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace horse_test {

// Horse hooks that do nothing: the horse model's own reactions are under test, not the scene's.
struct NoHorseHooks : IHorseHooks {
    void ForbidPlayerAddSpeed() override {}
    void PlayEasySound() override {}
    void PlayWaterSound() override {}
    void SetSplashPos(int, const eng::Vector3&) override {}
    void ResetSplashPos(int) override {}
    void SetDustPos(int, const eng::Vector3&) override {}
    void ResetDustPos(int) override {}
};

// Base speed 10 (top speed 20), power 10, stamina coefficient 2, stamina capacity 100.
inline CHorseEntity Entity(int id = 0, float speed = 10.0f, float power = 10.0f, float stamina = 2.0f,
                           float maxStamina = 100.0f) {
    return CHorseEntity(id, speed, power, stamina, maxStamina);
}

// Runs `frames` logic frames of the clock (nothing else).
inline void AdvanceFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        eng::Time::AdvanceFrame();
}
inline void AdvanceSeconds(float seconds) {
    AdvanceFrames(static_cast<int>(std::lround(seconds / eng::Time::kFixedStep)));
}

inline void ExpectNearXZ(const eng::Vector3& p, float x, float z, float eps = 1e-3f) {
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.z, z, eps);
}

class HorseTest : public testing::Test {
protected:
    // The race the horses run in: built here, fresh for every test.
    RaceContext race;

    void SetUp() override {
        eng::ResetEngine();
        game::BindRace(&race);
        CommonData::Reset();
        CHorseHooks::Slot().FillWithNull(std::make_shared<NoHorseHooks>(),
                                         "horse model tests: no race scene around the horse");
    }
    void TearDown() override {
        game::UnbindRace(&race);
        CHorseHooks::Slot().Clear();
    }

    eng::Scene& scene() { return eng::SceneManager::Active(); }

    // A scene object on a layer at a world position, facing `yaw` degrees.
    eng::GameObject& Object(const std::string& name, int layer, eng::Vector3 pos = {0, 0, 0},
                            float yaw = 0.0f) {
        eng::GameObject& go = scene().CreateObject(name);
        go.SetLayer(layer);
        go.transform().SetPosition(pos);
        go.transform().SetEulerAngles({0, yaw, 0});
        return go;
    }

    // A course hazard as the pool lays it out: a named parent with a touched part on `layer` below it.
    eng::GameObject& Hazard(const std::string& name, int layer, eng::Vector3 pos) {
        eng::GameObject& parent = Object(name, 0, pos);
        eng::GameObject& part = Object(name + "_range", layer, pos);
        part.transform().SetParent(&parent.transform());
        return part;
    }

    static eng::Contact ContactWith(eng::GameObject& other) {
        eng::Contact c;
        c.other = &other;
        return c;
    }
    static eng::Contact ContactWith(eng::GameObject& other, eng::Vector3 point) {
        eng::Contact c = ContactWith(other);
        c.points[0].point = point;
        c.pointCount = 1;
        return c;
    }

    // Lists the given models and horse objects as the race's line-up; the last one is the player's.
    void LineUp(std::initializer_list<std::pair<std::shared_ptr<CHorse>, eng::GameObject*>> horses) {
        m_lineUp.m_arrHorse.clear();
        m_lineUp.m_arrHorsePos.clear();
        for (auto& [model, go] : horses) {
            m_lineUp.m_arrHorse.push_back(model);
            m_lineUp.m_arrHorsePos.emplace_back(&go->transform());
        }
        game::Race().SetAiCount(static_cast<int>(horses.size()) - 1);
        game::Race().m_pInstanHorse = &m_lineUp;
    }

    CHorseLineUp m_lineUp;
};

} // namespace horse_test
