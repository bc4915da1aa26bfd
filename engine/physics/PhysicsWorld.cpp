#include "engine/physics/PhysicsWorld.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/BulletHeap.hpp"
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

// The broadphase filter of a layer: its own bit as the group, the layers it touches as the mask. Bullet
// pairs two proxies when each one's group is in the other's mask.
int FilterGroup(int layer) {
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

// Offers the pair cache every proxy whose box overlaps `self`'s; the cache keeps those the filter lets
// through and those it already had.
struct PairEveryOverlap : btBroadphaseAabbCallback {
    PairEveryOverlap(btOverlappingPairCache& cache, btBroadphaseProxy& self) : m_cache(cache), m_self(self) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy != &m_self) m_cache.addOverlappingPair(&m_self, const_cast<btBroadphaseProxy*>(proxy));
        return true;
    }
    btOverlappingPairCache& m_cache;
    btBroadphaseProxy& m_self;
};

// Skips the narrow phase for pairs that may not touch (ignored layers, parts of one thing).
class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
        : btCollisionDispatcher(config), m_world(world) {}

    // Replaces Bullet's test (which also skips pairs of two sleeping bodies: colliders never sleep, two
    // resting ones still touch). Query probes have no collider and filter for themselves.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const Collider* ca = ColliderOf(a);
        const Collider* cb = ColliderOf(b);
        return !ca || !cb || m_world.CanCollide(*ca, *cb);
    }
    // Room for this many contact manifolds at once.
    void ReserveManifolds(int count) { m_manifoldsPtr.reserve(count); }

private:
    const PhysicsWorld& m_world;
};

// Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, about 4 MB kept for the
// whole run. A race has a few dozen of each at once (33 manifolds at most on the densest levels), so a
// pool of 512 is roomy; anything past it comes from the Bullet heap instead of failing.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

} // namespace

struct PhysicsWorld::Bullet {
    explicit Bullet(const PhysicsWorld& w)
        : config(PoolSizes()), dispatcher(&config, w), broadphase(&pairCache),
          world(&dispatcher, &broadphase, &config) {
        boxCapsule.m_swapped = true;
        for (int round : {CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE}) {
            dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &capsuleBox);
            dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxCapsule);
        }
    }

    btDefaultCollisionConfiguration config;
    CapsuleBoxAlgorithm::CreateFunc capsuleBox;
    CapsuleBoxAlgorithm::CreateFunc boxCapsule;
    FilteringDispatcher dispatcher;
    btHashedOverlappingPairCache pairCache;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    // The sphere that OverlapSphere tests against the world; never added to it.
    btSphereShape probeShape{btScalar(1)};
    btCollisionObject probe;
};

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

PhysicsWorld::PhysicsWorld() : m_bt((bullet_heap::Install(), std::make_unique<Bullet>(*this))) {
    m_bt->probe.setCollisionShape(&m_bt->probeShape);
    // Moved bounding boxes are paired once per step, tree against tree, rather than one query each.
    m_bt->broadphase.m_deferedcollide = true;
    // Every pair whose boxes have parted is dropped in the same step. Bullet's default checks a tenth of
    // the pairs a step, so a pair could outlive its overlap by several steps, keeping its manifold's old
    // points (still "penetrating" as they are carried along) and reporting a contact after the shapes
    // had parted, for longer the more unrelated pairs there were. With ignored layers kept out of the
    // cache, the pairs left are few and checking all of them costs nothing.
    m_bt->broadphase.m_cupdates = 100;
    // A proxy that rests for a couple of steps moves into the tree of resting ones; each such move made
    // Bullet rebuild a hundredth of that tree a step (a dozen leaves on a course) for the next hundred
    // steps, and pooled course objects coming in ahead of the field kept it at that. One leaf a step
    // keeps the tree tidy enough: it is walked only against the few moving proxies.
    m_bt->broadphase.m_fupdates = 0;
    ResetLayerCollisions();
}

PhysicsWorld::~PhysicsWorld() {
    m_tracker.Clear();
    for (Collider* c : m_colliders) {
        c->StopWatching();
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
    m_changed.Resize(m_colliders.size());
    m_held.Resize(m_colliders.size());
    c.StartWatching();
    ColliderChanged(c);
}

void PhysicsWorld::ColliderChanged(const Collider& c) {
    if (c.m_world == this) m_changed.Set(c.m_slot, true);
}

// Bullet keeps what it once took: blocks freed stay on the heap's free lists, and the pair cache never
// shrinks its array and hash table. So a broadphase tree node and proxy for every collider registered
// now (a tree holds a node per leaf and one per join) are taken and given back, and pairs of stand-in
// proxies that are never in the broadphase (nothing else sees them) are added and removed again.
void PhysicsWorld::ReserveRoom(size_t pairs) {
    m_tracker.Reserve(pairs);
    {
        std::vector<void*> blocks;
        blocks.reserve(3 * m_colliders.size() + 2);
        for (size_t i = 0; i < 2 * m_colliders.size() + 1; ++i)
            blocks.push_back(btAlignedAlloc(sizeof(btDbvtNode), 16));
        for (size_t i = 0; i < m_colliders.size() + 1; ++i)
            blocks.push_back(btAlignedAlloc(sizeof(btDbvtProxy), 16));
        for (void* b : blocks)
            btAlignedFree(b);
    }
    // The world's object list, the manifold list (one per pair touching), and the stacks the trees' pair
    // search walks with: deep enough for trees of every collider.
    m_bt->world.getCollisionObjectArray().reserve(static_cast<int>(m_colliders.size() + 16));
    m_bt->dispatcher.ReserveManifolds(static_cast<int>(pairs));
    for (btDbvt& tree : m_bt->broadphase.m_sets)
        tree.m_stkStack.reserve(static_cast<int>(4 * m_colliders.size() + 128));
    btOverlappingPairCache& cache = m_bt->pairCache;
    if (static_cast<size_t>(cache.getOverlappingPairArray().capacity()) >= pairs) return;
    size_t side = 2;
    while (side * (side - 1) / 2 < pairs)
        ++side;
    std::vector<btBroadphaseProxy> proxies(side);
    for (size_t i = 0; i < side; ++i) {
        proxies[i].m_uniqueId = -1 - static_cast<int>(i);
        proxies[i].m_collisionFilterGroup = proxies[i].m_collisionFilterMask = -1;
    }
    size_t added = 0;
    for (size_t i = 0; i < side && added < pairs; ++i)
        for (size_t j = i + 1; j < side && added < pairs; ++j, ++added)
            cache.addOverlappingPair(&proxies[i], &proxies[j]);
    for (size_t i = 0; i < side; ++i)
        cache.removeOverlappingPairsContainingProxy(&proxies[i], &m_bt->dispatcher);
}

size_t PhysicsWorld::visitedColliderCount() const {
    const SlotBits& also = m_syncedMatrixStamp == m_matrixStamp ? m_changed : m_held;
    const size_t n = m_colliders.size();
    size_t count = 0;
    for (size_t i = SlotBits::NextInEither(m_changed, also, 0, n); i != SlotBits::npos;
         i = SlotBits::NextInEither(m_changed, also, i + 1, n))
        ++count;
    return count;
}

void PhysicsWorld::Unregister(Collider& c, bool report) {
    if (c.m_world != this) return;
    m_tracker.Remove(c, report);
    if (c.m_world != this) return; // an end callback got here first
    c.StopWatching();
    if (c.m_inBullet) m_bt->world.removeCollisionObject(&c.collisionObject());
    c.m_inBullet = false;
    Collider* last = m_colliders.back();
    for (SlotBits* bits : {&m_changed, &m_held}) {
        bits->Set(c.m_slot, bits->Test(last->m_slot));
        bits->Set(last->m_slot, false);
    }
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
    ++m_matrixStamp;
}

size_t PhysicsWorld::candidatePairCount() const {
    return static_cast<size_t>(m_bt->pairCache.getNumOverlappingPairs());
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return ((m_collides[static_cast<size_t>(layerA)] >> layerB) & 1u) == 0;
}

void PhysicsWorld::ResetLayerCollisions() {
    m_collides.fill(kAllLayers);
    ++m_matrixStamp;
}

bool PhysicsWorld::Related(const GameObject& a, const GameObject& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

bool PhysicsWorld::CanCollide(const Collider& a, const Collider& b) const {
    if (GetIgnoreLayerCollision(a.layer(), b.layer())) return false;
    return !Related(a.gameObject(), b.gameObject());
}

// Adding and removing Bullet objects happens only when a collider starts or stops taking part; a steady
// step just moves them. Only a collider that moved gets a new bounding box, here and at once, so Bullet's
// own pass over every object (and its activation states) is never needed: on a course of static
// obstacles that pass was most of the broadphase work.
void PhysicsWorld::SyncOne(Collider& c, Collider::AboveMemo& memo) {
    const Collider::SyncResult sync = c.SyncToBullet(memo);
    if (sync == Collider::SyncResult::Off
            ? !c.m_inBullet
            : sync == Collider::SyncResult::Resting && c.m_inBullet && c.m_filterLayer == c.layer() &&
                  c.m_filterStamp == m_matrixStamp)
        return; // nothing to tell Bullet
    Apply(c, sync);
    m_held.Set(c.m_slot, c.m_inBullet);
}

// Nothing here adds or removes colliders, switches objects or moves transforms, so the list and the
// change marks are read as they stand and cleared after.
void PhysicsWorld::Sync() {
    Collider::AboveMemo memo;
    const size_t n = m_colliders.size();
    const SlotBits& also = m_syncedMatrixStamp == m_matrixStamp ? m_changed : m_held;
    for (size_t i = SlotBits::NextInEither(m_changed, also, 0, n); i != SlotBits::npos;
         i = SlotBits::NextInEither(m_changed, also, i + 1, n))
        SyncOne(*m_colliders[i], memo);
    m_changed.Clear();
    m_syncedMatrixStamp = m_matrixStamp;
    if (!m_refilter.empty()) ApplyLayerFilters();
}

void PhysicsWorld::Apply(Collider& c, Collider::SyncResult sync) {
    btCollisionObject& o = c.collisionObject();
    if (sync == Collider::SyncResult::Off) {
        m_bt->world.removeCollisionObject(&o);
        c.m_inBullet = false;
        return;
    }
    bool moved = sync == Collider::SyncResult::Moved;
    const int layer = c.layer();
    if (!c.m_inBullet) {
        m_bt->world.addCollisionObject(&o, FilterGroup(layer),
                                       static_cast<int>(m_collides[static_cast<size_t>(layer)]));
        c.m_filterLayer = layer;
        c.m_filterStamp = m_matrixStamp;
        c.m_inBullet = moved = true; // the box Bullet made on adding lacks the contact threshold
    } else if (c.m_filterLayer != layer || c.m_filterStamp != m_matrixStamp) {
        m_refilter.push_back(&c);
    }
    if (moved) m_bt->world.updateSingleAabb(&o);
}

// Rare (scene building, a layer changed in play), so plain passes over the pair cache are fine.
void PhysicsWorld::ApplyLayerFilters() {
    for (Collider* c : m_refilter) {
        btBroadphaseProxy& proxy = *c->collisionObject().getBroadphaseHandle();
        c->m_filterLayer = c->layer();
        c->m_filterStamp = m_matrixStamp;
        proxy.m_collisionFilterGroup = FilterGroup(c->m_filterLayer);
        proxy.m_collisionFilterMask = static_cast<int>(m_collides[static_cast<size_t>(c->m_filterLayer)]);
    }
    btHashedOverlappingPairCache& cache = m_bt->pairCache;
    btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
    for (int i = pairs.size() - 1; i >= 0; --i) {
        btBroadphaseProxy* a = pairs[i].m_pProxy0;
        btBroadphaseProxy* b = pairs[i].m_pProxy1;
        // Removal moves the last pair into slot i; walking down, that pair was already checked.
        if (!cache.needsBroadphaseCollision(a, b)) cache.removeOverlappingPair(a, b, &m_bt->dispatcher);
    }
    // The broadphase pairs proxies only when one of them moves: resting ones that may touch now are
    // paired here.
    for (Collider* c : m_refilter) {
        btBroadphaseProxy& proxy = *c->collisionObject().getBroadphaseHandle();
        PairEveryOverlap offer(cache, proxy);
        m_bt->broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, offer);
    }
    m_refilter.clear();
}

void PhysicsWorld::Step() {
    if (m_tracker.delivering()) return; // no step from inside a contact callback
    Sync();
    // Bullet's discrete detection without its pass over every bounding box (Sync did the moved ones).
    m_bt->world.computeOverlappingPairs();
    m_bt->dispatcher.dispatchAllCollisionPairs(&m_bt->pairCache, m_bt->world.getDispatchInfo(),
                                               &m_bt->dispatcher);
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
        // A pair that became parts of one thing since its last narrow phase keeps its old manifold.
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
