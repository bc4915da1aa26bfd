#pragma once
// A rectangle in pixels: x, y of its bottom-left corner (y upward), width and height.
#include "engine/math/Math.hpp"

#include <algorithm>

namespace eng {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // Edges; a negative width or height (a mirrored texture) still gives min <= max.
    float xMin() const { return std::min(x, x + width); }
    float xMax() const { return std::max(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float yMax() const { return std::max(y, y + height); }
    // Strictly inside: a point on an edge is outside, as the game's buttons count it.
    bool Contains(const Vector2& p) const {
        return p.x > xMin() && p.x < xMax() && p.y > yMin() && p.y < yMax();
    }

    bool operator==(const Rect&) const = default;
};

} // namespace eng
