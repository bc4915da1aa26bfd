// The autoplay bot's single decisions on a small laid course of the ring track's right-hand straight:
// the lane round what it cannot jump, a pickup's pull, the jump window, pushes that save stamina, the
// speed booster for the run-in, and how far a weaker bot's take-off strays.
#include "ai/CAutoplayBot.hpp"
#include "engine/core/Random.hpp"
#include "game/course/test_course_env.hpp"
#include "progress/CFileData.hpp"

#include <algorithm>

namespace {

using namespace course_test;
using eng::Vector3;

// Course codes of the tables: 1 bar, 2 vertical bar, 7 wooden wall, 11 coin on the ground.
constexpr int kBar = 1, kVertical = 2, kWoodWall = 7, kCoin = 11;
constexpr int kRow = 20; // z = -25 on the right-hand straight

float Lane(int i) {
    return CAutoplayBot::FIRST_LANE + CAutoplayBot::LANE_WIDTH * static_cast<float>(i);
}

class AutoplayBotTest : public CourseTest {
protected:
    std::shared_ptr<CHorse> horse;
    eng::GameObject* rider = nullptr;

    void SetUp() override {
        CourseTest::SetUp();
        CAutoplayBot::Reset();
    }
    void TearDown() override {
        CAutoplayBot::Reset();
        CourseTest::TearDown();
    }

    // Lays (lane, code) cells on row kRow of a one-lap ring course and puts the horse at (x, z) facing +z.
    void Lay(const std::vector<std::pair<int, int>>& cells, float x, float z) {
        ResetWorld();
        Level level = MakeLevel(EuSiteType::enum_sitetype_ring);
        UseLevel(level);
        m_race->m_euMatchSite = EuMatchSite::enum_ring_site;
        std::vector<std::tuple<int, int, int>> table;
        for (auto [lane, code] : cells)
            table.emplace_back(kRow, lane, code);
        WriteCourseTable(0, TableWith(table));
        CManagerPool::GetInstance().InitData();
        horse = MakeHorse(0, true);
        rider = &eng::SceneManager::Active().CreateObject("rider");
        rider->transform().SetPosition({x, 0, z});
    }
    // The laid object of this kind (its node position).
    static Vector3 Node(EuToolName kind) {
        for (const auto& [key, t] : CManagerPool::GetInstance().hashtabUsingGameObject)
            if (t.toolName == kind) return {t.x, 0.0f, t.z};
        ADD_FAILURE() << "nothing of kind " << static_cast<int>(kind) << " laid";
        return Vector3(0.0f);
    }
    RacerControls Decide(CAutoplayBot& bot) {
        eng::Time::AdvanceFrame();
        return bot.Decide(rider->transform(), *horse);
    }
};

// The lane for the coming stretch: away from a vertical bar or wooden wall in the own lane (to the
// nearer free lane, the inside on a tie), kept for a bar it can jump, drawn to a coin one lane over
// while it is within sight, and never changed for something out of sight.
TEST_F(AutoplayBotTest, ChoosesALaneClearOfWhatItCannotJumpAndTowardsAPickup) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cells;
        float behind; // units from the row back to the horse
        float lane;   // the lane chosen
    };
    const Case cases[] = {
        {"vertical bar ahead", {{2, kVertical}}, 15.0f, Lane(1)},
        {"wooden wall ahead", {{2, kWoodWall}}, 15.0f, Lane(1)},
        {"walls on the inside too", {{1, kWoodWall}, {2, kVertical}}, 15.0f, Lane(3)},
        {"a bar is jumped", {{2, kBar}}, 15.0f, Lane(2)},
        {"coin one lane out", {{3, kCoin}}, 15.0f, Lane(3)},
        {"coin out of sight", {{3, kCoin}}, CAutoplayBot::LOOK_AHEAD + 2.0f, Lane(2)},
        {"coin three lanes off is not worth it", {{5, kCoin}}, 15.0f, Lane(2)},
    };
    for (const Case& c : cases) {
        Lay(c.cells, Lane(2), -25.0f - c.behind);
        CAutoplayBot bot;
        const RacerControls ctl = Decide(bot);
        EXPECT_FLOAT_EQ(bot.fLane, c.lane) << c.what;
        // Steering goes the way of the chosen lane: inside (lower x) is a left turn.
        if (c.lane < Lane(2))
            EXPECT_LT(ctl.steer, 0.0f) << c.what;
        else if (c.lane > Lane(2))
            EXPECT_GT(ctl.steer, 0.0f) << c.what;
        else
            EXPECT_NEAR(ctl.steer, 0.0f, 1e-3f) << c.what;
    }
}

// The exact bot takes off JUMP_LEAD before a jumpable obstacle in its own lane: not earlier, not when
// already in the air, not for one in the next lane or behind.
TEST_F(AutoplayBotTest, JumpsInsideTheWindowOnly) {
    struct Case {
        const char* what;
        int lane;    // of the bar
        float along; // distance from the horse to the bar
        bool jumping;
        bool jump;
    };
    const float lead = CAutoplayBot::JUMP_LEAD;
    const Case cases[] = {
        {"just outside the window", 2, lead + 0.1f, false, false},
        {"at the window's edge", 2, lead, false, true},
        {"close in", 2, 1.0f, false, true},
        {"already jumping", 2, lead - 1.0f, true, false},
        {"bar in the next lane", 3, lead - 1.0f, false, false},
        {"bar behind", 2, -1.0f, false, false},
    };
    for (const Case& c : cases) {
        Lay({{c.lane, kBar}}, Lane(2), -100.0f);
        const Vector3 bar = Node(EuToolName::enum_obstHorizon);
        rider->transform().SetPosition({Lane(2), 0, bar.z - c.along});
        horse->m_bJump = c.jumping;
        CAutoplayBot bot;
        EXPECT_EQ(Decide(bot).jump, c.jump) << c.what;
    }
}

// Pushes: up to just under the sprint edge (1.5 x base speed) while stamina is at most 80 % and the
// finish is more than RUN_IN away, so stamina does not drain; above 80 % stamina or in the run-in up
// to the top speed; never twice within PUSH_GAP.
TEST_F(AutoplayBotTest, PushesToTheSprintEdgeAndSpendsOnlySurplusStamina) {
    struct Case {
        const char* what;
        float speedShare;   // current speed / (1.5 x base speed)
        float staminaShare; // current / capacity
        int run;            // run length so far, of 1200
        bool push;
    };
    const Case cases[] = {
        {"below the edge", 0.90f, 0.5f, 100, true},
        {"at the edge, saving", 0.99f, 0.5f, 100, false},
        {"at the edge, stamina to spare", 0.99f, 0.9f, 100, true},
        {"at the edge, run-in", 0.99f, 0.5f, 1200 - 300, true},
        {"at the top speed, run-in", 1.34f, 0.5f, 1200 - 300, false},
    };
    for (const Case& c : cases) {
        Lay({}, Lane(2), -100.0f);
        CHorseEntity& e = horse->m_oHorseEntity;
        const float edge = CHorse::T2 * horse->FACTOR_S;
        e.m_fMaxSpeed = 1.34f * edge;
        e.m_fCurSpeed = c.speedShare * edge;
        e.m_fCurStamina = c.staminaShare * e.m_fMaxStamina;
        horse->m_fTotalRunLength = c.run;
        CAutoplayBot bot;
        EXPECT_EQ(Decide(bot).push, c.push) << c.what;
        if (c.push) {
            EXPECT_FALSE(Decide(bot).push) << c.what << ": pushed again within the gap";
            for (int f = 0; f < 20; ++f)
                eng::Time::AdvanceFrame();
            EXPECT_TRUE(Decide(bot).push) << c.what << ": no push after the gap";
        }
    }
}

// A speed booster from the stock fires once, on entering the run-in; never before it, never with none
// in stock.
TEST_F(AutoplayBotTest, FiresOneSpeedBoosterForTheRunIn) {
    struct Case {
        int stock;
        int run;
        EuBooster first;
    };
    const Case cases[] = {{1, 1200 - 400, EuBooster::none},
                          {1, 1200 - 300, EuBooster::speed},
                          {0, 1200 - 300, EuBooster::none}};
    for (const Case& c : cases) {
        Lay({}, Lane(2), -100.0f);
        game::Services().fileData.iToolAddSpeedCount = c.stock;
        horse->m_fTotalRunLength = c.run;
        CAutoplayBot bot;
        EXPECT_EQ(Decide(bot).booster, c.first) << "stock " << c.stock << " run " << c.run;
        EXPECT_EQ(Decide(bot).booster, EuBooster::none) << "a second booster";
    }
}

// Over many seeds a bot of skill s takes off within (1 - s) x TIMING_SPREAD of JUMP_LEAD, spread over
// that range; the exact bot always at JUMP_LEAD. The horse walks up to the bar in small steps.
TEST_F(AutoplayBotTest, SkillBlursTheTakeOffWithinItsBounds) {
    constexpr float kStep = 0.05f;
    for (float skill : {1.0f, 0.5f, 0.0f}) {
        const float spread = (1.0f - skill) * CAutoplayBot::TIMING_SPREAD;
        float lo = 1e9f, hi = -1e9f;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Lay({{2, kBar}}, Lane(2), -100.0f);
            CAutoplayBot::s_fSkill = skill;
            eng::Random::InitState(seed);
            const float barZ = Node(EuToolName::enum_obstHorizon).z;
            CAutoplayBot bot;
            float takeOff = -1.0f;
            for (float along = CAutoplayBot::LOOK_AHEAD - 1.0f; along > 0.0f && takeOff < 0.0f;
                 along -= kStep) {
                rider->transform().SetPosition({Lane(2), 0, barZ - along});
                if (Decide(bot).jump) takeOff = along;
            }
            ASSERT_GT(takeOff, 0.0f) << "skill " << skill << " seed " << seed << ": never jumped";
            lo = std::min(lo, takeOff);
            hi = std::max(hi, takeOff);
        }
        const float lead = CAutoplayBot::JUMP_LEAD;
        EXPECT_GE(lo, lead - spread - kStep) << "skill " << skill;
        EXPECT_LE(hi, lead + spread + kStep) << "skill " << skill;
        // The errors use the range: over 40 seeds the take-offs cover most of it.
        EXPECT_GE(hi - lo, 1.5f * spread - 2 * kStep) << "skill " << skill;
    }
}

} // namespace
