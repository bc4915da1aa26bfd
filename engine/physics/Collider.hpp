#pragma once
// Base of the box, sphere and capsule colliders.
//
// Design: colliders have no bodies and no dynamics. Each physics step a collider takes its placement
// from its object's transform (world position, rotation and the absolute lossy scale), so game code
// moves things by transform only. A collider takes part in contacts and queries while it is enabled and
// its object is active in the hierarchy; its layer is its object's layer. The Bullet objects stay
// behind this interface so that game code never sees a Bullet header.
//
// A collider watches its object's transform: a change of it or of anything above it, of its layer, of
// its activity, enabled flag or size tells the world, and only colliders told so are visited by the next
// sync (a resting course costs nothing per step).
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Bounds.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace eng {

class PhysicsWorld;

enum class ColliderShape { Box, Sphere, Capsule };

// Where a collider sits in the world this instant: its centre, its rotation and the absolute value of
// its object's lossy scale (the shape's size is scaled along the object's own axes).
struct ColliderPose {
    Vector3 center{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1.0f};
};

class Collider : public Component, private TransformWatcher {
public:
    ~Collider() override;

    ColliderShape shapeKind() const { return m_kind; }
    // Centre of the shape in the object's local space.
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& c) {
        m_center = c;
        ShapeChanged();
    }
    // A trigger reports contacts like any collider; the report's isTrigger tells the receiver.
    bool isTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) { m_isTrigger = trigger; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy: it takes part in contacts and queries.
    bool participates() const;
    int layer() const { return gameObject().layer(); }

    // Placement and world-space box of the shape as the transform stands now.
    ColliderPose WorldPose() const;
    Bounds bounds() const;

    void OnAttach() override;
    void OnDetach() override;
    void OnActivityRefresh() override;

    // Internal, for PhysicsWorld.
    PhysicsWorld* world() const { return m_world; }
    btCollisionObject& collisionObject() { return *m_object; }
    uint32_t serial() const { return m_serial; }
    // Places the Bullet object where the transform says and sizes its shape for the scale: Off when it
    // takes no part now, Moved when its pose or size changed since the last call.
    enum class SyncResult { Off, Resting, Moved };
    // What one pass found above a parent: the colliders of one obstacle share their parent, and the
    // world lists them one after another as they were made, so most of them reuse the walk above it.
    // Valid for one pass over the colliders only (nothing moves during it).
    struct AboveMemo {
        const Transform* parent = nullptr;
        bool active = false;
        uint64_t newest = 0; // the newest change stamp from the parent up to the root
    };
    inline SyncResult SyncToBullet(AboveMemo& memo);

protected:
    Collider(ColliderShape kind, std::unique_ptr<btCollisionShape> shape);
    btCollisionShape& shape() { return *m_shape; }
    // A size field changed: the next sync recomputes the shape even if no transform moved.
    void ShapeChanged();
    // Half size of the world box around the shape at this pose.
    virtual Vector3 WorldExtents(const ColliderPose& pose) const = 0;
    // Resizes the Bullet shape for an absolute world scale; false when it already had that size.
    virtual bool FitShape(const Vector3& absScale) = 0;

private:
    friend class PhysicsWorld;

    void OnWatchedChange() override;
    // Called by the world on registering and unregistering.
    void StartWatching() { gameObject().transform().AddWatcher(*this); }
    void StopWatching() {
        if (watched()) watched()->RemoveWatcher(*this);
    }

    // The pose from the transform, given to Bullet when it changed (SyncToBullet found a newer stamp).
    SyncResult SyncPose(const Transform& own);

    ColliderShape m_kind;
    Vector3 m_center{0.0f};
    bool m_isTrigger = false;
    bool m_enabled = true;

    std::unique_ptr<btCollisionShape> m_shape;
    std::unique_ptr<btCollisionObject> m_object;
    PhysicsWorld* m_world = nullptr;
    uint32_t m_serial = 0;   // unique within its world, never reused; orders contact pairs
    size_t m_slot = 0;       // index in the world's collider list
    bool m_inBullet = false; // added to the Bullet collision world
    ColliderPose m_synced{Vector3(0.0f), Quaternion(0, 0, 0, 0), Vector3(0.0f)}; // pose last given to Bullet
    int m_filterLayer = -1;     // the layer its broadphase filter was made for
    uint32_t m_filterStamp = 0; // the world's layer-matrix stamp its filter was made with
    // The transforms' change stamp as of the last pose computed: a sync that finds no newer stamp from
    // the object up to its root skips the pose arithmetic (on a course most colliders never move).
    uint64_t m_poseStamp = 0;
    bool m_shapeDirty = true; // a size field changed (or no pose computed yet)
    // As of the last pose: a sphere centred on its object, and the object's own local position and
    // scale (its own rotation then moves nothing).
    bool m_turnsFreely = false;
    Vector3 m_ownPosition{0.0f};
    Vector3 m_ownScale{0.0f};
};

// Every collider told of a change: inline, as many of them only find that nothing Bullet sees changed
// (a pickup spinning in place, an object switched off and on). One walk up the hierarchy (shared by the
// colliders of one parent) answers both "is it on?" and "did anything above it change?".
inline Collider::SyncResult Collider::SyncToBullet(AboveMemo& memo) {
    if (!m_enabled) return SyncResult::Off;
    const GameObject& object = gameObject();
    if (!object.activeSelf()) return SyncResult::Off;
    const Transform& own = object.transform();
    const Transform* parent = own.parent();
    if (parent && parent != memo.parent) {
        memo = {parent, true, 0};
        for (const Transform* t = parent; t && memo.active; t = t->parent()) {
            memo.active = t->gameObject().activeSelf();
            memo.newest = std::max(memo.newest, t->changeStamp());
        }
    }
    if (parent && !memo.active) return SyncResult::Off;
    const uint64_t above = parent ? memo.newest : 0; // the newest stamp among the ancestors
    if (!m_shapeDirty && above <= m_poseStamp) {
        if (own.changeStamp() <= m_poseStamp) return SyncResult::Resting;
        // Only the object itself changed. A sphere centred on it ignores its own turning, so a pickup
        // spinning in place costs no pose arithmetic.
        if (m_turnsFreely && own.localPosition() == m_ownPosition && own.localScale() == m_ownScale) {
            m_poseStamp = Transform::latestChangeStamp();
            return SyncResult::Resting;
        }
    }
    return SyncPose(own);
}

} // namespace eng
