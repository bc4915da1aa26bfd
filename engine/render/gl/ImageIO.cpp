/*
 * Converts between the top-first rows of image files and the bottom-first rows kept in memory, on
 * reading by copying each row and on writing by walking the buffer backwards.
 */
#include "engine/render/gl/ImageIO.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

namespace eng {

bool DecodeImageFile(const std::string& path, DecodedImage& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels yields RGBA whatever the file holds; channels receives the file's own
    // count and is not used.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        const char* why = stbi_failure_reason();
        error = why ? why : "cannot decode";
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const size_t row = static_cast<size_t>(w) * 4;
    // With h = 3, output row 0 takes file row 2.
    for (int y = 0; y < h; ++y) // files store the top row first
        std::memcpy(&out.rgba[static_cast<size_t>(y) * row], data + static_cast<size_t>(h - 1 - y) * row,
                    row);
    stbi_image_free(data);
    return true;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
    // Rejecting these sizes first keeps height - 1 from going negative below.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no image to write";
        return false;
    }
    const int stride = width * 4;
    // Point at the last row and step backwards: the file gets the top row first.
    const unsigned char* last = rgba.data() + static_cast<size_t>(height - 1) * static_cast<size_t>(stride);
    // For a 2 x 3 image the stride is 8, so rows are read at bytes 16, 8 and 0.
    if (!stbi_write_png(path.c_str(), width, height, 4, last, -stride)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace eng
