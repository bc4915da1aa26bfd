#include "scenery/CloneHorseInStable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Assets.hpp"
#include "scenery/horseAnimationInStable.hpp"
#include "ui/ShiftHorseOp.hpp"

#include <string>

namespace {
// Coat colours of the six horses, by horse id.
constexpr std::array<eng::Vector4, CloneHorseInStable::STALL_COUNT> kCoats{{{0.45f, 0.27f, 0.14f, 1},
                                                                            {0.12f, 0.1f, 0.1f, 1},
                                                                            {0.92f, 0.9f, 0.86f, 1},
                                                                            {0.62f, 0.33f, 0.15f, 1},
                                                                            {0.6f, 0.6f, 0.6f, 1},
                                                                            {0.86f, 0.7f, 0.42f, 1}}};
// The part whose material every coated part of the horse shares (the horse's look), and the rider, whom
// a horse at rest in its stall does not carry.
constexpr const char* kBodyPart = "Rig/Horse/body";
constexpr const char* kRiderPart = "Rig/Horse/Rider";
} // namespace

void CloneHorseInStable::Awake() {
    instance = this;
    IStableView::instance = this;
    for (int id = 0; id < STALL_COUNT; ++id) {
        textureOfHorse[static_cast<size_t>(id)] =
            eng::Materials::Shared("StableHorseSkin" + std::to_string(id));
        eng::Vector4 coat = kCoats[static_cast<size_t>(id)];
        textureOfHorse[static_cast<size_t>(id)]->color = coat;
    }
    for (int k = 0; k < STALL_COUNT; ++k) {
        eng::GameObject& h = CreateStallHorse(transform(), k);
        h.transform().SetPosition(StallPosition(horsePosOfFirst, k));
        const float yaw = k > 3 ? horseEuagle.y - 180.0f : horseEuagle.y;
        h.transform().SetEulerAngles({horseEuagle.x, yaw, horseEuagle.z});
        h.AddComponent<horseAnimationInStable>().Init(k);
        arrHorseInStable[static_cast<size_t>(k)] = &h;
    }
}

void CloneHorseInStable::OnDestroy() {
    if (instance.get() == this) instance.reset();
    if (IStableView::instance == this) IStableView::instance = nullptr;
}

void CloneHorseInStable::ShowStallHorse(int stall, bool show) {
    if (stall < 0 || stall >= STALL_COUNT) return;
    if (eng::GameObject* h = arrHorseInStable[static_cast<size_t>(stall)].get()) h->SetActive(show);
}

eng::Vector3 CloneHorseInStable::StallPosition(const eng::Vector3& first, int stall) {
    if (stall <= 3) return {first.x, first.y, first.z - OFF_POS * static_cast<float>(stall)};
    // Stall 4 faces stall 3 across the stable; stall 5 is one further along +z.
    return {-first.x, first.y, first.z - OFF_POS * 3.0f + OFF_POS * static_cast<float>(stall - 4)};
}

eng::GameObject& CloneHorseInStable::CreateStallHorse(eng::Transform& parent, int stall) {
    eng::GameObject& h = eng::Assets::Instantiate(kHorsePrefab, &parent);
    h.SetName("horseInStable" + std::to_string(stall));
    // A little smaller than on the track, so that the close stable camera shows the whole horse.
    h.transform().SetLocalScale({kStallHorseScale, kStallHorseScale, kStallHorseScale});
    // The race actor and the collider belong to a race; a horse in its stall neither runs nor collides.
    for (const auto& c : h.components())
        if (auto* b = dynamic_cast<eng::Behaviour*>(c.get())) b->SetEnabled(false);
    for (auto* col : h.GetComponents<eng::Collider>())
        eng::GameObject::Destroy(col);
    if (eng::Transform* t = h.transform().Find(kRiderPart)) t->gameObject().SetActive(false);
    return h;
}

void CloneHorseInStable::Start() {
    for (auto& h : arrHorseInStable)
        if (h) {
            if (auto* a = h->GetComponent<horseAnimationInStable>())
                a->m_rectTouchRangeOfHorseInStable =
                    guitextureTouchRangeOfHorseInStable ? guitextureTouchRangeOfHorseInStable->GetScreenRect()
                                                        : eng::Rect{200, 100, 400, 300};
        }
    ShiftHorseOp::InitRealityId();
    MoveUnlockHorseDataToTop();
}

void CloneHorseInStable::MoveUnlockHorseDataToTop() {
    ShiftHorseOp::RebuildRealityId();
    for (int k = 0; k < STALL_COUNT; ++k)
        Skin(k, ShiftHorseOp::g_arrHorseRealityID[static_cast<size_t>(k)]);
}

void CloneHorseInStable::Skin(int stall, int horseId) {
    eng::GameObject* h = arrHorseInStable[static_cast<size_t>(stall)].get();
    if (!h) return;
    // Every part in the coat shares the body's material: those take the skin together.
    eng::Transform* body = h->transform().Find(kBodyPart);
    auto* main = body ? body->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
    if (!main) return;
    const eng::MaterialPtr coat = main->sharedMaterial();
    for (eng::MeshRenderer* r : h->GetComponentsInChildren<eng::MeshRenderer>(true))
        if (r->sharedMaterial() == coat) r->SetSharedMaterial(textureOfHorse[static_cast<size_t>(horseId)]);
}
