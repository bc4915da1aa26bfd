/*
 * Paints the course's small textures in code. Register binds each texture name to a generator, and
 * a generator runs Fill, which asks a colour function for every pixel, or draws stripes. The
 * colour functions are built from shared helpers for noise, round alpha, shine and shading.
 */
#include "course/CourseTextures.hpp"

#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Textures.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

using eng::TexturePtr;
using eng::Vector4;

namespace {

constexpr int kSize = 64;

using ColourAt = std::function<Vector4(float u, float v)>;

TexturePtr Fill(const std::string& name, const ColourAt& colourAt) {
    auto t = std::make_shared<eng::Texture>(name, kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampled at pixel centres, so u and v run from about 0.008 to 0.992 and never reach 0
            // or 1.
            const float u = (static_cast<float>(x) + 0.5f) / kSize,
                        v = (static_cast<float>(y) + 0.5f) / kSize;
            // Added shine can push a channel above 1, so the clamp here lets the colour functions
            // skip their own.
            t->SetPixel(x, y, glm::clamp(colourAt(u, v), Vector4(0.0f), Vector4(1.0f)));
        }
    t->Apply();
    return t;
}

// Both coordinates are stretched to 0..scale, and the same scale is passed on for tiling; a larger
// one gives finer grain.
float Noise(float u, float v, int scale, uint32_t seed) {
    return eng::procedural::TileNoise(u * static_cast<float>(scale), v * static_cast<float>(scale), scale,
                                      seed);
}

// 1 inside a disc of radius 0.44 round the centre, fading to 0 at 0.5: round pits on a square quad.
float DiscAlpha(float u, float v) {
    const float r = std::hypot(u - 0.5f, v - 0.5f);
    // At r = 0.47 this gives 0.03 / 0.06 = 0.5.
    return std::clamp((0.5f - r) / 0.06f, 0.0f, 1.0f);
}

// Soft white streaks across the surface where it mirrors the sky.
glm::vec3 Shine(float u, float v, uint32_t seed) {
    // The sine peaks where 0.7u + v is 1/6, 5/6 and 3/2, which makes three slanted streaks. Only
    // the part above 0.82 shows, and the factor 5.5 lifts its peak to 0.99.
    const float band = std::sin((u * 0.7f + v) * 3.14159f * 3.0f);
    const float streak = std::clamp((band - 0.82f) * 5.5f, 0.0f, 1.0f) * (0.6f + 0.4f * Noise(u, v, 8, seed));
    return glm::vec3(streak);
}

// Alpha is left unscaled, so darkening a colour does not make it transparent.
Vector4 Shade(const Vector4& c, float k) {
    return Vector4(glm::vec3(c) * k, c.w);
}

// The colour function is captured by value because the generator outlives this call.
void Add(const std::string& name, ColourAt colourAt) {
    eng::Textures::RegisterGenerator(name, [colourAt](const std::string& n) { return Fill(n, colourAt); });
}

void AddStripes(const std::string& name, const Vector4& a, const Vector4& b) {
    eng::Textures::RegisterGenerator(
        name, [a, b](const std::string& n) { return eng::procedural::Stripes(n, kSize, 8, a, b, false); });
}

} // namespace

namespace course_textures {

void Register() {
    const Vector4 snow(0.93f, 0.96f, 1.0f, 1.0f);
    Add("Texture/other_snow", [snow](float u, float v) {
        Vector4 c = Shade(snow, 0.92f + 0.08f * Noise(u, v, 8, 11));
        c.w = DiscAlpha(u, v);
        return c;
    });
    // Opaque to the corners, unlike the round snow patch above.
    Add("Texture/water_wall_snow", [](float u, float v) {
        const float n = Noise(u, v, 6, 23);
        return Vector4(0.8f + 0.12f * n, 0.88f + 0.08f * n, 0.97f, 1.0f);
    });
    AddStripes("Texture/ObstacleStripesRed", {0.85f, 0.1f, 0.1f, 1.0f}, {0.97f, 0.97f, 0.97f, 1.0f});
    AddStripes("Texture/ObstacleStripesBlue", {0.1f, 0.25f, 0.8f, 1.0f}, {0.97f, 0.97f, 0.97f, 1.0f});
    AddStripes("Texture/ObstacleStripesGreen", {0.1f, 0.55f, 0.2f, 1.0f}, {0.97f, 0.97f, 0.97f, 1.0f});
    Add("Texture/WoodPlanks", [](float u, float v) {
        // Five planks across v with dark seams, grain along u.
        const float plank = v * 5.0f;
        // Dark within 0.06 of a whole number: v = 0.2 gives plank 1.0 and a seam, v = 0.3 gives
        // 1.5 and plain wood.
        const float seam = std::abs(plank - std::round(plank)) < 0.06f ? 0.55f : 1.0f;
        // Noise spans 2 cells along u but 32 across v, which draws the grain out lengthwise. The
        // seed grows with the plank number, 37 to 41, so neighbouring planks differ.
        const float grain = 0.8f + 0.2f * Noise(u * 0.25f, v * 4.0f, 8, 37 + static_cast<uint32_t>(plank));
        return Shade(Vector4(0.62f, 0.41f, 0.22f, 1.0f), seam * grain);
    });
    Add("Texture/FenceWood", [](float u, float v) {
        return Shade(Vector4(0.95f, 0.93f, 0.88f, 1.0f), 0.88f + 0.12f * Noise(u, v, 4, 41));
    });
    // Water: deep at the middle, lighter toward a grassy rim, with ripple rings and the sky's shine in
    // soft streaks, so a pool reads as water from the saddle.
    Add("Texture/ObstacleWater", [](float u, float v) {
        // Scaled so that r is 1 at the middle of each side; DiscAlpha starts fading at r = 0.88.
        const float r = std::hypot(u - 0.5f, v - 0.5f) / 0.5f;
        const float ripple = 0.5f + 0.5f * std::sin(r * 40.0f + 6.0f * Noise(u, v, 4, 53));
        Vector4 c(0.1f + 0.12f * r, 0.38f + 0.2f * r, 0.8f + 0.1f * ripple * r, 1.0f);
        c = c + Vector4(Shine(u, v, 57), 0.0f) * 0.9f;
        // Comes after the shine so that no streak crosses the rim, and before the alpha, which
        // this assignment would overwrite.
        if (r > 0.84f) c = Vector4(0.93f, 0.93f, 0.9f, 1.0f); // the painted rim
        c.w = DiscAlpha(u, v);
        return c;
    });
    Add("Texture/ObstacleLongWater", [](float u, float v) {
        const float ripple = 0.5f + 0.5f * std::sin(v * 60.0f + 5.0f * Noise(u, v, 4, 59));
        Vector4 c(0.12f + 0.06f * ripple, 0.42f + 0.1f * ripple, 0.86f, 1.0f);
        c = c + Vector4(Shine(u, v, 61), 0.0f) * 0.9f;
        // The long pool is a full rectangle with rims on two sides only, each 3 of the 64 pixels
        // wide.
        if (u < 0.05f || u > 0.95f) c = Vector4(0.93f, 0.93f, 0.9f, 1.0f);
        return c;
    });
    // Sand: raked grain with wind ripples and a darker edge where it meets the track.
    Add("Texture/ObstacleSand", [](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) / 0.5f;
        // Varies between 0.86 and 1.0, in bands slanted by the share of v.
        const float ripple = 0.93f + 0.07f * std::sin((u + 0.3f * v) * 50.0f);
        const float grain = 0.86f + 0.14f * Noise(u, v, 32, 61);
        Vector4 c = Shade(Vector4(0.95f, 0.82f, 0.45f, 1.0f), ripple * grain * (r > 0.8f ? 0.8f : 1.0f));
        c.w = DiscAlpha(u, v);
        return c;
    });
    // Brightness falls from 1.0 at the centre; at r = 0.4 it is 0.8 for the rim times 0.8 for the
    // glow, or 0.64. Alpha stays 1 everywhere, so the texture itself does not cut out a round
    // shape.
    Add("Texture/CoinGold", [](float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f);
        const float rim = r > 0.38f ? 0.8f : 1.0f;
        const float glow = 1.0f - 0.5f * r;
        return Shade(Vector4(1.0f, 0.8f, 0.15f, 1.0f), rim * glow);
    });
}

} // namespace course_textures
