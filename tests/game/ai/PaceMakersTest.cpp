// The pace makers: the top-speed stretch against the distance to the player, and who gets picked.
#include "ai/AiHorse.hpp"
#include "ai/AiPaceMakers.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseLineUp.hpp"
#include "progress/CFileData.hpp"
#include "services/GameServices.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class PaceMakersTest : public testing::Test {
protected:
    RaceContext race;
    void SetUp() override {
        eng::ResetEngine();
        game::BindRace(&race);
        race.m_euMatchSite = EuMatchSite::enum_line_site;
    }
    void TearDown() override { game::UnbindRace(&race); }
};

// With M the top speed at Init: 26..49 ahead 0.8 M, 50 and more 0.6 M, 26..49 behind 1.2 M, 50 and more
// behind 1.4 M; within 25 either way the top speed keeps its last value (none here).
TEST_F(PaceMakersTest, TopSpeedStretchesWithTheDistanceToThePlayer) {
    auto& go = eng::SceneManager::Active().CreateObject("horseAiLatest(Clone)");
    auto& actor = go.AddComponent<AiHorse>();
    actor.Init(std::make_shared<CHorseInLineSite>(CHorseEntity(0, 10.0f, 10.0f, 2.0f, 100.0f, 0.9f, 1.0f),
                                                  1.0f, false));
    const float M = 20.0f;
    struct Case {
        int d;
        std::optional<float> share;
    };
    const Case cases[] = {{0, std::nullopt}, {25, std::nullopt}, {-25, std::nullopt}, {26, 0.8f},
                          {49, 0.8f},        {50, 0.6f},         {400, 0.6f},         {-26, 1.2f},
                          {-49, 1.2f},       {-50, 1.4f},        {-900, 1.4f}};
    for (const Case& c : cases) {
        const std::optional<float> top = actor.PacedTopSpeed(c.d);
        ASSERT_EQ(top.has_value(), c.share.has_value()) << c.d;
        if (top) {
            EXPECT_FLOAT_EQ(*top, *c.share * M) << c.d;
        }
    }
}

// Two picks on a normal device, one on a small phone; id 5 never ends up a pace maker.
TEST_F(PaceMakersTest, PicksTwoOrOneAndNeverIdFive) {
    for (auto device :
         {EuPhoneConfiguration::enum_config_normal, EuPhoneConfiguration::enum_config_smallphone}) {
        game::Services().fileData.euPhoneConfiguration = device;
        const int most = device == EuPhoneConfiguration::enum_config_smallphone ? 1 : 2;
        bool sawNone = false;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            eng::Random::InitState(seed);
            AiPaceMakers().InitActor();
            int picked = 0;
            for (bool b : race.arrActor)
                picked += b;
            EXPECT_FALSE(race.arrActor[5]) << "seed " << seed;
            EXPECT_FALSE(race.arrActor[6]) << "seed " << seed;
            EXPECT_LE(picked, most) << "seed " << seed;
            sawNone |= picked == 0;
        }
        // A small phone's single pick of 5 is lost: some seeds race with no pace maker at all.
        EXPECT_EQ(sawNone, device == EuPhoneConfiguration::enum_config_smallphone);
    }
}

// Racing frames of a pace maker 30 ahead of the player, then 20 ahead, then 30 behind: 0.8 M, kept at
// 0.8 M inside the middle band, then 1.2 M; each time its base speed is half the top speed and its
// match model's push limits follow. A horse that is no pace maker keeps its top speed.
TEST_F(PaceMakersTest, APaceMakerKeepsItsLastBandInsideTheMiddleOne) {
    CHorseLineUp lineUp;
    auto make = [](int id) {
        return std::make_shared<CHorseInLineSite>(CHorseEntity(id, 10.0f, 10.0f, 2.0f, 100.0f, 0.9f, 1.0f),
                                                  1.0f, false);
    };
    auto& go = eng::SceneManager::Active().CreateObject("horseAiLatest(Clone)");
    go.transform().SetPosition({121, 0, 0});
    auto& playerGo = eng::SceneManager::Active().CreateObject("player");
    auto& actor = go.AddComponent<AiHorse>();
    const std::shared_ptr<CHorse> ai = make(0), player = make(1);
    actor.Init(ai);
    lineUp.m_arrHorse = {ai, player};
    lineUp.m_arrHorsePos = {&go.transform(), &playerGo.transform()};
    race.SetAiCount(1);
    race.m_pInstanHorse = &lineUp;
    race.m_euRaceState = EuRaceState::racing;
    const float M = 20.0f;
    struct Step {
        bool paceMaker;
        int ahead;
        float share;
    };
    const Step steps[] = {{true, 30, 0.8f}, {true, 20, 0.8f}, {true, -30, 1.2f}, {false, -60, 1.2f}};
    for (const Step& s : steps) {
        race.arrActor[0] = s.paceMaker;
        player->m_fTotalRunLength = 500;
        ai->m_fTotalRunLength = 500 + s.ahead;
        eng::Time::AdvanceFrame();
        actor.Update();
        const CHorseEntity& e = ai->m_oHorseEntity;
        EXPECT_FLOAT_EQ(e.m_fMaxSpeed, s.share * M) << "ahead " << s.ahead;
        EXPECT_FLOAT_EQ(e.m_fInitialSpeed, 0.5f * e.m_fMaxSpeed) << "ahead " << s.ahead;
        EXPECT_FLOAT_EQ(ai->FACTOR_S, e.m_fInitialSpeed);
        EXPECT_FLOAT_EQ(actor.m_oMatchModel->fNormalSpeedLimit, 0.9f * e.m_fMaxSpeed) << "ahead " << s.ahead;
        EXPECT_FLOAT_EQ(actor.m_oMatchModel->fSprintSpeedLimit, 1.0f * e.m_fMaxSpeed);
    }
    race.m_pInstanHorse = nullptr;
}

} // namespace
