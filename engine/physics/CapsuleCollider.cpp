/*
 * Turns a capsule's local radius, height and axis into a Bullet shape at world scale. The setters
 * only store the value and call ShapeChanged; the Bullet shape is resized later, when the base
 * class's SyncPose calls FitShape. WorldExtents and FitShape both size themselves through
 * WorldSizeFor, so the bounding box and the shape agree.
 */
#include "engine/physics/CapsuleCollider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A capsule whose axis, radius and length can change in place (Bullet's own capsule fixes them at
// construction). For a capsule the whole radius is Bullet's margin around the axis segment.
class ResizableCapsule : public btCapsuleShape {
public:
    ResizableCapsule() : btCapsuleShape(btScalar(0.5), btScalar(1.0)) {}

    void Resize(int axis, float radius, float halfSegment) {
        m_upAxis = axis;
        m_implicitShapeDimensions = btVector3(radius, radius, radius);
        m_implicitShapeDimensions[axis] = halfSegment;
        m_collisionMargin = radius;
    }
};

constexpr float kMinRadius = 1e-4f;

} // namespace

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, const Vector3& center)
    : Collider(ColliderShape::Capsule, std::make_unique<ResizableCapsule>()), m_radius(std::fabs(radius)),
      m_height(std::fabs(height)), m_direction(std::clamp(direction, 0, 2)) {
    SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = std::fabs(radius);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float height) {
    m_height = std::fabs(height);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    m_direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

CapsuleCollider::WorldSize CapsuleCollider::WorldSizeFor(const Vector3& absScale) const {
    const int a = m_direction;
    const float across = std::max(absScale[(a + 1) % 3], absScale[(a + 2) % 3]);
    // With radius 0.5, height 2, axis y and scale (1, 2, 3), across is 3, r is 1.5, halfLength is
    // 2 and the half segment is 0.5. At y scale 1 halfLength is only 1, so the segment clamps to 0
    // and a sphere remains.
    const float r = std::max(m_radius * across, kMinRadius);
    const float halfLength = 0.5f * m_height * absScale[a];
    return {r, std::max(halfLength - r, 0.0f)};
}

Vector3 CapsuleCollider::WorldExtents(const ColliderPose& pose) const {
    const WorldSize s = WorldSizeFor(pose.scale);
    Vector3 axis(0.0f);
    axis[m_direction] = 1.0f;
    return glm::abs(pose.rotation * axis) * s.halfSegment + Vector3(s.radius);
}

bool CapsuleCollider::FitShape(const Vector3& absScale) {
    const WorldSize s = WorldSizeFor(absScale);
    // The fitted values start at -1, which no real size or axis matches, so the first call always
    // resizes.
    if (m_fittedAxis == m_direction && s.radius == m_fitted.radius && s.halfSegment == m_fitted.halfSegment)
        return false;
    static_cast<ResizableCapsule&>(shape()).Resize(m_direction, s.radius, s.halfSegment);
    m_fitted = s;
    m_fittedAxis = m_direction;
    return true;
}

} // namespace eng
