/*
 * Hooks a destroying callback into the particle system on the same object, and unhooks it in
 * OnDestroy; without a particle system both do nothing.
 */
#include "scenery/DestroyLeaves.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"

void DestroyLeaves::Awake() {
    auto* leaves = gameObject().GetComponent<eng::ParticleSystem>();
    if (!leaves) return;
    leaves->collision = true;
    leaves->onCollision = [](eng::GameObject& other, const eng::Vector3&) {
        eng::GameObject::Destroy(&other);
    };
}

void DestroyLeaves::OnDestroy() {
    if (auto* leaves = gameObject().GetComponent<eng::ParticleSystem>()) leaves->onCollision = nullptr;
}
