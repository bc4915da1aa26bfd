/*
 * Box-filters RGBA8 images down one mip step at a time and counts the steps to 1 x 1.
 */
#include "engine/render/MipChain.hpp"

#include <algorithm>

namespace eng::mips {

Level Half(int width, int height, const std::vector<uint8_t>& rgba) {
    Level out;
    // Bad sizes or a short buffer give an empty level. The sides widen to size_t before
    // multiplying, so large ones cannot overflow int.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return out;
    out.width = std::max(1, width / 2);
    out.height = std::max(1, height / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    // Where a side does not shrink (it is 1), both taps of that side read the same texel.
    const int stepX = width > 1 ? 1 : 0, stepY = height > 1 ? 1 : 0;
    auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(
            rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                 static_cast<size_t>(c)]);
    };
    for (int y = 0; y < out.height; ++y) {
        // A width of 5 gives two output texels, reading columns 0-1 and 2-3; column 4 is never
        // read.
        const int y0 = y * (stepY + 1), y1 = y0 + stepY;
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x * (stepX + 1), x1 = x0 + stepX;
            uint8_t* px =
                &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) *
                          4];
            // Adding 2 before dividing rounds to nearest: a sum of 6 gives 2, not 1.
            for (int c = 0; c < 4; ++c)
                px[c] = static_cast<uint8_t>(
                    (at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c) + 2) / 4);
        }
    }
    return out;
}

int LevelCount(int width, int height) {
    int n = 1;
    // For example, 5 x 2 goes to 2 x 1, then 1 x 1: three levels.
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++n;
    }
    return n;
}

} // namespace eng::mips
