/*
 * Spawns, moves and retires one system's particles on the CPU. Simulate drives it: it ages and
 * moves the live particles, removes the dead, then turns elapsed time into new spawns, which Emit
 * can also request directly. The collision query is one static shared by all systems, while each
 * system keeps its own random state.
 */
#include "engine/render/ParticleSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/ParticleSimulator.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {
namespace {

constexpr float kGravity = 9.81f;

ParticleSystem::CollisionQuery& Query() {
    static ParticleSystem::CollisionQuery q;
    return q;
}

uint32_t NextSeed() {
    static std::atomic<uint32_t> counter{0x1234567u};
    // The low bit is forced on because xorshift never leaves a state of zero.
    return (counter += 0x9e3779b9u) | 1u;
}

} // namespace

ParticleSystem::ParticleSystem() : m_rng(NextSeed()) {
    m_particles.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::SetCollisionQuery(CollisionQuery query) {
    Query() = std::move(query);
}

bool ParticleSystem::HasCollisionQuery() {
    return static_cast<bool>(Query());
}

void ParticleSystem::SetEmissionRate(float perSecond) {
    m_rate = std::isfinite(perSecond) ? std::max(0.0f, perSecond) : 0.0f;
    if (m_rate == 0.0f) m_emitDebt = 0.0f;
}

void ParticleSystem::Play() {
    // Calling Play while already playing keeps the current time. Setting m_started also stops
    // playOnAwake from restarting a system that was stopped later.
    if (!m_playing) m_time = 0.0f;
    m_playing = true;
    m_started = true;
}

void ParticleSystem::Stop() {
    m_playing = false;
    m_emitDebt = 0.0f;
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        SpawnOne();
}

// xorshift32: small, fast and private to this system.
float ParticleSystem::Random01() {
    m_rng ^= m_rng << 13;
    m_rng ^= m_rng >> 17;
    m_rng ^= m_rng << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(m_rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::SpawnOne() {
    // At the cap a spawn is dropped, not queued.
    if (static_cast<int>(m_particles.size()) >= std::max(0, maxParticles)) return;
    const Transform& t = transform();
    const Vector3 origin = t.position();
    const Quaternion rot = t.rotation();
    Vector3 offset(0.0f), dir = math::kForward;
    const float spin = Random01() * 2.0f * math::kPi;
    switch (shape) {
    case ParticleShape::Cone: {
        // The square root spreads points evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        float r = shapeRadius * std::sqrt(Random01());
        offset = {std::cos(spin) * r, std::sin(spin) * r, 0.0f};
        float tilt = std::clamp(shapeAngle, 0.0f, 90.0f) * math::kDeg2Rad * std::sqrt(Random01());
        // Reusing spin leans each particle outwards, on the side of the axis where it starts.
        dir = {std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt)};
        break;
    }
    case ParticleShape::Sphere: {
        // A uniform z gives directions spread evenly over the sphere, without bunching at the
        // poles.
        float z = Random01() * 2.0f - 1.0f, s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {s * std::cos(spin), s * std::sin(spin), z};
        // The cube root does for volume what the square root does for the disc.
        offset = dir * shapeRadius * std::cbrt(Random01());
        break;
    }
    case ParticleShape::Point:
        break;
    }
    Particle p;
    p.position = origin + rot * offset;
    float speed = startSpeed * (1.0f - startSpeedRandomness * Random01());
    p.velocity = rot * dir * speed;
    // The floor keeps SizeAt from dividing by zero.
    p.lifetime = std::max(1e-3f, startLifetime);
    p.size = startSize * (1.0f - startSizeRandomness * Random01());
    p.rotation = Random01() * 360.0f;
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (!m_started && playOnAwake) Play();
    m_collisions = 0;
    // Age and move the living.
    const Vector3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    const bool collide = collision && Query();
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity is updated before position, so this step's gravity already affects the move.
        p.velocity += gravity * dt;
        Vector3 next = p.position + p.velocity * dt;
        Hit hit;
        if (collide && Query()(scene(), p.position, next, collisionMask, hit)) {
            p.position = hit.point;
            // Only marked here; removal waits until the loop over the particles is done.
            p.age = p.lifetime; // dies at the contact
            ++m_collisions;
            if (onCollision && hit.object) onCollision(*hit.object, hit.point);
            continue;
        }
        p.position = next;
    }
    // Removing the dead before emitting frees room under maxParticles for this step's spawns,
    // which first age in the next step.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Emit.
    if (!m_playing) return;
    m_time += dt;
    // The step that passes the end of a non-looping cycle emits nothing.
    if (!loop && m_time > duration) {
        Stop();
        return;
    }
    // The fraction carries over between steps: a rate of 10 with a dt of 0.25 owes 2.5, so two
    // spawn and 0.5 remains.
    m_emitDebt += m_rate * dt;
    while (m_emitDebt >= 1.0f) {
        m_emitDebt -= 1.0f;
        SpawnOne();
    }
}

Vector4 ParticleSystem::ColorAt(float t) const {
    const auto& keys = colorOverLifetime;
    if (keys.empty()) return Vector4(1.0f);
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // Between keys at 0.2 and 0.6, a t of 0.3 blends a quarter of the way.
            float k = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].color + (keys[i].color - keys[i - 1].color) * k;
        }
    return keys.back().color;
}

float ParticleSystem::SizeAt(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // With a multiplier of 3, a particle halfway through its life is drawn at twice its starting
    // size.
    return p.size * (1.0f + (endSizeMultiplier - 1.0f) * t);
}

Bounds ParticleSystem::bounds() const {
    Bounds b = Bounds::Empty();
    float largest = 0.0f;
    for (const Particle& p : m_particles) {
        b.Encapsulate(p.position);
        largest = std::max(largest, SizeAt(p));
    }
    // With no particles the bounds shrink to a point at the object's position.
    if (b.empty()) return Bounds{transform().position(), Vector3(0.0f)};
    b.extents += Vector3(largest * 0.5f);
    return b;
}

void ParticleSystem::OnAttach() {
    Renderer::OnAttach();
    scene().GetSystem<ParticleSimulator>().Add(*this);
}

void ParticleSystem::OnDetach() {
    Renderer::OnDetach();
    if (auto* sim = scene().FindSystem<ParticleSimulator>()) sim->Remove(*this);
}

} // namespace eng
