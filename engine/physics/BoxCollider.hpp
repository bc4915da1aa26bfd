#pragma once
// A box collider: centre and full size in the object's local space, turned with the object and scaled
// by its lossy scale along the object's axes.
#include "engine/physics/Collider.hpp"

namespace eng {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(const Vector3& size = Vector3(1.0f), const Vector3& center = Vector3(0.0f));

    const Vector3& size() const { return m_size; }
    // Negative components count as their absolute value.
    void SetSize(const Vector3& size);

protected:
    Vector3 WorldExtents(const ColliderPose& pose) const override;
    bool FitShape(const Vector3& absScale) override;

private:
    Vector3 HalfExtents(const Vector3& absScale) const;

    Vector3 m_size;
    Vector3 m_fitted{-1.0f}; // half extents the Bullet shape has now
};

} // namespace eng
