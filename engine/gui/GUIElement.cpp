/*
 * Turns an object's world position and pixel rectangle into a screen rectangle, and keeps the
 * element listed in the scene's GUILayer between attach and detach. The layer asks elements for
 * visible, depth and serial to build the draw order, and HitTest answers from the same rectangle.
 * These values are computed at each call, so moves and resizes need no notification.
 */
#include "engine/gui/GUIElement.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GUILayer.hpp"
#include "engine/gui/GuiScale.hpp"
#include "engine/resources/JsonFields.hpp"

namespace eng {

bool GUIElement::visible() const {
    return m_enabled && !destroyPending() && gameObject().activeInHierarchy();
}

float GUIElement::depth() const {
    return m_hasDepth ? m_depth : transform().position().z;
}

void GUIElement::SetDepth(float depth) {
    m_depth = depth;
    m_hasDepth = true;
}

Vector2 GUIElement::anchor() const {
    Vector3 p = transform().position();
    return {p.x, p.y};
}

// On an 800 x 480 screen with factor 2, anchor (0.5, 0.5) and pixel rectangle (-50, -20, 100, 40)
// give (300, 200, 200, 80).
Rect GUIElement::GetScreenRect() const {
    const Vector2 a = anchor();
    const float k = GuiScale::factor();
    return {a.x * static_cast<float>(Screen::width()) + m_pixelRect.x * k,
            a.y * static_cast<float>(Screen::height()) + m_pixelRect.y * k, m_pixelRect.width * k,
            m_pixelRect.height * k};
}

bool GUIElement::HitTest(const Vector2& screenPoint) const {
    return visible() && GetScreenRect().Contains(screenPoint);
}

void GUIElement::OnAttach() {
    m_serial = scene().GetSystem<GUILayer>().Add(*this);
}

void GUIElement::OnDetach() {
    if (auto* layer = scene().FindSystem<GUILayer>()) layer->Remove(*this);
}

Vector4 GUIElement::animPixelRect() const {
    return {m_pixelRect.x, m_pixelRect.y, m_pixelRect.width, m_pixelRect.height};
}

void GUIElement::SetAnimPixelRect(const Vector4& r) {
    m_pixelRect = {r.x, r.y, r.z, r.w};
}

void GUIElement::ReadCommonFields(JsonFields& f) {
    Vector4 r = f.Vec4("rect", animPixelRect());
    m_pixelRect = {r.x, r.y, r.z, r.w};
    m_color = f.Vec4("color", m_color, /*allowThree=*/true);
    // Read after the colour, so an explicit alpha replaces its fourth component.
    m_color.w = f.Float("alpha", m_color.w);
    if (f.Has("depth")) SetDepth(f.Float("depth", 0.0f));
    m_enabled = f.Bool("enabled", m_enabled);
}

} // namespace eng
