#pragma once
// The mip levels of an RGBA8 image, built on the CPU: each level is the one before halved, each texel
// the mean of the texels it covers.
//
// Design: GL can build the levels itself (glGenerateMipmap), but a driver that does so by drawing into
// the texture's levels (the software rasteriser does) goes on counting the texture among those it draws
// into, and from then on every frame that samples it flushes the half-drawn frame and waits for it. That
// cost a race frame a flush and about a millisecond and a half of waiting. Levels built here are
// uploaded as plain images, and the levels kept when the largest are left out (a GUI image always drawn
// small) are the same bytes as those of the full chain.
#include <cstdint>
#include <vector>

namespace eng::mips {

struct Level {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes, rows as in Texture
};

// The next level down: each side halved, rounding down, and at least 1. A texel averages the 2 x 2
// texels it covers (2 x 1 or 1 x 2 where one side is already 1); an odd side's last row or column is
// left out, as a floor-halving chain has no texel for it.
Level Half(int width, int height, const std::vector<uint8_t>& rgba);
inline Level Half(const Level& level) {
    return Half(level.width, level.height, level.rgba);
}
// How many levels a full chain of an image this size has, the image itself included (down to 1 x 1).
int LevelCount(int width, int height);

} // namespace eng::mips
