// The line-up: AI horses built from the AI table with their looks and actors, placed with the player
// around the gate on both track kinds, and every horse listed by id.
#include "RaceLoopEnv.hpp"
#include "ai/AiComponents.hpp"
#include "common/RaceContext.hpp"

#include "ai/AiHorse.hpp"
#include "player/PlayerComponents.hpp"
#include "progress/LevelOfAiHorse.hpp"
#include "race/CHorseBars.hpp"
#include "race/HourseMaterial.hpp"
#include "race/RaceComponents.hpp"
#include "services/GameServices.hpp"

#include <string>
#include <vector>

namespace {

using eng::Vector3;

// AI record k of level 1: speed 8 + k, speed limit 99 (not used), stamina limit 80 + k, power 3 + k,
// stamina coefficient 2 + k, shares 0.6 and 0.8, jump probability 0.5 + k / 100.
std::string AiTable(int records) {
    std::string s;
    for (int k = 0; k < records; ++k) {
        const auto f = [k](float base, float step) {
            return std::to_string(base + step * static_cast<float>(k));
        };
        // Record 1 reads 1,0,0,99,81,4,9,3,0.6,0.8,0.51, apart from the trailing zeros of
        // to_string. The order is the one the loader expects, with power ahead of speed.
        s += "1,0,0,99," + f(80, 1) + "," + f(3, 1) + "," + f(8, 1) + "," + f(2, 1) + ",0.6,0.8," +
             f(0.5f, 0.01f) + "|";
    }
    return s;
}

class CInstantiateHorsesTest : public race_test::RaceLoopTest {
protected:
    // A race of `aiCount` AI horses on level 1 with `records` AI records, six looks and six parents.
    void LineUp(EuSiteType site, int aiCount, int records, bool looks = true) {
        // The components must be registered and the AI table filled before the first frame,
        // because that frame builds the horses from them.
        RegisterRaceComponents();
        RegisterAiComponents();
        RegisterPlayerComponents(); // the horse template animates
        game::Services().levelOfAiHorse.InitFromText(AiTable(records));
        // The person count of a level includes the player, hence the extra one.
        CreateLoop(site, aiCount + 1);
        for (int i = 0; i < 6 && looks; ++i) {
            bodies.push_back(std::make_shared<eng::Texture>("body" + std::to_string(i), 1, 1));
            riders.push_back(std::make_shared<eng::Texture>("rider" + std::to_string(i), 1, 1));
        }
        // Set after the loop is created, so the shuffle at creation does not touch these lists and
        // the tests can tell by index which look a horse gets.
        loop->m_arrTexture = bodies;
        loop->m_arrPersonTexture = riders;
        for (int k = 0; k < 6; ++k)
            loop->m_arrAiParent.emplace_back(
                &eng::SceneManager::Active().CreateObject("root" + std::to_string(k + 1)));
        // The line-up comes into being in this first frame.
        Step();
        lineUp = loop->m_InstanHorse.get();
        // A failed ASSERT leaves just this helper, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(lineUp, nullptr);
    }

    std::vector<eng::TexturePtr> bodies, riders;
    // Not owned: it points into the loop and is stale once ResetWorld runs, until LineUp sets it
    // again.
    CInstantiateHorses* lineUp = nullptr;
};

TEST_F(CInstantiateHorsesTest, StartPlacesAroundTheGateOnBothTracks) {
    struct Case {
        EuSiteType site;
        float gateX;
        std::vector<float> z;
    };
    // The start rows of ring and line differ in the sixth horse alone, -102 against -103. An x of
    // 121 is the place used when the scene has no gate.
    const Case cases[] = {
        {EuSiteType::enum_sitetype_ring, 121.0f, {-107, -104, -102, -100, -106, -102}},
        {EuSiteType::enum_sitetype_line, 121.0f, {-107, -104, -102, -100, -106, -103}},
        {EuSiteType::enum_sitetype_lineAI, 118.0f, {-107, -104, -102, -100, -106, -103}},
    };
    // Offsets from the gate, alternating left and right in steps of 2.2: with the gate at 121, AI
    // 0 stands at 118.8 and AI 3 at 125.4.
    const float dx[] = {-2.2f, 2.2f, -4.4f, 4.4f, -6.6f, 6.6f};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.site));
        ResetWorld();
        if (c.gateX != 121.0f) {
            auto& gate = eng::SceneManager::Active().CreateObject("HorseBars");
            gate.transform().SetPosition({c.gateX, 1.5f, -93.0f});
            gate.AddComponent<CHorseBars>();
        }
        ASSERT_NO_FATAL_FAILURE(LineUp(c.site, 6, 6));
        ASSERT_EQ(lineUp->Count(), 7);
        for (int k = 0; k < 6; ++k) {
            const eng::Transform* ts = lineUp->HorsePos(k);
            ASSERT_NE(ts, nullptr);
            // The horse sits at the origin of its root object, so it is the root that gets moved
            // to the start place.
            EXPECT_EQ(ts->parent(), &loop->m_arrAiParent[static_cast<size_t>(k)]->transform());
            EXPECT_EQ(ts->localPosition(), Vector3(0.0f));
            const Vector3 p = ts->position();
            EXPECT_NEAR(p.x, c.gateX + dx[k], 1e-4f) << "AI " << k;
            EXPECT_FLOAT_EQ(p.y, -0.03f);
            EXPECT_FLOAT_EQ(p.z, c.z[static_cast<size_t>(k)]) << "AI " << k;
        }
        EXPECT_EQ(lineUp->Horse(6), &PlayerHorse());
        EXPECT_EQ(lineUp->HorsePos(6), &PlayerTs());
        // Just the x comes from the gate. The z stays -102.7 although the gate of the last case
        // stands at z -93.
        EXPECT_EQ(PlayerTs().parent()->position(), Vector3(c.gateX, 0.0f, -102.7f));
    }
}

TEST_F(CInstantiateHorsesTest, AiHorsesTakeTheirStatsFromTheAiTable) {
    ASSERT_NO_FATAL_FAILURE(LineUp(EuSiteType::enum_sitetype_ring, 3, 4));
    ASSERT_EQ(lineUp->arrHorseEntity.size(), 4u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("AI " + std::to_string(k));
        const CHorse* h = lineUp->Horse(k);
        ASSERT_NE(h, nullptr);
        const float fk = static_cast<float>(k);
        const CHorseEntity& e = h->m_oHorseEntity;
        EXPECT_EQ(e.m_iId, k);
        // The speed field serves three times: record 1 has 9, so the initial and current speeds
        // are 9 and the maximum is 18. The limit of 99 in the table plays no part.
        EXPECT_FLOAT_EQ(e.m_fInitialSpeed, 8 + fk);
        EXPECT_FLOAT_EQ(e.m_fMaxSpeed, 2 * (8 + fk));
        EXPECT_FLOAT_EQ(e.m_fCurSpeed, 8 + fk);
        EXPECT_FLOAT_EQ(e.m_fInitialPower, 3 + fk);
        EXPECT_FLOAT_EQ(e.m_fInitialStamina, 2 + fk);
        EXPECT_FLOAT_EQ(e.m_fMaxStamina, 80 + fk);
        EXPECT_FLOAT_EQ(e.m_fCurStamina, 80 + fk);
        EXPECT_FLOAT_EQ(e.m_fNormalAssignRate, 0.6f);
        EXPECT_FLOAT_EQ(e.m_fSprintAssignRate, 0.8f);
        EXPECT_NEAR(e.m_fJumpProbability, 0.5f + fk / 100, 1e-5f);
        // The one jump field of the record feeds both the entity's probability and the horse's
        // success rate.
        EXPECT_NEAR(h->m_fJumpSuccessRate, 0.5f + fk / 100, 1e-5f);
        EXPECT_FALSE(h->m_bPlayer);
        EXPECT_NE(dynamic_cast<const CHorseInRingSite*>(h), nullptr);
    }
}

TEST_F(CInstantiateHorsesTest, EachAiHorseIsACopyOfTheTemplateWithItsLooksAndActor) {
    ASSERT_NO_FATAL_FAILURE(LineUp(EuSiteType::enum_sitetype_line, 6, 6));
    ASSERT_EQ(lineUp->m_arrAiHorseGb.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("AI " + std::to_string(k));
        eng::GameObject* horse = lineUp->m_arrAiHorseGb[static_cast<size_t>(k)].get();
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(horse->name(), "horseAiLatest(Clone)");
        EXPECT_EQ(horse->layer(), 26);
        EXPECT_NE(dynamic_cast<const CHorseInLineSite*>(lineUp->Horse(k)), nullptr);
        const auto* look = horse->GetComponent<HourseMaterial>();
        ASSERT_NE(look, nullptr);
        // Bodies are shifted by one against riders: AI 0 gets body 1 with rider 0, and AI 5 wraps
        // round to body 0 with rider 5.
        EXPECT_EQ(look->horseMaterial()->sharedMaterial()->mainTexture,
                  bodies[static_cast<size_t>((k + 1) % 6)]);
        EXPECT_EQ(look->personMaterial()->sharedMaterial()->mainTexture, riders[static_cast<size_t>(k % 6)]);
        const auto* actor = horse->GetComponent<AiHorse>();
        ASSERT_NE(actor, nullptr);
        // The actor must steer the very object the line-up lists, not a second horse with equal
        // stats.
        EXPECT_EQ(actor->m_objHorse.get(), lineUp->Horse(k));
    }
}

TEST_F(CInstantiateHorsesTest, ARaceOfOneListsOnlyThePlayer) {
    ASSERT_NO_FATAL_FAILURE(LineUp(EuSiteType::enum_sitetype_ring, 0, 2));
    ASSERT_EQ(lineUp->Count(), 1);
    EXPECT_TRUE(lineUp->m_arrAiHorseGb.empty());
    EXPECT_EQ(lineUp->Horse(0), &PlayerHorse());
    // With no AI horse the template is not cloned at all.
    EXPECT_EQ(eng::SceneManager::Active().Find("horseAiLatest(Clone)"), nullptr);
}

TEST_F(CInstantiateHorsesTest, WhatCannotBeBuiltIsLeftOutAndTheRaceStillLinesUp) {
    struct Case {
        const char* what;
        int aiCount, records;
        bool looks;
        int built; // AI horses built
    };
    const Case cases[] = {
        {"no looks from the scene", 3, 3, false, 0},
        {"fewer AI records than horses", 4, 2, true, 2},
        {"a seventh AI horse has no start place", 7, 7, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        ASSERT_NO_FATAL_FAILURE(LineUp(EuSiteType::enum_sitetype_ring, c.aiCount, c.records, c.looks));
        // A horse that cannot be built keeps its slot. With 4 wanted and 2 records, Count() is
        // still 5 and the player is still at index 4, so callers may rely on the index but must
        // expect null in between.
        ASSERT_EQ(lineUp->Count(), c.aiCount + 1);
        int built = 0;
        for (int k = 0; k < c.aiCount; ++k)
            if (lineUp->Horse(k) && lineUp->HorsePos(k)) ++built;
        EXPECT_EQ(built, c.built);
        EXPECT_EQ(lineUp->Horse(c.aiCount), &PlayerHorse());
        // The race runs on with the horses it has.
        game::Race().m_euRaceState = EuRaceState::racing;
        // These frames run over the null slots, so each user of the list during a race has to skip
        // them.
        Step(10);
    }
}

} // namespace
