#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/CapsuleBoxAlgorithm.hpp"
#include "engine/physics/Collider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Rays longer than this are cut: Bullet's ray test needs a finite end point.
constexpr float kMaxRayLength = 1.0e6f;

Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

// Skips the narrow phase for pairs that may not touch (ignored layers, parts of one thing).
class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
        : btCollisionDispatcher(config), m_world(world) {}

    // Replaces Bullet's test, which skips pairs of two resting objects: here resting only means "no
    // need to refresh the bounding box", and two resting colliders still touch (or start to, once a
    // layer or a parent changes). Query probes have no collider and filter for themselves.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const Collider* ca = ColliderOf(a);
        const Collider* cb = ColliderOf(b);
        return !ca || !cb || m_world.CanCollide(*ca, *cb);
    }

private:
    const PhysicsWorld& m_world;
};

} // namespace

struct PhysicsWorld::Bullet {
    explicit Bullet(const PhysicsWorld& w)
        : dispatcher(&config, w), world(&dispatcher, &broadphase, &config) {
        boxCapsule.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxCapsule);
    }

    btDefaultCollisionConfiguration config;
    CapsuleBoxAlgorithm::CreateFunc capsuleBox;
    CapsuleBoxAlgorithm::CreateFunc boxCapsule;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    // The sphere that OverlapSphere tests against the world; never added to it.
    btSphereShape probeShape{btScalar(1)};
    btCollisionObject probe;
};

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

PhysicsWorld::PhysicsWorld() : m_bt(std::make_unique<Bullet>(*this)) {
    m_bt->probe.setCollisionShape(&m_bt->probeShape);
    // Moved bounding boxes are paired once per step, tree against tree, rather than one query each.
    m_bt->broadphase.m_deferedcollide = true;
    m_bt->world.setForceUpdateAllAabbs(false); // only colliders that moved get new bounding boxes
    ResetLayerCollisions();
}

PhysicsWorld::~PhysicsWorld() {
    m_tracker.Clear();
    for (Collider* c : m_colliders) {
        if (c->m_inBullet) m_bt->world.removeCollisionObject(&c->collisionObject());
        c->m_inBullet = false;
        c->m_world = nullptr;
    }
}

void PhysicsWorld::Register(Collider& c) {
    if (c.m_world) return;
    c.m_world = this;
    c.m_serial = ++m_nextSerial;
    c.m_slot = m_colliders.size();
    m_colliders.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& c, bool report) {
    if (c.m_world != this) return;
    m_tracker.Remove(c, report);
    if (c.m_world != this) return; // an end callback got here first
    if (c.m_inBullet) m_bt->world.removeCollisionObject(&c.collisionObject());
    c.m_inBullet = false;
    Collider* last = m_colliders.back();
    m_colliders[c.m_slot] = last;
    last->m_slot = c.m_slot;
    m_colliders.pop_back();
    c.m_world = nullptr;
}

void PhysicsWorld::OnObjectDestroyed(GameObject& object) {
    const Handle<GameObject> alive(&object);
    for (size_t i = 0; alive && i < object.components().size(); ++i)
        if (auto* c = dynamic_cast<Collider*>(object.components()[i].get()); c && c->m_world == this)
            m_tracker.Remove(*c);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return;
    const auto a = static_cast<size_t>(layerA), b = static_cast<size_t>(layerB);
    if (ignore) {
        m_collides[a] &= ~(1u << b);
        m_collides[b] &= ~(1u << a);
    } else {
        m_collides[a] |= 1u << b;
        m_collides[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return ((m_collides[static_cast<size_t>(layerA)] >> layerB) & 1u) == 0;
}

void PhysicsWorld::ResetLayerCollisions() {
    m_collides.fill(kAllLayers);
}

bool PhysicsWorld::Related(const GameObject& a, const GameObject& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

bool PhysicsWorld::CanCollide(const Collider& a, const Collider& b) const {
    if (GetIgnoreLayerCollision(a.layer(), b.layer())) return false;
    return !Related(a.gameObject(), b.gameObject());
}

// Adding and removing Bullet objects happens only when a collider starts or stops taking part; a steady
// step just moves them. A collider that has not moved since the last detection rests: Bullet then
// leaves its bounding box alone, which on a course of static obstacles is most of the broadphase work.
void PhysicsWorld::Sync() {
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        Collider& c = *m_colliders[i];
        btCollisionObject& o = c.collisionObject();
        const Collider::SyncResult sync = c.SyncToBullet();
        if (sync == Collider::SyncResult::Off) {
            if (c.m_inBullet) m_bt->world.removeCollisionObject(&o);
            c.m_inBullet = false;
            continue;
        }
        bool moved = sync == Collider::SyncResult::Moved;
        if (!c.m_inBullet) {
            m_bt->world.addCollisionObject(&o);
            c.m_inBullet = moved = true;
        }
        if (moved) c.m_movedInStep = m_stepCount;
        o.forceActivationState(c.m_movedInStep == m_stepCount ? ACTIVE_TAG : ISLAND_SLEEPING);
    }
}

void PhysicsWorld::Step() {
    if (m_tracker.delivering()) return; // no step from inside a contact callback
    Sync();
    m_bt->world.performDiscreteCollisionDetection();
    ++m_stepCount;
    CollectContacts();
    m_tracker.Update();
}

void PhysicsWorld::CollectContacts() {
    std::vector<FoundPair>& found = m_tracker.found();
    btCollisionDispatcher& d = m_bt->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        Collider* c0 = ColliderOf(m->getBody0());
        Collider* c1 = ColliderOf(m->getBody1());
        // A pair filtered out since its last narrow phase keeps its old manifold: check again.
        if (m->getNumContacts() == 0 || !c0 || !c1 || !CanCollide(*c0, *c1)) continue;
        const bool swap = c0->serial() > c1->serial();
        FoundPair f;
        f.key = PairKey(c0->serial(), c1->serial());
        f.a = swap ? c1 : c0;
        f.b = swap ? c0 : c1;
        f.trigger = c0->isTrigger() || c1->isTrigger();
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (!(p.getDistance() < 0)) continue; // a near miss
            const Vector3 on0 = bt::FromBt(p.getPositionWorldOnA());
            const Vector3 on1 = bt::FromBt(p.getPositionWorldOnB());
            const Vector3 n = bt::FromBt(p.m_normalWorldOnB); // on body 1, towards body 0
            const float dist = static_cast<float>(p.getDistance());
            f.AddPoint(swap ? PairPoint{on1, on0, -n, dist} : PairPoint{on0, on1, n, dist});
        }
        if (f.count > 0) found.push_back(f);
    }
}

namespace {

// Which colliders a query sees: by layer mask, and triggers only when asked.
struct QueryFilter {
    uint32_t layerMask;
    QueryTriggers triggers;

    bool Accepts(const btBroadphaseProxy* proxy) const {
        const Collider* c = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!c || (triggers == QueryTriggers::Ignore && c->isTrigger())) return false;
        return ((layerMask >> c->layer()) & 1u) != 0;
    }
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), m_filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_filter.Accepts(proxy); }
    QueryFilter m_filter;
};

} // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
    const float len = glm::length(direction);
    if (!(maxDistance > 0) || !(len > 1e-12f) || !std::isfinite(len)) return std::nullopt;
    const Vector3 dir = direction / len;
    const float reach = std::min(maxDistance, kMaxRayLength);
    Sync();
    m_bt->world.updateAabbs();
    RayCallback cb(bt::ToBt(origin), bt::ToBt(origin + dir * reach), {layerMask, triggers});
    m_bt->world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
    if (!cb.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.collider = ColliderOf(cb.m_collisionObject);
    hit.point = bt::FromBt(cb.m_hitPointWorld);
    hit.normal = math::Normalized(bt::FromBt(cb.m_hitNormalWorld));
    hit.distance = static_cast<float>(cb.m_closestHitFraction) * reach;
    return hit;
}

namespace {

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(std::vector<Collider*>& out, QueryFilter filter) : m_out(out), m_filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (!(cp.getDistance() < 0)) return 0;
        Collider* c = ColliderOf(w0->getCollisionObject());
        if (!c) c = ColliderOf(w1->getCollisionObject()); // the probe has no collider
        if (c && std::find(m_out.begin(), m_out.end(), c) == m_out.end()) m_out.push_back(c);
        return 0;
    }
    std::vector<Collider*>& m_out;
    QueryFilter m_filter;
};

} // namespace

size_t PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                                   uint32_t layerMask, QueryTriggers triggers) {
    out.clear();
    if (!(radius >= 0) || !std::isfinite(radius)) return 0;
    Sync();
    m_bt->world.updateAabbs();
    m_bt->probeShape.setUnscaledRadius(std::max(radius, 1e-4f));
    btTransform at;
    at.setIdentity();
    at.setOrigin(bt::ToBt(center));
    m_bt->probe.setWorldTransform(at);
    OverlapCallback cb(out, {layerMask, triggers});
    m_bt->world.contactTest(&m_bt->probe, cb);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    return out.size();
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, layerMask, triggers);
    return out;
}

} // namespace eng
