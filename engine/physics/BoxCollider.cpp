#include "engine/physics/BoxCollider.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {
namespace {

// A box whose size can change in place, so that the Bullet object, its broadphase proxy and its pair
// algorithms stay as they are when a scale changes.
class ResizableBox : public btBoxShape {
public:
    ResizableBox() : btBoxShape(btVector3(0.5f, 0.5f, 0.5f)) {}

    // Keeps the outer size exact: Bullet's margin is taken from inside, and kept below a tenth of the
    // thinnest side so that thin boxes stay boxes.
    void Resize(const Vector3& halfExtents) {
        const btScalar thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
        const btScalar margin = std::min<btScalar>(CONVEX_DISTANCE_MARGIN, btScalar(0.1) * thinnest);
        m_collisionMargin = margin;
        m_implicitShapeDimensions =
            btVector3(halfExtents.x, halfExtents.y, halfExtents.z) - btVector3(margin, margin, margin);
    }
};

constexpr float kMinExtent = 1e-4f;

} // namespace

BoxCollider::BoxCollider(const Vector3& size, const Vector3& center)
    : Collider(ColliderShape::Box, std::make_unique<ResizableBox>()), m_size(glm::abs(size)) {
    SetCenter(center);
}

void BoxCollider::SetSize(const Vector3& size) {
    m_size = glm::abs(size);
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

void BoxCollider::FitShape(const Vector3& absScale) {
    const Vector3 he = HalfExtents(absScale);
    if (he == m_fitted) return;
    static_cast<ResizableBox&>(shape()).Resize(he);
    m_fitted = he;
}

} // namespace eng
