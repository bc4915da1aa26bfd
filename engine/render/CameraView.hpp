#pragma once
// What one camera sees this frame: its frustum planes in world space and the far distance per layer.
// Built once per camera per frame and shared by the visibility phase and the backend's culling, so both
// agree on what is "in view".
#include "engine/render/Bounds.hpp"
#include "engine/render/Camera.hpp"

#include <array>

namespace eng {

struct Plane {
    Vector3 normal{0.0f}; // points into the kept half-space
    float d = 0.0f;       // dot(normal, p) + d >= 0 on the kept side
    float Distance(const Vector3& p) const { return glm::dot(normal, p) + d; }
};

class CameraView {
public:
    static CameraView From(const Camera& camera);

    // The box lies (at least partly) inside the frustum and within the layer's cull distance, and the
    // layer is in the camera's culling mask.
    bool Sees(const Bounds& b, int layer) const;
    bool SeesPoint(const Vector3& p, int layer) const;
    // How far along the view the box's nearest corner lies (negative when it reaches behind the camera).
    float NearestDepth(const Bounds& b) const;
    // Pixels across the viewport's height that `worldRadius` spans at the box's nearest depth: an upper
    // bound for anything of that radius inside the box. Unbounded when the box reaches the near plane.
    float ScreenRadius(float worldRadius, const Bounds& b) const;
    // The box's bounding sphere spans less than a pixel across on screen: whatever is inside it lights at
    // most one pixel, so drawing it can be skipped without a visible change.
    bool BelowAPixel(const Bounds& b) const;

    Vector3 position{0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    uint32_t cullingMask = 0xffffffffu;
    float pixelsPerUnit = 0.0f; // on screen, of a length across the view at depth 1

private:
    std::array<Plane, 5> m_sides{}; // left, right, bottom, top, near
    std::array<float, Camera::kLayerCount> m_layerFar{};
    float m_near = 0.0f;
};

} // namespace eng
