#include "engine/physics/Collider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BulletConvert.hpp"
#include "engine/physics/PhysicsWorld.hpp"

#include <btBulletCollisionCommon.h>

namespace eng {

Collider::Collider(ColliderShape kind, std::unique_ptr<btCollisionShape> shape)
    : m_kind(kind), m_shape(std::move(shape)), m_object(std::make_unique<btCollisionObject>()) {
    m_object->setCollisionShape(m_shape.get());
    m_object->setUserPointer(this);
    // No solver ever reads it, but a debug drawer or a later dynamics step would.
    m_object->setCollisionFlags(m_object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

Collider::~Collider() {
    if (m_world) m_world->Unregister(*this);
}

bool Collider::participates() const {
    return m_enabled && gameObject().activeInHierarchy();
}

int Collider::layer() const {
    return gameObject().layer();
}

ColliderPose Collider::WorldPose() const {
    const Transform& t = gameObject().transform();
    return {t.TransformPoint(m_center), t.rotation(), glm::abs(t.lossyScale())};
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

bool Collider::SyncToBullet() {
    const ColliderPose pose = WorldPose();
    const bool resized = FitShape(pose.scale);
    if (!resized && pose.center == m_synced.center && pose.rotation == m_synced.rotation &&
        pose.scale == m_synced.scale)
        return false;
    m_synced = pose;
    m_object->setWorldTransform(btTransform(bt::ToBt(glm::normalize(pose.rotation)), bt::ToBt(pose.center)));
    return true;
}

} // namespace eng
