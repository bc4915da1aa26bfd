#include "engine/physics/BoxCollider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {
namespace {

// Resizes a box in place, so that the Bullet object, its broadphase proxy and its pair algorithms stay
// as they are when a scale changes. The outer size stays exact: Bullet takes its margin from inside,
// and the margin is kept below a tenth of the thinnest side so that thin boxes stay boxes.
void Resize(btBoxShape& box, const Vector3& halfExtents) {
    const btScalar thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    const btScalar margin = std::min<btScalar>(CONVEX_DISTANCE_MARGIN, btScalar(0.1) * thinnest);
    box.setMargin(margin);
    box.setImplicitShapeDimensions(btVector3(halfExtents.x, halfExtents.y, halfExtents.z) -
                                   btVector3(margin, margin, margin));
}

constexpr float kMinExtent = 1e-4f;

} // namespace

BoxCollider::BoxCollider(const Vector3& size, const Vector3& center)
    : Collider(ColliderShape::Box, std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f))),
      m_size(glm::abs(size)) {
    SetCenter(center);
}

void BoxCollider::SetSize(const Vector3& size) {
    m_size = glm::abs(size);
    ShapeChanged();
}

Vector3 BoxCollider::HalfExtents(const Vector3& absScale) const {
    return glm::max(0.5f * m_size * absScale, Vector3(kMinExtent));
}

Vector3 BoxCollider::WorldExtents(const ColliderPose& pose) const {
    const glm::mat3 r = glm::mat3_cast(pose.rotation);
    const Vector3 he = HalfExtents(pose.scale);
    // Each world axis gathers the projections of the three rotated half axes.
    return glm::abs(r[0]) * he.x + glm::abs(r[1]) * he.y + glm::abs(r[2]) * he.z;
}

bool BoxCollider::FitShape(const Vector3& absScale) {
    const Vector3 he = HalfExtents(absScale);
    if (he == m_fitted) return false;
    Resize(static_cast<btBoxShape&>(shape()), he);
    m_fitted = he;
    return true;
}

} // namespace eng
