#pragma once
// PNG reading and writing (stb_image, stb_image_write). Pixels are RGBA8 with the bottom row first,
// as textures and GL read-backs hold them.
#include "engine/render/Texture.hpp"

#include <string>
#include <vector>

namespace eng {

// Decodes any image stb_image reads; false with the reason in `error`.
bool DecodeImageFile(const std::string& path, DecodedImage& out, std::string& error);
// Writes a PNG; false with the reason in `error`.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaBottomUp,
              std::string& error);

} // namespace eng
