#include "engine/render/Bounds.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void Bounds::Encapsulate(const Vector3& p) {
    if (empty()) {
        center = p;
        extents = Vector3(0.0f);
        return;
    }
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& b) {
    if (b.empty()) return;
    if (empty()) {
        *this = b;
        return;
    }
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
}

bool Bounds::Contains(const Vector3& p) const {
    if (empty()) return false;
    Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

// The transformed centre plus the extents projected on each world axis (|M| * e), which is exact for the
// tightest box around the transformed box and costs no corner loop.
Bounds Bounds::Transformed(const Matrix4& m) const {
    if (empty()) return *this;
    Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e(0.0f);
    for (int col = 0; col < 3; ++col)
        e += glm::abs(Vector3(m[col])) * extents[col];
    return {c, e};
}

float Bounds::SqrDistance(const Vector3& p) const {
    if (empty()) return INFINITY;
    Vector3 d = glm::max(glm::abs(p - center) - extents, Vector3(0.0f));
    return glm::dot(d, d);
}

} // namespace eng
