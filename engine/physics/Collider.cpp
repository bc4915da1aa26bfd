#include "engine/physics/Collider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {

Collider::Collider(ColliderShape kind, std::unique_ptr<btCollisionShape> shape)
    : m_kind(kind), m_shape(std::move(shape)), m_object(std::make_unique<btCollisionObject>()) {
    m_object->setCollisionShape(m_shape.get());
    m_object->setUserPointer(this);
    // No solver ever reads it, but a debug drawer or a later dynamics step would.
    m_object->setCollisionFlags(m_object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

Collider::~Collider() {
    if (m_world) m_world->Unregister(*this, false);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (m_world) m_world->ColliderChanged(*this);
}

void Collider::OnActivityRefresh() {
    if (m_world) m_world->ColliderChanged(*this);
}

void Collider::ShapeChanged() {
    m_shapeDirty = true;
    // A sphere centred on its object looks the same however the object turns: a pickup spinning in
    // place is not even visited.
    SetIgnoresOwnTurns(m_kind == ColliderShape::Sphere && m_center == Vector3(0.0f));
    if (m_world) m_world->ColliderChanged(*this);
}

void Collider::OnWatchedChange() {
    if (m_world) m_world->ColliderChanged(*this);
}

bool Collider::participates() const {
    return m_enabled && gameObject().activeInHierarchy();
}

// One walk up the hierarchy gives the centre, rotation and scale together (the transform's own world
// getters walk it once each); this runs for every collider every step.
ColliderPose Collider::WorldPose() const {
    Vector3 center = m_center;
    Quaternion rotation(1, 0, 0, 0);
    Vector3 scale(1.0f);
    for (const Transform* t = &gameObject().transform(); t; t = t->parent()) {
        center = t->localPosition() + t->localRotation() * (t->localScale() * center);
        rotation = t->localRotation() * rotation;
        scale *= t->localScale();
    }
    return {center, rotation, glm::abs(scale)};
}

Bounds Collider::bounds() const {
    ColliderPose pose = WorldPose();
    return {pose.center, WorldExtents(pose)};
}

void Collider::OnAttach() {
    scene().GetSystem<PhysicsWorld>().Register(*this);
}

void Collider::OnDetach() {
    if (m_world) m_world->Unregister(*this);
}

Collider::SyncResult Collider::SyncPose(const Transform& own) {
    m_poseStamp = Transform::latestChangeStamp();
    m_shapeDirty = false;
    m_turnsFreely = m_kind == ColliderShape::Sphere && m_center == Vector3(0.0f);
    m_ownPosition = own.localPosition();
    m_ownScale = own.localScale();
    const ColliderPose pose = WorldPose();
    const bool resized = FitShape(pose.scale);
    // A sphere looks the same however it is turned: one that only spins (a pickup turning for looks)
    // keeps its place in Bullet and its bounding box, and stays at rest in the broadphase.
    const bool turned = m_kind != ColliderShape::Sphere && pose.rotation != m_synced.rotation;
    if (!resized && !turned && pose.center == m_synced.center && pose.scale == m_synced.scale)
        return SyncResult::Resting;
    m_synced = pose;
    m_object->setWorldTransform(btTransform(bt::ToBt(glm::normalize(pose.rotation)), bt::ToBt(pose.center)));
    return SyncResult::Moved;
}

} // namespace eng
