#pragma once
// How a surface looks: colour, main texture with offset and scale, blending and lighting.
//
// Design: materials are shared by `std::shared_ptr`. Renderers that hold the same material change
// together (swap its texture and every fence rail shows the new one); a renderer that needs its own
// look asks for `MeshRenderer::material()`, which gives it a private copy on first use.
#include "engine/render/Texture.hpp"

#include <memory>
#include <string>

namespace eng {

enum class BlendMode {
    Opaque,     // written to depth, drawn first
    AlphaBlend, // colour * alpha + destination * (1 - alpha), drawn back to front after opaque
    Additive,   // colour * alpha + destination (glows, sparks)
};

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;
    Vector4 color{1.0f};    // multiplies the texture; alpha used when blending
    TexturePtr mainTexture; // null draws with plain colour
    Vector2 mainTextureOffset{0.0f};
    Vector2 mainTextureScale{1.0f};
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;          // false: colour as is, no light (sky, glowing signs)
    bool fog = true;          // false: ignores distance fog
    bool doubleSided = false; // draw back faces too (flags, thin leaves)
    // Transparent surfaces draw after the opaque ones, queue by queue, lowest first. Within a queue the
    // depth-sorted ones draw back to front, so nearer glass blends over farther glass. Surfaces whose
    // order among themselves never shows can leave the sort: flat marks on the ground, which nothing
    // seen from above lies behind, and additive light, which adds up the same in any order. They draw
    // first in their queue, grouped by look, so a field of them costs a draw per look.
    int queue = 0;
    bool depthSorted = true;

    bool transparent() const { return blend != BlendMode::Opaque; }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
};

using MaterialPtr = std::shared_ptr<Material>;

// What the scene draws a material with: its texture, or the atlas that texture lies in (Texture::atlas)
// with the texture's uv scale and offset mapped into its region.
inline const TexturePtr& DrawnTexture(const Material& m) {
    if (m.mainTexture && m.mainTexture->atlas()) return m.mainTexture->atlas();
    return m.mainTexture;
}
inline Vector4 DrawnUvScaleOffset(const Material& m) {
    const Vector4 own(m.mainTextureScale, m.mainTextureOffset);
    const Texture* t = m.mainTexture.get();
    if (!t || !t->atlas()) return own;
    const Vector4& r = t->atlasRegion();
    return {own.x * r.x, own.y * r.y, own.z * r.x + r.z, own.w * r.y + r.w};
}

// Materials shared by name, so that prefabs naming "Fence" all share one.
class Materials {
public:
    static MaterialPtr Shared(const std::string& name);
    static bool Exists(const std::string& name);
    static MaterialPtr Default(); // white, lit, opaque
    static size_t UnloadUnused();
    static void Reset();
};

} // namespace eng
