#pragma once
// Advances every particle system of the scene by one logic step in the physics phase (frame step 5).
#include "engine/core/SceneSystem.hpp"

#include <vector>

namespace eng {

class ParticleSystem;

class ParticleSimulator : public SceneSystem {
public:
    void OnPhysicsPhase(Scene& scene) override;
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);
    const std::vector<ParticleSystem*>& systems() const { return m_systems; }

private:
    std::vector<ParticleSystem*> m_systems;
    bool m_inPass = false;
    bool m_holes = false;
};

} // namespace eng
