#pragma once
// A view into the world: projection, viewport, clearing, per-layer cull distances and conversions
// between world, viewport and screen points.
//
// Conventions: viewport points run 0..1 from the bottom-left of the camera's rectangle; screen points
// are pixels from the bottom-left of the window (as touches are); the z of a viewport or screen point
// is the distance in front of the camera along its forward axis, in world units. The view matrix is
// the one place that turns this engine's left-handed space into GL's right-handed one (z flips).
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

class MotionBlur;

enum class CameraClearFlags {
    Skybox,     // the sky gradient of RenderSettings
    SolidColor, // backgroundColor
    Depth,      // keep colour, clear depth (overlays, picture in picture)
    Nothing,
};

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0; // from the bottom-left
};

class Camera : public Component {
public:
    static constexpr int kLayerCount = 32;

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0.0f;
    // Viewport (x, y, width, height) in fractions of the screen from the bottom-left.
    Vector4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Vector4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xffffffffu; // layers drawn

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool isActiveAndEnabled() const;

    // Per layer: objects farther than this along the view are not drawn; 0 uses the far plane.
    const std::array<float, kLayerCount>& layerCullDistances() const { return m_layerCull; }
    void SetLayerCullDistances(const std::array<float, kLayerCount>& distances) { m_layerCull = distances; }
    void SetLayerCullDistance(int layer, float distance);
    // The far distance in effect for `layer` (never beyond the far plane).
    float CullDistance(int layer) const;

    // Viewport in pixels of the current Screen, clipped to it.
    PixelRect pixelRect() const;
    float aspect() const;

    Matrix4 worldToCameraMatrix() const; // world -> GL eye space
    Matrix4 projectionMatrix() const;    // GL clip space, depth -1..1
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The motion-blur effect on this camera's object, if any.
    MotionBlur* motionBlur() const;

    // The first enabled camera tagged "MainCamera" in the active scene, else null.
    static Camera* main();

    void OnAttach() override;
    void OnDetach() override;

private:
    std::array<float, kLayerCount> m_layerCull{};
    bool m_enabled = true;
};

} // namespace eng
