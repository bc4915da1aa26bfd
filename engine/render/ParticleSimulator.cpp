/*
 * Steps registered systems in order, tolerating systems that come or go while a step runs.
 */
#include "engine/render/ParticleSimulator.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>

namespace eng {

void ParticleSimulator::Add(ParticleSystem& p) {
    m_systems.push_back(&p);
}

void ParticleSimulator::Remove(ParticleSystem& p) {
    auto it = std::find(m_systems.begin(), m_systems.end(), &p);
    if (it == m_systems.end()) return;
    // Erasing here would shift later entries and make the running loop skip one, so the slot is
    // nulled and swept afterwards.
    if (m_inPass) {
        *it = nullptr;
        m_holes = true;
    } else {
        m_systems.erase(it);
    }
}

// Inactive or disabled systems pause: their particles neither age nor move.
void ParticleSimulator::OnPhysicsPhase(Scene&) {
    m_inPass = true;
    const float dt = Time::deltaTime();
    // Indexing survives reallocation by Add; a system added mid-pass is stepped too.
    for (size_t i = 0; i < m_systems.size(); ++i)
        if (ParticleSystem* p = m_systems[i]; p && p->isActiveAndEnabled()) p->Simulate(dt);
    m_inPass = false;
    if (m_holes) {
        std::erase(m_systems, nullptr);
        m_holes = false;
    }
}

} // namespace eng
