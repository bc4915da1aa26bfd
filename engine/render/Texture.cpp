/*
 * Keeps an image's bytes on the CPU and counts its changes in a version, so that whoever uploaded
 * an earlier state can tell it is stale. Replacing the whole image moves the version at once,
 * while single-pixel writes leave that to the caller, who can batch them. An image backed by a
 * file starts without bytes: EnsurePixels fetches them through the registry's decoder, and
 * DropFilePixels lets them go again.
 */
#include "engine/render/Texture.hpp"

#include "engine/render/Textures.hpp"

#include <algorithm>
#include <atomic>

namespace eng {
namespace {
// The atomic increment gives each texture its own id even when two are constructed at once.
std::atomic<uint64_t> g_nextTextureId{1};

uint8_t ToByte(float v) {
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

Texture::Texture(std::string name, int width, int height)
    : m_name(std::move(name)), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255),
      m_id(g_nextTextureId++) {}

std::shared_ptr<Texture> Texture::FromFile(std::string name, std::string filePath, int width, int height) {
    auto t = std::make_shared<Texture>(std::move(name), width, height);
    t->m_filePath = std::move(filePath);
    std::vector<uint8_t>().swap(t->m_pixels); // nothing until decoded, not even the capacity
    return t;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    // A short buffer is padded with 255 and a long one cut, so the index arithmetic in SetPixel
    // and GetPixel stays in range.
    rgba.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255);
    m_pixels = std::move(rgba);
    ++m_version;
}

void Texture::SetPixel(int x, int y, const Vector4& c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return;
    uint8_t* p =
        &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    for (int i = 0; i < 4; ++i)
        p[i] = ToByte(c[i]);
}

Vector4 Texture::GetPixel(int x, int y) const {
    if (m_pixels.empty()) return Vector4(0.0f);
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    const uint8_t* p =
        &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    return Vector4(p[0], p[1], p[2], p[3]) / 255.0f;
}

bool Texture::EnsurePixels(std::string* error) {
    if (!m_pixels.empty()) return true;
    const ImageDecoder& decode = Textures::Decoder();
    std::string why;
    DecodedImage img;
    if (!decode) {
        why = "no image decoder installed";
    } else if (decode(m_filePath, img, why)) {
        SetPixels(img.width, img.height, std::move(img.rgba));
        return true;
    }
    if (error) *error = m_filePath + ": " + why;
    return false;
}

void Texture::DropFilePixels() {
    if (m_filePath.empty()) return;
    std::vector<uint8_t>().swap(m_pixels);
}

} // namespace eng
