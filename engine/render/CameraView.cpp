/*
 * Copies what culling needs out of a camera, then answers visibility and screen size questions
 * about boxes from that copy alone. A camera that moves or changes afterwards needs a new From.
 * Sees runs the layer tests first, then the five planes, then the layer's own far distance, which
 * stands in for a sixth plane.
 */
#include "engine/render/CameraView.hpp"

#include "engine/core/Transform.hpp"

#include <limits>

namespace eng {
namespace {

constexpr float kMinScreenRadius = 0.5f; // pixels

// Gribb and Hartmann: each clip-space bound -w <= x, y, z <= w is a row combination of the
// view-projection matrix, giving the plane in world space.
Plane RowPlane(const Matrix4& m, int row, float sign) {
    // GLM indexes by column first, so m[i][3] walks the bottom row. Dividing by the normal's
    // length makes Plane::Distance come out in world units.
    Vector4 p(m[0][3] + sign * m[0][row], m[1][3] + sign * m[1][row], m[2][3] + sign * m[2][row],
              m[3][3] + sign * m[3][row]);
    float len = glm::length(Vector3(p));
    if (len > 0.0f) p /= len;
    return {Vector3(p), p.w};
}

} // namespace

CameraView CameraView::From(const Camera& camera) {
    CameraView v;
    v.position = camera.transform().position();
    v.forward = camera.transform().forward();
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    v.cullingMask = camera.cullingMask;
    // projection[1][1] is 1 / tan(fov / 2): at 90 degrees and 600 pixels of height, one unit at
    // depth 1 spans 300 pixels.
    v.pixelsPerUnit = v.projection[1][1] * static_cast<float>(camera.pixelRect().height) * 0.5f;
    v.m_near = camera.nearClipPlane;
    Matrix4 vp = v.projection * v.view;
    v.m_sides = {RowPlane(vp, 0, 1.0f), RowPlane(vp, 0, -1.0f), RowPlane(vp, 1, 1.0f), RowPlane(vp, 1, -1.0f),
                 RowPlane(vp, 2, 1.0f)};
    for (int layer = 0; layer < Camera::kLayerCount; ++layer)
        v.m_layerFar[static_cast<size_t>(layer)] = camera.CullDistance(layer);
    return v;
}

bool CameraView::Sees(const Bounds& b, int layer) const {
    if (b.empty() || layer < 0 || layer >= Camera::kLayerCount) return false;
    if ((cullingMask & (1u << layer)) == 0) return false;
    for (const Plane& p : m_sides) {
        // How far the box extends along the normal from its centre. The box is rejected only when
        // even its innermost corner is outside, so one straddling a plane stays.
        float reach = glm::dot(b.extents, glm::abs(p.normal));
        if (p.Distance(b.center) + reach < 0.0f) return false;
    }
    // The far plane for this layer: the box's nearest extent along the view must be within reach.
    return NearestDepth(b) <= m_layerFar[static_cast<size_t>(layer)];
}

float CameraView::NearestDepth(const Bounds& b) const {
    return glm::dot(forward, b.center - position) - glm::dot(b.extents, glm::abs(forward));
}

float CameraView::ScreenRadius(float worldRadius, const Bounds& b) const {
    const float depth = NearestDepth(b);
    // Avoids dividing by a zero or negative depth; infinity also makes BelowAPixel false, so such
    // a box is kept.
    if (depth <= m_near) return std::numeric_limits<float>::infinity();
    return worldRadius * pixelsPerUnit / depth;
}

bool CameraView::BelowAPixel(const Bounds& b) const {
    return !b.empty() && ScreenRadius(glm::length(b.extents), b) < kMinScreenRadius;
}

bool CameraView::SeesPoint(const Vector3& p, int layer) const {
    return Sees(Bounds{p, Vector3(0.0f)}, layer);
}

} // namespace eng
