#pragma once
// Images made by code: the game ships no painted art, so grass, dirt, wood and particles come from here.
// Every generator is deterministic (same arguments, same pixels).
#include "engine/render/Texture.hpp"

#include <cstdint>
#include <string>

namespace eng::procedural {

// Two colours in a cells x cells checkerboard.
TexturePtr Checker(const std::string& name, int size, int cells, const Vector4& a, const Vector4& b);
// Fractal value noise around `base`: each channel moves by up to +-variation. `scale` is the number of
// noise cells across the image (it tiles seamlessly).
TexturePtr Noise(const std::string& name, int size, const Vector4& base, float variation, int scale,
                 uint32_t seed);
// `count` bands alternating a and b, across x (vertical bands) or across y.
TexturePtr Stripes(const std::string& name, int size, int count, const Vector4& a, const Vector4& b,
                   bool acrossX);
// Vertical blend from `bottom` (row 0) to `top`.
TexturePtr Gradient(const std::string& name, int width, int height, const Vector4& bottom,
                    const Vector4& top);
// White disc whose alpha falls off smoothly to the edge: the default particle.
TexturePtr SoftDisc(const std::string& name, int size);

// Tileable fractal value noise in [0, 1] at (x, y) in cell units, period `scale`.
float TileNoise(float x, float y, int scale, uint32_t seed);

} // namespace eng::procedural
