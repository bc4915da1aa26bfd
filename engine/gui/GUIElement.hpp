#pragma once
// Base of the screen-space interface elements (GUITexture, GUIText): a pixel rectangle placed relative
// to an anchor, a colour with alpha, and a depth.
//
// Design (the model only; engine/render draws it):
// - The anchor is the object's world position x and y in screen fractions: (0, 0) is the bottom-left
//   corner of the screen, (1, 1) the top-right one. The object's scale does not change the rectangle.
// - The pixel rectangle (x, y, width, height) is relative to the anchor, y upward; GetScreenRect() gives
//   it in absolute screen pixels with the origin at the bottom left, as touch and mouse positions are.
//   Layouts are designed for one size; with a design size set (GuiScale) the pixel rectangle is in design
//   pixels and GetScreenRect() scales it by GuiScale::factor() about the anchor.
// - Depth: the object's world position z, unless an explicit depth is set (SetDepth). Greater depth is
//   drawn later, on top; equal depths keep creation order.
// - Visible: enabled, on an object active in the hierarchy and not being destroyed. A hidden object draws
//   nothing and takes no hits. Alpha 0 is still "visible" (it draws transparent), so fades keep working.
// - Colour components are stored as given (no clamping); the renderer clamps when it draws.
#include "engine/anim/GuiAnimTarget.hpp"
#include "engine/core/Component.hpp"
#include "engine/gui/Rect.hpp"

#include <cstdint>

namespace eng {

class JsonFields;

class GUIElement : public Component, public GuiAnimTarget {
public:
    const Rect& pixelRect() const { return m_pixelRect; }
    void SetPixelRect(const Rect& r) { m_pixelRect = r; }

    const Vector4& color() const { return m_color; }
    void SetColor(const Vector4& c) { m_color = c; }
    float alpha() const { return m_color.w; }
    void SetAlpha(float a) { m_color.w = a; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool e) { m_enabled = e; }
    bool visible() const;

    float depth() const;
    bool hasExplicitDepth() const { return m_hasDepth; }
    void SetDepth(float depth);
    void ClearDepth() { m_hasDepth = false; }

    // Anchor in screen fractions (world position x, y).
    Vector2 anchor() const;
    // Absolute rectangle in screen pixels, origin at the bottom left (pixel rectangle x GuiScale).
    Rect GetScreenRect() const;
    // True when visible and the screen point lies strictly inside GetScreenRect().
    bool HitTest(const Vector2& screenPoint) const;

    // Order of creation, for stable depth sorting.
    uint64_t serial() const { return m_serial; }

    void OnAttach() override;
    void OnDetach() override;

    // GuiAnimTarget.
    Vector4 animPixelRect() const override;
    void SetAnimPixelRect(const Vector4& r) override;
    Vector4 animColor() const override { return m_color; }
    void SetAnimColor(const Vector4& c) override { m_color = c; }

protected:
    // Reads "rect", "color", "alpha", "depth", "enabled" (shared by the prefab factories).
    void ReadCommonFields(JsonFields& f);

private:
    Rect m_pixelRect;
    Vector4 m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_depth = 0.0f;
    bool m_hasDepth = false;
    bool m_enabled = true;
    uint64_t m_serial = 0;
};

} // namespace eng
