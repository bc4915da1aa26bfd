#pragma once
// Draws the screen-space interface over the 3D view: GUI textures and texts in depth order, batched
// into as few draws as consecutive elements sharing a texture allow.
#include "engine/render/RenderStats.hpp"
#include "engine/render/gl/Font.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLQuadBatch.hpp"
#include "engine/render/gl/GLTextureCache.hpp"
#include "engine/render/gl/TextLayout.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Scene;
class GUIElement;
class GUIText;
class GUITexture;

class GLGuiPass {
public:
    GLGuiPass(bool gles, GLTextureCache& textures, Font& font, RenderStats& stats);
    ~GLGuiPass();

    // Draws into the bound target of `width` x `height` pixels; GUI rectangles are in Screen pixels.
    void Draw(Scene& scene, int width, int height);

private:
    struct Run {
        GLuint texture;
        bool alphaOnly;
        size_t firstQuad, quadCount;
    };
    void AddTexture(const GUITexture& t);
    int UnsampledLevels(const Texture& tex, const Rect& r) const;
    void AddText(const GUIText& t);
    void AddQuad(const Vector2& p0, const Vector2& p1, const Vector2& uv0, const Vector2& uv1,
                 const Vector4& color, GLuint texture, bool alphaOnly);
    GLuint AtlasTexture(const FontAtlas& atlas);

    GLTextureCache& m_textures;
    Font& m_font;
    RenderStats& m_stats;
    GLProgram m_program;
    GLQuadBatch m_quads;
    std::vector<GUIElement*> m_visible;
    std::vector<QuadVertex> m_verts;
    std::vector<Run> m_runs;
    std::vector<GlyphQuad> m_glyphs;
    // The textures of the last frame drawn: what is on screen is in use, so an unload of unused assets
    // between frames leaves it loaded and uploaded instead of decoding and uploading it again.
    std::vector<TexturePtr> m_shown;
    Vector2 m_pixelsPerPoint{1.0f, 1.0f};
    std::unordered_map<uint64_t, GLuint> m_atlasTextures;
    std::unordered_set<std::string> m_reported;
};

} // namespace eng
