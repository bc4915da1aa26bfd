/*
 * Sizes a Bullet sphere from a stored radius and the object's largest scale component, writing to
 * the shape only when the fitted radius changes.
 */
#include "engine/physics/SphereCollider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kMinRadius = 1e-4f;
}

SphereCollider::SphereCollider(float radius, const Vector3& center)
    : Collider(ColliderShape::Sphere, std::make_unique<btSphereShape>(btScalar(0.5))),
      m_radius(std::fabs(radius)) {
    SetCenter(center);
}

void SphereCollider::SetRadius(float radius) {
    m_radius = std::fabs(radius);
    ShapeChanged();
}

float SphereCollider::WorldRadius(const Vector3& absScale) const {
    return std::max(m_radius * std::max({absScale.x, absScale.y, absScale.z}), kMinRadius);
}

Vector3 SphereCollider::WorldExtents(const ColliderPose& pose) const {
    return Vector3(WorldRadius(pose.scale));
}

// m_fitted starts at -1, below the 1e-4 floor of WorldRadius, so the first call replaces the
// constructor's 0.5. Radius 2 under scale (1, 3, 2) fits 6.
bool SphereCollider::FitShape(const Vector3& absScale) {
    const float r = WorldRadius(absScale);
    if (r == m_fitted) return false;
    static_cast<btSphereShape&>(shape()).setUnscaledRadius(r);
    m_fitted = r;
    return true;
}

} // namespace eng
