/*
 * Builds images on the CPU, one pixel at a time. Each generator hands a colour function to Fill,
 * which creates the texture, calls the function for every pixel and then applies the result. The
 * noise rests on an integer hash: lattice corners take hashed values, ValueNoise blends four
 * corners, and TileNoise sums four octaves of that.
 */
#include "engine/render/ProceduralTexture.hpp"

#include <algorithm>
#include <cmath>

namespace eng::procedural {
namespace {

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Corners wrap at `period`, which is what makes the noise tile. The second modulo handles
// negatives: with period 8, x = -1 gives (-1 + 8) % 8 = 7. `period` must be at least 1.
float Lattice(int x, int y, int period, uint32_t seed) {
    auto wrap = [period](int v) { return static_cast<uint32_t>(((v % period) + period) % period); };
    return static_cast<float>(Hash(wrap(x), wrap(y), seed) & 0xffffu) / 65535.0f;
}

// The slope is zero at both 0 and 1, so neighbouring cells meet without a crease.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float ValueNoise(float x, float y, int period, uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    float a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
    float c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

template <typename F> TexturePtr Fill(const std::string& name, int w, int h, F colourAt) {
    auto t = std::make_shared<Texture>(name, w, h);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x)
            t->SetPixel(x, y, colourAt(x, y));
    t->Apply();
    return t;
}

} // namespace

float TileNoise(float x, float y, int scale, uint32_t seed) {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    int period = std::max(1, scale);
    for (int octave = 0; octave < 4; ++octave) {
        sum += ValueNoise(x, y, period, seed + static_cast<uint32_t>(octave)) * amp;
        norm += amp;
        amp *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // The period doubles along with the coordinates, so every octave repeats over the same
        // span: scale 4 gives periods 4, 8, 16 and 32.
        period *= 2;
    }
    // The weights add up to 0.9375, so dividing by them restores the full 0..1 range.
    return sum / norm;
}

TexturePtr Checker(const std::string& name, int size, int cells, const Vector4& a, const Vector4& b) {
    // Integer division: size 100 with 8 cells gives 12 pixels each, and the last 4 pixels start a
    // ninth cell.
    const int cell = std::max(1, size / std::max(1, cells));
    return Fill(name, size, size, [&](int x, int y) { return ((x / cell + y / cell) % 2 == 0) ? a : b; });
}

TexturePtr Noise(const std::string& name, int size, const Vector4& base, float variation, int scale,
                 uint32_t seed) {
    // Pixel `size` would land on `scale`, which wraps to 0, so opposite edges join.
    const float k = static_cast<float>(std::max(1, scale)) / static_cast<float>(std::max(1, size));
    return Fill(name, size, size, [&](int x, int y) {
        float n = TileNoise(static_cast<float>(x) * k, static_cast<float>(y) * k, scale, seed) * 2.0f - 1.0f;
        float grain = static_cast<float>(
                          Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed ^ 0x9e37u) & 0xffu) /
                          255.0f -
                      0.5f;
        // One offset serves red, green and blue, and alpha gets none. Grain lies in -0.5..0.5, so
        // it adds at most 0.15 of `variation`.
        Vector4 c = base + Vector4(Vector3(n * variation + grain * variation * 0.3f), 0.0f);
        return glm::clamp(c, Vector4(0.0f), Vector4(1.0f));
    });
}

TexturePtr Stripes(const std::string& name, int size, int count, const Vector4& a, const Vector4& b,
                   bool acrossX) {
    const int band = std::max(1, size / std::max(1, count));
    return Fill(name, size, size, [&](int x, int y) { return ((acrossX ? x : y) / band) % 2 == 0 ? a : b; });
}

TexturePtr Gradient(const std::string& name, int width, int height, const Vector4& bottom,
                    const Vector4& top) {
    return Fill(name, width, height, [&](int, int y) {
        // A single row has no span to divide by and takes `bottom`.
        float t = height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
        return bottom + (top - bottom) * t;
    });
}

TexturePtr SoftDisc(const std::string& name, int size) {
    auto t = Fill(name, size, size, [&](int x, int y) {
        float half = static_cast<float>(size) * 0.5f;
        // Measured at pixel centres to keep the disc symmetric: at size 4 the outer columns give
        // -0.75 and 0.75.
        float dx = (static_cast<float>(x) + 0.5f - half) / half,
              dy = (static_cast<float>(y) + 0.5f - half) / half;
        float r = std::sqrt(dx * dx + dy * dy);
        float alpha = std::clamp(1.0f - r, 0.0f, 1.0f);
        return Vector4(1, 1, 1, alpha * alpha);
    });
    t->wrap = TextureWrap::Clamp;
    return t;
}

} // namespace eng::procedural
