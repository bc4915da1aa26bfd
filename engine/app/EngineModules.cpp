#include "engine/app/EngineModules.hpp"

#include "engine/anim/AnimComponents.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/gui/GuiComponents.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/store/Prefs.hpp"

namespace eng {

void RegisterEngineModules() {
    RegisterGuiComponents();
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterAnimComponents();
    InstallParticleCollisions();
    // Saves are committed off the frame; a scene change waits for them, so leaving a screen or a race
    // never leaves its progress in the queue.
    SceneManager::SetBeforeLoad([] { Prefs::Drain(); });
}

void InstallParticleCollisions() {
    ParticleSystem::SetCollisionQuery(
        [](Scene& scene, const Vector3& from, const Vector3& to, uint32_t mask, ParticleSystem::Hit& hit) {
            PhysicsWorld* world = scene.FindSystem<PhysicsWorld>();
            const Vector3 step = to - from;
            const float length = math::Magnitude(step);
            if (!world || world->colliderCount() == 0 || length <= 0.0f) return false;
            auto r = world->Raycast(from, step, length, mask, QueryTriggers::Ignore);
            if (!r) return false;
            hit.object = &r->gameObject();
            hit.point = r->point;
            return true;
        });
}

} // namespace eng
