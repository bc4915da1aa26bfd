#pragma once
// A sphere collider: centre in the object's local space and a radius scaled by the largest component of
// the object's lossy scale (a sphere stays a sphere).
#include "engine/physics/Collider.hpp"

namespace eng {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const Vector3& center = Vector3(0.0f));

    float radius() const { return m_radius; }
    // Negative radii count as their absolute value.
    void SetRadius(float radius);
    float WorldRadius(const Vector3& absScale) const;

protected:
    Vector3 WorldExtents(const ColliderPose& pose) const override;
    bool FitShape(const Vector3& absScale) override;

private:
    float m_radius;
    float m_fitted = -1.0f;
};

} // namespace eng
