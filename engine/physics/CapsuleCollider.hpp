#pragma once
// A capsule collider: a segment along one local axis (0 = x, 1 = y, 2 = z) swept by a radius. `height`
// is the whole length from cap to cap; a height under twice the radius makes a sphere. The radius scales
// with the larger scale across the axis, the height with the scale along it.
#include "engine/physics/Collider.hpp"

namespace eng {

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                             const Vector3& center = Vector3(0.0f));

    float radius() const { return m_radius; }
    float height() const { return m_height; }
    int direction() const { return m_direction; }
    void SetRadius(float radius); // absolute value taken
    void SetHeight(float height); // absolute value taken
    void SetDirection(int axis);  // clamped to 0..2

    struct WorldSize {
        float radius;
        float halfSegment; // half the length of the axis segment between the two cap centres
    };
    WorldSize WorldSizeFor(const Vector3& absScale) const;

protected:
    Vector3 WorldExtents(const ColliderPose& pose) const override;
    bool FitShape(const Vector3& absScale) override;

private:
    float m_radius;
    float m_height;
    int m_direction;
    WorldSize m_fitted{-1.0f, -1.0f};
    int m_fittedAxis = -1;
};

} // namespace eng
