/*
 * Holds the design size and derives the fitting factor from it.
 */
#include "engine/gui/GuiScale.hpp"

#include "engine/core/Screen.hpp"

#include <algorithm>

namespace eng {

void GuiScale::SetDesignSize(int width, int height) {
    // One bad side clears both.
    const bool valid = width > 0 && height > 0;
    s_width = valid ? width : 0;
    s_height = valid ? height : 0;
}

float GuiScale::factor() {
    if (!enabled()) return 1.0f;
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(s_width);
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(s_height);
    // An 800 x 480 design on 1600 x 720 gives min(2, 1.5) = 1.5.
    return std::min(sx, sy);
}

} // namespace eng
