/*
 * Keeps a handle to the overlay's oParticle child and moves that ring on request; without the
 * child, a request is ignored.
 */
#include "ui/CTutorialEquipUp.hpp"

#include "engine/core/GameObject.hpp"

void CTutorialEquipUp::Awake() {
    instance = this;
    if (eng::Transform* t = transform().Find("oParticle")) oParticle = &t->gameObject();
}

void CTutorialEquipUp::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void CTutorialEquipUp::SetParticlePos(const eng::Vector3& pos) {
    if (oParticle) oParticle->transform().SetPosition({pos.x, pos.y, kPointerDepth});
}
