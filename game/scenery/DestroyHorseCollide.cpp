#include "scenery/DestroyHorseCollide.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/Assets.hpp"

void DestroyHorseCollide::Awake() {
    if (!m_bSmallPhone) return;
    for (auto& h : arrCollide)
        if (eng::GameObject* o = h.get()) {
            o->SetActive(false); // out of the physics world now, not at the end of the frame
            eng::GameObject::Destroy(o);
        }
    arrCollide.clear();
    eng::Assets::UnloadUnusedAssets();
}
