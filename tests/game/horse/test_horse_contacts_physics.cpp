// Horse contacts through the real contact system: two horse bodies with box colliders in a physics
// scene, moved by their models' actual speed each frame, their contacts reaching the models.
#include "HorseTestFixture.hpp"
#include "common/CGameObjectLayer.hpp"
#include "common/Quar.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/physics/BoxCollider.hpp"

using namespace horse_test;
using L = CGameObjectLayer;
using eng::Vector3;

namespace {

// Drives one horse the way its controller does: forward by the actual speed each frame, and every
// contact handed to the model. In a curve it can keep the horse heading along the track.
class HorseBody : public eng::Behaviour {
public:
    std::shared_ptr<CHorse> model;
    bool followCurve = false;
    int begins = 0, ends = 0;
    bool touching = false;

    void Update() override {
        eng::Transform& t = transform();
        if (followCurve) {
            const Vector3 p = t.position();
            const float racingYaw = std::atan2(p.x, p.z - 130.0f) * eng::math::kRad2Deg - 90.0f;
            t.SetEulerAngles({0, racingYaw, 0});
        }
        t.SetPosition(t.position() + t.forward() * model->m_fCurSpeed * eng::Time::deltaTime());
    }
    void OnContactBegin(const eng::Contact& c) override {
        ++begins;
        touching = true;
        model->OnCollisionEnter(transform(), c);
    }
    void OnContactStay(const eng::Contact& c) override { model->OnCollisionStay(transform(), c); }
    void OnContactEnd(const eng::Contact& c) override {
        ++ends;
        touching = false;
        model->OnCollisionExit(c);
    }
};

class PhysicsHorseTest : public HorseTest {
protected:
    HorseBody& Horse(const std::string& name, int layer, int id, Vector3 pos, float yaw, float speed) {
        eng::GameObject& go = Object(name, layer, pos, yaw);
        go.AddComponent<eng::BoxCollider>(Vector3(1.0f, 1.6f, 2.4f), Vector3(0, 0.8f, 0));
        auto model =
            std::make_shared<CHorseInRingSite>(Entity(id), 1.0f, layer == L::GAME_LAYER_PLAYER_HORSE);
        model->m_fCurSpeed = speed;
        model->m_oHorseEntity.m_fCurSpeed = speed;
        HorseBody& body = go.AddComponent<HorseBody>();
        body.model = model;
        return body;
    }
    void Race(HorseBody& a, HorseBody& b) {
        LineUp({{a.model, &a.gameObject()}, {b.model, &b.gameObject()}});
        game::Race().m_euRaceState = EuRaceState::racing;
    }
    template <typename Until> int StepUntil(Until until, int maxFrames = 600) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            scene().Step();
            if (until()) return frame;
        }
        return -1;
    }
};

} // namespace

TEST_F(PhysicsHorseTest, HorseAheadBlocksPushesWhileTheyTouch) {
    HorseBody& behind = Horse("horseAiLatest(Clone)", L::GAME_LAYER_AI_HORSE, 0, {121, -0.03f, 0}, 0, 14);
    HorseBody& ahead = Horse("horsePlayer", L::GAME_LAYER_PLAYER_HORSE, 1, {121.4f, -0.03f, 3.5f}, 0, 10);
    Race(behind, ahead);
    ASSERT_GT(StepUntil([&] { return behind.touching; }), 0);
    EXPECT_FALSE(behind.model->bAddSpeed);
    EXPECT_TRUE(ahead.model->bAddSpeed);
    const float target = behind.model->m_oHorseEntity.m_fCurSpeed;
    behind.model->IncreaseSpeed();
    EXPECT_FLOAT_EQ(behind.model->m_oHorseEntity.m_fCurSpeed, target);
    // Pushes stay blocked for as long as the contact lasts.
    for (int i = 0; i < 5 && behind.touching; ++i) {
        scene().Step();
        if (behind.touching) {
            EXPECT_FALSE(behind.model->bAddSpeed);
        }
    }
    // The horse in front pulls away: the contact ends and pushing works again.
    ahead.model->m_fCurSpeed = 30.0f;
    behind.model->m_fCurSpeed = 5.0f;
    ASSERT_GT(StepUntil([&] { return !behind.touching; }), 0);
    EXPECT_TRUE(behind.model->bAddSpeed);
    const float before = behind.model->m_oHorseEntity.m_fCurSpeed;
    behind.model->IncreaseSpeed();
    EXPECT_GT(behind.model->m_oHorseEntity.m_fCurSpeed, before);
}

TEST_F(PhysicsHorseTest, RightAngleCrossingStopsTheCrossingHorseBesideTheOther) {
    HorseBody& runner = Horse("horsePlayer", L::GAME_LAYER_PLAYER_HORSE, 1, {121, -0.03f, 0}, 0, 5);
    HorseBody& crosser =
        Horse("horseAiLatest(Clone)", L::GAME_LAYER_AI_HORSE, 0, {117.5f, -0.03f, 2.0f}, 90, 10);
    Race(crosser, runner);
    ASSERT_GT(StepUntil([&] { return runner.begins > 0; }), 0);
    EXPECT_FLOAT_EQ(crosser.model->m_fCurSpeed, 0.0f);
    EXPECT_FLOAT_EQ(crosser.model->m_oHorseEntity.m_fCurSpeed, 0.0f);
    const Vector3 r = runner.transform().position();
    const Vector3 c = crosser.transform().position();
    // Beside the runner on the outer side of its lane (x 121 is in the outer half), facing its way.
    EXPECT_NEAR(c.x, r.x - 1.68f, 0.05f);
    EXPECT_NEAR(c.z, r.z, 0.2f);
    EXPECT_NEAR(eng::math::Angle(crosser.transform().forward(), eng::math::kForward), 0.0f, 0.5f);
    // It stays stopped while the runner goes on.
    for (int i = 0; i < 30; ++i)
        scene().Step();
    EXPECT_NEAR(crosser.transform().position().z, c.z, 0.05f);
    EXPECT_GT(runner.transform().position().z, r.z + 1.0f);
}

TEST_F(PhysicsHorseTest, SideBySideHorsesInACurveAreSeparated) {
    // At the apex of the far curve, radius 120 and 120.8, the outer one 1 unit ahead along the curve.
    const float phiB = (90.0f + 1.0f / 120.8f * eng::math::kRad2Deg) * eng::math::kDeg2Rad;
    HorseBody& inner = Horse("horsePlayer", L::GAME_LAYER_PLAYER_HORSE, 1, {0, -0.03f, 250}, -90, 12);
    HorseBody& outer = Horse("horseAiLatest(Clone)", L::GAME_LAYER_AI_HORSE, 0,
                             {120.8f * std::cos(phiB), -0.03f, 130 + 120.8f * std::sin(phiB)}, -90, 12);
    inner.followCurve = outer.followCurve = true;
    Race(outer, inner);
    ASSERT_EQ(StepUntil([&] { return inner.begins > 0; }, 2), 1);
    bool keptOffTheOuterHorse = !inner.model->bRight;
    ASSERT_GT(StepUntil(
                  [&] {
                      if (inner.touching && !inner.model->bRight) keptOffTheOuterHorse = true;
                      return !inner.touching && !outer.touching;
                  },
                  240),
              0);
    const Vector3 pi = inner.transform().position();
    const Vector3 po = outer.transform().position();
    const float ri = Quar::GetDisToCenter(pi.x, pi.z);
    const float ro = Quar::GetDisToCenter(po.x, po.z);
    // The inner horse moved in, and both are still on the track.
    EXPECT_LT(ri, 120.0f);
    EXPECT_GT(ro - ri, 0.8f);
    for (float r : {ri, ro}) {
        EXPECT_GT(r, 114.5f);
        EXPECT_LT(r, 128.0f);
    }
    // While they touched the inner horse could not steer toward the outer one; the contact's end gave
    // the steering back.
    EXPECT_TRUE(keptOffTheOuterHorse);
    EXPECT_TRUE(inner.model->bRight);
}
