/*
 * Derives a camera's matrices, pixel rectangle and point conversions from its transform, public
 * fields and the current Screen on each call, caching none of them. World to viewport goes through
 * the matrices, while the way back rebuilds the offset from field of view and aspect, so both
 * paths must keep the same clamps. Attaching enters the camera in its scene's VisibilitySystem,
 * the list that main() searches.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/VisibilitySystem.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

bool Camera::isActiveAndEnabled() const {
    return m_enabled && !destroyPending() && gameObject().activeInHierarchy();
}

void Camera::SetLayerCullDistance(int layer, float distance) {
    if (layer >= 0 && layer < kLayerCount) m_layerCull[static_cast<size_t>(layer)] = std::max(0.0f, distance);
}

// A layer value of 0 or a layer out of range falls back to the far plane. With a far plane of
// 1000, a layer set to 200 gives 200 and one set to 5000 gives 1000.
float Camera::CullDistance(int layer) const {
    float d = (layer >= 0 && layer < kLayerCount) ? m_layerCull[static_cast<size_t>(layer)] : 0.0f;
    return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

// Rounds the edges and takes the size from their difference, so adjoining viewports meet without
// gap or overlap: on a screen 101 pixels wide, two halves become 0 to 51 and 51 to 101.
PixelRect Camera::pixelRect() const {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.z, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.w, 0.0f, 1.0f);
    PixelRect r;
    r.x = static_cast<int>(std::lround(x0 * sw));
    r.y = static_cast<int>(std::lround(y0 * sh));
    r.width = std::max(0, static_cast<int>(std::lround(x1 * sw)) - r.x);
    r.height = std::max(0, static_cast<int>(std::lround(y1 * sh)) - r.y);
    return r;
}

float Camera::aspect() const {
    PixelRect r = pixelRect();
    if (r.width > 0 && r.height > 0) return static_cast<float>(r.width) / static_cast<float>(r.height);
    float w = rect.z * static_cast<float>(Screen::width()), h = rect.w * static_cast<float>(Screen::height());
    return (w > 0.0f && h > 0.0f) ? w / h : 1.0f;
}

// Built from position and rotation only, so the object's scale doesn't distort the view. The flip
// comes after the inverse: a point 5 units ahead has local z 5 and eye z -5.
Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Matrix4 world = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    Matrix4 flipZ = glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    return flipZ * glm::inverse(world);
}

Matrix4 Camera::projectionMatrix() const {
    float nearPlane = std::max(1e-4f, nearClipPlane);
    // Keeps the depth range from collapsing, which would divide by zero in the projection: near
    // 0.3 with far 0.1 gives a far of 0.3003.
    float farPlane = std::max(nearPlane * 1.001f, farClipPlane);
    float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(fov * math::kDeg2Rad, aspect(), nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 eye = worldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = projectionMatrix() * eye;
    float depthAhead = -eye.z;
    // For a perspective projection w equals the depth ahead, so this catches points in the
    // camera's own plane. Points behind the camera still divide through and come out mirrored, so
    // callers must check that z is positive.
    if (std::fabs(clip.w) < 1e-12f) return {0.5f, 0.5f, depthAhead};
    Vector2 ndc = Vector2(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depthAhead};
}

// Scales the half size of the view at depth 1 by v.z. At 90 degrees halfH is 1, so viewport (0.5,
// 1) at depth 10 lies 10 units up and 10 ahead.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const float halfH = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * math::kDeg2Rad);
    const float halfW = halfH * aspect();
    // Eye space in this engine's axes (+z ahead), so no flip is needed on the way back.
    Vector3 local((v.x * 2.0f - 1.0f) * halfW * v.z, (v.y * 2.0f - 1.0f) * halfH * v.z, v.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    return {(rect.x + v.x * rect.z) * sw, (rect.y + v.y * rect.w) * sh, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float w = rect.z > 0.0f ? rect.z : 1.0f, h = rect.w > 0.0f ? rect.w : 1.0f;
    return {(s.x / sw - rect.x) / w, (s.y / sh - rect.y) / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Two points at the same viewport position, one unit of depth apart, fix the direction. The origin
// lies on the near plane, not at the camera, so distances along the ray start there.
Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 origin = ViewportToWorldPoint({v.x, v.y, std::max(1e-4f, nearClipPlane)});
    Vector3 far = ViewportToWorldPoint({v.x, v.y, std::max(1e-4f, nearClipPlane) + 1.0f});
    return {origin, math::Normalized(far - origin)};
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

MotionBlur* Camera::motionBlur() const {
    return gameObject().GetComponent<MotionBlur>();
}

Camera* Camera::main() {
    auto* vis = SceneManager::Active().FindSystem<VisibilitySystem>();
    if (!vis) return nullptr;
    for (Camera* c : vis->cameras())
        if (c && c->isActiveAndEnabled() && c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}

void Camera::OnAttach() {
    scene().GetSystem<VisibilitySystem>().AddCamera(*this);
}

void Camera::OnDetach() {
    // FindSystem may return null, in which case there is no list to leave.
    if (auto* vis = scene().FindSystem<VisibilitySystem>()) vis->RemoveCamera(*this);
}

} // namespace eng
