// Particle systems simulated on the CPU in the physics phase.
#include "RenderModelFixture.hpp"

#include "engine/app/EngineModules.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/ParticleSystem.hpp"

using namespace eng;

namespace {

// Steps particle systems frame by frame and checks their counts, ages, motion, colours and
// collisions without reading any pixels. Add creates a system with a given rate, lifetime and
// fixed seed; a test adjusts further fields and then calls Run, which advances the whole scene.
// The expected numbers take 60 steps as one second. Several tests change a running system and step
// on, so their later counts include earlier particles.
class ParticleTest : public trv_test::RenderModel {
protected:
    ParticleSystem& Add(float rate, float lifetime) {
        auto& o = GameObject::Create("Fx");
        auto& p = o.AddComponent<ParticleSystem>();
        p.SetEmissionRate(rate);
        p.startLifetime = lifetime;
        p.SetRandomSeed(7);
        return p;
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            SceneManager::Step();
    }
};

} // namespace

TEST_F(ParticleTest, EmitsAtItsRateAndStopsAtZero) {
    // The lifetime of 10 seconds outlasts the test, so the count equals what was emitted: 30 per
    // second for one second.
    ParticleSystem& p = Add(30, 10);
    Run(60);
    EXPECT_NEAR(p.particleCount(), 30, 1);
    p.SetEmissionRate(0);
    Run(60);
    EXPECT_NEAR(p.particleCount(), 30, 1); // none new, none dead yet
    p.SetEmissionRate(120);                // changed at run time
    Run(30);
    // Half a second at 120 per second adds 60 to the 30 still alive.
    EXPECT_NEAR(p.particleCount(), 90, 2);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& p = Add(60, 0.5f);
    Run(120);
    EXPECT_NEAR(p.particleCount(), 30, 2); // half a second's worth alive at any time
    for (const Particle& q : p.particles())
        EXPECT_LT(q.age, 0.5f);
    p.Stop();
    // One step more than the half-second lifetime, so that even the youngest particle has expired.
    Run(31);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleTest, GravityAndSpeedMoveParticles) {
    ParticleSystem& p = Add(0, 5);
    p.shape = ParticleShape::Point;
    p.startSpeed = 4;
    p.gravityModifier = 1;
    p.transform().SetEulerAngles({-90, 0, 0}); // forward is up
    p.Emit(1);
    Run(60);
    ASSERT_EQ(p.particleCount(), 1);
    const Particle& q = p.particles()[0];
    EXPECT_NEAR(q.velocity.y, 4.0f - 9.81f, 1e-3f);
    // Semi-implicit steps: within a frame's worth of the exact 4t - g t^2 / 2.
    EXPECT_NEAR(q.position.y, 4.0f - 9.81f * 0.5f, 0.1f);
    EXPECT_NEAR(q.position.x, 0.0f, 1e-4f);
}

TEST_F(ParticleTest, ColourAndSizeOverLife) {
    ParticleSystem& p = Add(0, 1);
    p.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 1}}, {1.0f, {1, 0, 0, 0}}};
    struct Case {
        float t;
        Vector4 want;
    };
    // 0.25 lies midway between the white and red keys, and 0.75 midway through the fade of alpha
    // from 1 to 0. A time of 2 is past the last key and keeps its value.
    for (const Case& c : {Case{0, {1, 1, 1, 1}}, Case{0.25f, {1, 0.5f, 0.5f, 1}},
                          Case{0.75f, {1, 0, 0, 0.5f}}, Case{2, {1, 0, 0, 0}}}) {
        Vector4 got = p.ColorAt(c.t);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.want[i], 1e-5f) << "t " << c.t;
    }
    p.startSize = 2;
    p.endSizeMultiplier = 0.5f;
    Particle q;
    q.size = 2;
    q.lifetime = 1;
    q.age = 0.5f;
    // Halfway through life the multiplier is midway between 1 and 0.5, so 2 * 0.75 = 1.5.
    EXPECT_NEAR(p.SizeAt(q), 1.5f, 1e-5f);
}

TEST_F(ParticleTest, CapAndPauseWhenInactive) {
    ParticleSystem& p = Add(600, 10);
    // Without the cap, half a second at 600 per second would give about 300 particles.
    p.maxParticles = 25;
    Run(30);
    EXPECT_EQ(p.particleCount(), 25);
    p.gameObject().SetActive(false);
    // Read after deactivation: the particles are kept, and their age must stand still while the
    // scene steps on.
    const float age = p.particles()[0].age;
    Run(30);
    EXPECT_FLOAT_EQ(p.particles()[0].age, age);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    ParticleSystem& a = Add(40, 3);
    ParticleSystem& b = Add(40, 3);
    // Random speeds make the positions depend on the random sequence; both systems got the same
    // seed in Add.
    a.startSpeedRandomness = b.startSpeedRandomness = 0.5f;
    Run(45);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (int i = 0; i < a.particleCount(); ++i)
        EXPECT_EQ(a.particles()[static_cast<size_t>(i)].position,
                  b.particles()[static_cast<size_t>(i)].position);
}

TEST_F(ParticleTest, CollisionsWithCollidersAreReported) {
    InstallParticleCollisions();
    auto& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, -2, 0});
    // One unit high and centred at y -2, so its top is at -1.5, the height expected of each hit
    // point.
    floor.AddComponent<BoxCollider>(Vector3(20, 1, 20));
    ParticleSystem& p = Add(0, 5);
    p.shape = ParticleShape::Point;
    p.startSpeed = 0;
    p.gravityModifier = 1;
    p.collision = true;
    std::vector<std::string> hits;
    p.onCollision = [&](GameObject& other, const Vector3& point) {
        hits.push_back(other.name());
        EXPECT_NEAR(point.y, -1.5f, 0.05f);
    };
    p.Emit(3);
    Run(60); // falls 1.5 units in about 0.55 s
    EXPECT_EQ(hits, (std::vector<std::string>{"Floor", "Floor", "Floor"}));
    // The lifetime is 5 seconds, so it is the hit, not age, that removed the particles.
    EXPECT_EQ(p.particleCount(), 0);
    // Without the flag nothing is reported and particles fall through.
    p.collision = false;
    p.Emit(1);
    Run(60);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(p.particleCount(), 1);
}
