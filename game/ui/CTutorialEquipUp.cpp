#include "ui/CTutorialEquipUp.hpp"

#include "engine/core/GameObject.hpp"

void CTutorialEquipUp::Awake() {
    if (eng::Transform* p = transform().Find("oParticle")) oParticle = &p->gameObject();
    if (eng::Transform* c = transform().Find("oTutorialCamera")) oTutorialCamera = &c->gameObject();
}

void CTutorialEquipUp::SetParticlePos(const eng::Vector3& pos) {
    if (eng::GameObject* p = oParticle.get()) p->transform().SetPosition({pos.x, pos.y, POINTER_DEPTH});
}
