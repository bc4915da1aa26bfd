#pragma once
// Axis-aligned box in world or local space, as centre and half extents.
#include "engine/math/Math.hpp"

namespace eng {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f}; // half size; negative means empty

    static Bounds Empty() { return {Vector3(0.0f), Vector3(-1.0f)}; }
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }

    bool empty() const { return extents.x < 0.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    bool Contains(const Vector3& p) const;
    // The box that holds this box after the affine transform `m`.
    Bounds Transformed(const Matrix4& m) const;
    float SqrDistance(const Vector3& p) const;
};

} // namespace eng
