#pragma once
// CPU-simulated particles drawn as camera-facing billboards.
//
// Design: simulation lives in the model, advanced in the physics phase (frame step 5) by the scene's
// ParticleSimulator, so headless runs produce the same particles as the window and tests can count them.
// Each system draws its randomness from its own small generator, never from the game's seeded Random:
// visual effects must not change a race's outcome. Particle storage is reserved up to maxParticles, so
// a running system allocates nothing.
#include "engine/render/Renderer.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class GameObject;
class Scene;

struct Particle {
    Vector3 position{0.0f}; // world space
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f; // degrees, about the view axis
};

struct ColorKey {
    float time; // 0 .. 1 of the particle's life
    Vector4 color;
};

enum class ParticleShape {
    Cone,   // from a disc of shapeRadius, within shapeAngle of the object's forward axis
    Sphere, // from inside a sphere of shapeRadius, outwards
    Point,  // from the object's position along its forward axis
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    // Main settings.
    float duration = 5.0f; // one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 2.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float startSpeedRandomness = 0.0f; // each particle's speed varies by up to this share (0..1)
    float startSizeRandomness = 0.0f;
    Vector4 startColor{1.0f};
    float gravityModifier = 0.0f; // times 9.81 units/s^2 downwards
    int maxParticles = 1000;

    // Emission, per second of simulation. Changeable at any time; 0 stops emitting (live particles
    // finish their lives).
    float emissionRate() const { return m_rate; }
    void SetEmissionRate(float perSecond);

    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f; // degrees
    float shapeRadius = 0.5f;

    // Colour multiplier over each particle's life (empty: constant white); keys sorted by time.
    std::vector<ColorKey> colorOverLifetime;
    // Size at the end of life relative to the start (linear in between).
    float endSizeMultiplier = 1.0f;

    // Collision reports: with `collision` on and a query installed (the physics module provides one), a
    // particle whose step crosses a collider in `collisionMask` dies at the contact and `onCollision`
    // hears which object it hit. Without a query the flag does nothing.
    bool collision = false;
    uint32_t collisionMask = 0xffffffffu;
    std::function<void(GameObject& other, const Vector3& point)> onCollision;
    struct Hit {
        GameObject* object = nullptr;
        Vector3 point{0.0f};
    };
    using CollisionQuery =
        std::function<bool(Scene& scene, const Vector3& from, const Vector3& to, uint32_t mask, Hit& hit)>;
    static void SetCollisionQuery(CollisionQuery query);
    static bool HasCollisionQuery();

    // Playback.
    void Play();
    void Stop(); // stops emitting; live particles finish
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return m_playing; }
    bool isAlive() const { return m_playing || !m_particles.empty(); }
    float time() const { return m_time; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }
    // Particles that hit a collider in the last step.
    int collisionsLastStep() const { return m_collisions; }

    void Simulate(float dt);
    // Colour multiplier at life fraction t.
    Vector4 ColorAt(float t) const;
    float SizeAt(const Particle& p) const;
    void SetRandomSeed(uint32_t seed) { m_rng = seed ? seed : 1u; }

    Bounds bounds() const override;

    void OnAttach() override;
    void OnDetach() override;

private:
    float Random01();
    void SpawnOne();

    std::vector<Particle> m_particles;
    float m_rate = 10.0f;
    float m_emitDebt = 0.0f;
    float m_time = 0.0f;
    bool m_playing = false;
    bool m_started = false;
    int m_collisions = 0;
    uint32_t m_rng;
};

} // namespace eng
