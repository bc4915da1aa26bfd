#pragma once
// What an animation clip can drive on a screen-space element: its pixel rectangle and its colour.
//
// Design: the GUI elements implement this small interface, so the animation module drives them without
// depending on the GUI library (and the GUI does not depend on animation). Header only.
#include "engine/math/Math.hpp"

namespace eng {

class GuiAnimTarget {
public:
    virtual ~GuiAnimTarget() = default;
    // Pixel rectangle relative to the anchor: x, y, width, height.
    virtual Vector4 animPixelRect() const = 0;
    virtual void SetAnimPixelRect(const Vector4& rect) = 0;
    // Colour r, g, b, a.
    virtual Vector4 animColor() const = 0;
    virtual void SetAnimColor(const Vector4& color) = 0;
};

} // namespace eng
