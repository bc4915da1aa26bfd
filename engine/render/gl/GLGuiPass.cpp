/*
 * Turns the visible GUI elements into one list of quads a frame and draws it in runs. Draw
 * collects the elements and passes each to AddTexture or AddText, which resolve a GL texture and
 * append through AddQuad; that either extends the last run or opens a new one. The vertices are
 * then uploaded once and each run becomes one draw call. The vectors filled on the way are
 * members, so their storage is reused from frame to frame.
 */
#include "engine/render/gl/GLGuiPass.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GUILayer.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/GuiScale.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/gl/GLShaderSources.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

GLGuiPass::GLGuiPass(bool gles, GLTextureCache& textures, Font& font, RenderStats& stats)
    : m_textures(textures), m_font(font), m_stats(stats),
      m_program("gui", shaders::kGuiVertex, shaders::kGuiFragment, gles) {
    m_program.Use();
    // The sampler stays on unit 0, the unit Draw makes active before it binds a run's texture.
    m_program.Set("u_texture", 0);
}

GLGuiPass::~GLGuiPass() {
    for (auto& [id, name] : m_atlasTextures)
        glDeleteTextures(1, &name);
}

// A new map entry starts at 0, meaning not uploaded yet. Later calls return the stored name and
// never touch the coverage, which is gone after the first upload.
GLuint GLGuiPass::AtlasTexture(const FontAtlas& atlas) {
    GLuint& name = m_atlasTextures[atlas.id];
    if (name) return name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Coverage rows are single bytes without padding; GL's default alignment of 4 is put back
    // after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Comes after glTexImage2D, which has copied the pixels by the time it returns.
    m_font.DropCoverage(atlas);
    // The texture has one level and no mipmaps, so GL's default mipmapped minification would leave
    // it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Compares with the last run alone, because joining an earlier one would change what covers what:
// textures A A B A give three runs of 2, 1 and 1 quads. Quad numbers come from the vertex count,
// so each call must add exactly four vertices.
void GLGuiPass::AddQuad(const Vector2& p0, const Vector2& p1, const Vector2& uv0, const Vector2& uv1,
                        const Vector4& color, GLuint texture, bool alphaOnly) {
    const size_t quad = m_verts.size() / 4;
    m_verts.push_back({{p0.x, p0.y, 0}, {uv0.x, uv0.y}, color});
    m_verts.push_back({{p1.x, p0.y, 0}, {uv1.x, uv0.y}, color});
    m_verts.push_back({{p1.x, p1.y, 0}, {uv1.x, uv1.y}, color});
    m_verts.push_back({{p0.x, p1.y, 0}, {uv0.x, uv1.y}, color});
    if (!m_runs.empty() && m_runs.back().texture == texture && m_runs.back().alphaOnly == alphaOnly)
        ++m_runs.back().quadCount;
    else
        m_runs.push_back({texture, alphaOnly, quad, 1});
}

// How many of a texture's largest mip levels this rectangle never samples. Trilinear filtering reads
// the two levels about log2(texels per pixel) on the larger axis, so an image drawn at half its size or
// less never reads its full-size level; the margin keeps rounding in the driver's level choice clear.
int GLGuiPass::UnsampledLevels(const Texture& tex, const Rect& r) const {
    // The size may be negative for a mirrored image, and an empty rectangle must leave before the
    // divisions.
    const float w = std::abs(r.width) * m_pixelsPerPoint.x, h = std::abs(r.height) * m_pixelsPerPoint.y;
    if (w <= 0.0f || h <= 0.0f) return 0;
    const float texelsPerPixel =
        std::max(static_cast<float>(tex.width()) / w, static_cast<float>(tex.height()) / h);
    constexpr float kMargin = 1.1f;
    // With 1024 texels on 256 pixels the ratio is 4, and log2(4 / 1.1) = 1.86 gives 1 level. At
    // exactly half size log2(2 / 1.1) = 0.86 gives 0. Enlarged images come out negative and are
    // clamped to 0.
    return std::max(0, static_cast<int>(std::floor(std::log2(texelsPerPixel / kMargin))));
}

void GLGuiPass::AddTexture(const GUITexture& t) {
    // An element with no texture name keeps this one, tinted by its colour.
    GLuint name = m_textures.white();
    TexturePtr tex;
    if (!t.texture().empty()) {
        try {
            tex = Textures::TryLoad(t.texture());
        } catch (const std::exception& e) {
            // Failures recur each frame while the element is visible, so m_reported limits the
            // message to one per texture path.
            if (m_reported.insert(t.texture()).second) std::fprintf(stderr, "%s\n", e.what());
            return;
        }
        if (!tex) {
            if (m_reported.insert(t.texture()).second)
                std::fprintf(stderr, "GUI texture %s not found (object %s)\n", t.texture().c_str(),
                             t.gameObject().name().c_str());
            return;
        }
    }
    // Needed before the texture is fetched, since the drawn size decides how many levels can be
    // left out.
    const Rect r = t.GetScreenRect();
    if (tex) {
        name = m_textures.Get(tex, UnsampledLevels(*tex, r));
        m_shown.push_back(std::move(tex));
    }
    // A negative width or height mirrors the image, as the corners swap with the uvs.
    AddQuad({r.x, r.y}, {r.x + r.width, r.y + r.height}, {0, 0}, {1, 1}, glm::clamp(t.color(), 0.0f, 1.0f),
            name, false);
}

// One text uses a single atlas, so its glyphs end up in a single run. The alphaOnly flag marks
// them as quads whose texture holds coverage in one channel rather than a picture.
void GLGuiPass::AddText(const GUIText& t) {
    if (t.text().empty()) return;
    TextStyle style;
    style.pixelSize = static_cast<float>(t.fontSize()) * GuiScale::factor();
    style.lineSpacing = t.lineSpacing();
    style.alignment = t.alignment();
    style.scale = t.drawScale();
    m_glyphs.clear();
    const FontAtlas& atlas = TextLayout::Layout(m_font, t.text(), style, t.GetScreenRect(), m_glyphs);
    const GLuint name = AtlasTexture(atlas);
    const Vector4 color = glm::clamp(t.color(), 0.0f, 1.0f);
    for (const GlyphQuad& g : m_glyphs)
        AddQuad(g.p0, g.p1, g.uv0, g.uv1, color, name, true);
}

void GLGuiPass::Draw(Scene& scene, int width, int height) {
    GUILayer::CollectVisible(scene, m_visible);
    // Rectangles are in screen points; the frame may have other pixels.
    m_pixelsPerPoint = {static_cast<float>(width) / static_cast<float>(std::max(1, Screen::width())),
                        static_cast<float>(height) / static_cast<float>(std::max(1, Screen::height()))};
    m_verts.clear();
    m_runs.clear();
    m_shown.clear();
    for (GUIElement* e : m_visible) {
        if (auto* tex = dynamic_cast<GUITexture*>(e))
            AddTexture(*tex);
        else if (auto* text = dynamic_cast<GUIText*>(e))
            AddText(*text);
        else
            continue;
        ++m_stats.guiElements;
    }
    // Leaves before any of the draw state below is touched.
    if (m_runs.empty()) return;
    m_quads.Upload(m_verts);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_program.Use();
    // Vertices are in screen points while the viewport is in pixels, so the shader gets the point
    // size and the viewport does the scaling.
    m_program.Set("u_screen",
                  Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    glActiveTexture(GL_TEXTURE0);
    for (const Run& r : m_runs) {
        glBindTexture(GL_TEXTURE_2D, r.texture);
        m_program.Set("u_alphaOnly", r.alphaOnly ? 1 : 0);
        m_quads.Draw(r.firstQuad, r.quadCount);
        ++m_stats.drawCalls;
        m_stats.triangles += static_cast<int>(r.quadCount * 2);
    }
    // Blending alone is switched back; depth test and culling stay off, so a pass that follows
    // must set what it needs.
    glDisable(GL_BLEND);
}

} // namespace eng
