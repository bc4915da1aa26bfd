#pragma once
// Falling leaves that knock things away: when a particle of its object's particle system hits an
// object, that object is destroyed. Which objects the leaves can hit is the particle system's collision
// mask, set by the scene; the component switches the system's collisions on.
#include "engine/core/Behaviour.hpp"

class DestroyLeaves : public eng::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
};
