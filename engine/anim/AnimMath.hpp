#pragma once
// Euler angles to a quaternion in closed form, for the sampling loop.
//
// Same convention as math::Euler (rotation = Ry * Rx * Rz, degrees), but one sincos per half angle and
// no axis normalisation or quaternion products: a gait clip converts a dozen bones per horse per frame.
// A test pins it to math::Euler.
#include "engine/math/Math.hpp"

#include <cmath>

namespace eng::anim {

inline Quaternion QuaternionFromEuler(const Vector3& degrees) {
    const float hx = degrees.x * (math::kDeg2Rad * 0.5f);
    const float hy = degrees.y * (math::kDeg2Rad * 0.5f);
    const float hz = degrees.z * (math::kDeg2Rad * 0.5f);
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    // (cy, 0, sy, 0) * (cx, sx, 0, 0) * (cz, 0, 0, sz), multiplied out.
    return Quaternion(cy * cx * cz + sy * sx * sz,  // w
                      cy * sx * cz + sy * cx * sz,  // x
                      sy * cx * cz - cy * sx * sz,  // y
                      cy * cx * sz - sy * sx * cz); // z
}

} // namespace eng::anim
