#pragma once
// The scene's contact system: colliders, the layer-ignore matrix, contact reports and queries.
//
// Design:
// - Bullet's collision module only (broadphase, box/sphere/capsule tests, contact points): objects move
//   by transform, so there is no solver and no body. Each physics phase brings the colliders to their
//   transforms, runs Bullet's discrete detection and walks the manifolds. Bullet also keeps points of
//   near misses (within its contact threshold); a pair counts only when some point has distance < 0.
// - A sync visits only the colliders told of a change since the last one (see Collider), in list order,
//   which is the order a pass over every collider would meet the same changes: Bullet is told the same
//   things in the same order, and a course of resting obstacles costs nothing. A changed layer matrix
//   makes the next sync visit every collider Bullet holds, as their filters may be stale.
// - Two colliders never touch when they are on the same object, or when one's object is an ancestor of
//   the other's: the parts of one thing do not bump into each other. Siblings do touch (horses may
//   share a parent). Layers whose collision is ignored never touch either.
// - Ignored layers are kept out of Bullet's pair cache altogether: each broadphase proxy carries its
//   layer bit as the filter group and the layer's row of the matrix as the mask, so the broadphase never
//   creates a pair that could not touch (on a course most overlapping boxes are obstacle parts that only
//   meet horses). A changed layer or matrix is pushed to the proxies at the next sync, dropping the pairs
//   that may no longer touch and pairing what may now. The ancestor rule depends on the hierarchy, which
//   changes without telling anyone, so it stays a per-pair check before the narrow phase; few pairs are
//   left to check by then.
// - The layer matrix belongs to the world, not to the process: the world lives with the scene (and so
//   across scene loads), and a fresh engine (ResetEngine) starts with every layer colliding, so tests
//   stay independent without a separate reset.
// - Reports go to the behaviours on each collider's own object (see ContactTracker). There are no
//   bodies gathering child colliders: an object that wants its children's contacts puts the behaviour on
//   the child. This keeps "who hears what" obvious from the prefab.
// - A collider that stops taking part (disabled, or its object deactivated) ends its contacts at the next
//   physics phase. A destroyed object ends its contacts when it is deleted (end of the frame), reported
//   at once to the objects that live on; until then it lives and touches as usual.
// - Queries (Raycast, OverlapSphere) first bring the colliders to their transforms, so they see objects
//   moved earlier in the frame.
#include "engine/core/SceneSystem.hpp"
#include "engine/core/SlotBits.hpp"
#include "engine/math/Math.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactTracker.hpp"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class btCollisionObject;

namespace eng {

class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f}; // surface normal at the hit, facing the ray's origin
    float distance = 0;   // from the origin along the ray
    GameObject& gameObject() const;
};

enum class QueryTriggers { Collide, Ignore };

class PhysicsWorld : public SceneSystem {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Frame step 5: detect contacts and send begin / stay / end.
    void OnPhysicsPhase(Scene&) override { Step(); }
    void OnObjectDestroyed(GameObject& object) override;
    void Step();

    // Layers out of 0..31 are ignored (and read as colliding).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void ResetLayerCollisions();
    // Layers not ignored, not the same object, neither object an ancestor of the other.
    bool CanCollide(const Collider& a, const Collider& b) const;

    // Closest hit along a ray of `maxDistance` from `origin` (direction need not be unit); a ray that
    // starts inside a shape does not hit that shape.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders that overlap the sphere, in creation order; `out` is cleared first and its capacity
    // reused. Returns the count.
    size_t OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                         uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    size_t colliderCount() const { return m_colliders.size(); }
    // Pairs touching after the last step.
    size_t contactCount() const { return m_tracker.pairCount(); }
    // Pairs whose bounding boxes overlapped at the last step and that may touch by layer: what the
    // narrow phase looks at (tests and benchmarks).
    size_t candidatePairCount() const;
    bool Touching(const Collider& a, const Collider& b) const { return m_tracker.Touching(a, b); }

    // Internal, called by Collider::OnAttach / OnDetach.
    void Register(Collider& c);
    // `report` false: the collider is being deleted without a detach; its contacts go unheard.
    void Unregister(Collider& c, bool report = true);
    // Something a collider's sync reads may have changed (its transform chain, activity, enabled flag,
    // size or layer): the next sync visits it.
    void ColliderChanged(const Collider& c);
    // Makes room for every collider registered now to be in Bullet at once, and for this many candidate
    // and touching pairs, in Bullet's broadphase and pair cache and in the contact lists, so that a
    // race's steps never grow them (call it before the race, once its objects are made).
    void ReserveRoom(size_t pairs);
    // Colliders the next sync visits (tests and benchmarks).
    size_t visitedColliderCount() const;

private:
    struct Bullet;

    void Sync();
    void SyncOne(Collider& c, Collider::AboveMemo& memo);
    // What a collider's sync found and Bullet has not been told: on or off, moved, a new layer.
    void Apply(Collider& c, Collider::SyncResult sync);
    void ApplyLayerFilters();
    void CollectContacts();
    static bool Related(const GameObject& a, const GameObject& b);

    std::unique_ptr<Bullet> m_bt;
    std::vector<Collider*> m_colliders;
    ContactTracker m_tracker;
    std::array<uint32_t, kLayerCount> m_collides{}; // bit b of entry a: layers a and b touch
    uint32_t m_matrixStamp = 1;                     // bumped on every change of m_collides
    std::vector<Collider*> m_refilter;              // colliders whose broadphase filter is stale
    // By slot of m_colliders: those told of a change since the last sync, and those Bullet holds.
    SlotBits m_changed;
    SlotBits m_held;
    uint32_t m_syncedMatrixStamp = 0; // the layer-matrix stamp as of the last sync
    uint32_t m_nextSerial = 0;
};

} // namespace eng
