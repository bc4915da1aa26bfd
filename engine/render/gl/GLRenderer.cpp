/*
 * Runs a frame from start to finish: wait for the previous one, free unused GL objects, clear the
 * off-screen image, draw and blur each camera, then lay the GUI over it. The passes share the
 * caches and the statistics held in Impl, and all of them draw into the same frame target. Present
 * and ReadPixels only read that target, so they show whatever the latest Render left there.
 */
#include "engine/render/gl/GLRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/VisibilitySystem.hpp"
#include "engine/render/gl/Font.hpp"
#include "engine/render/gl/GLGuiPass.hpp"
#include "engine/render/gl/GLMeshCache.hpp"
#include "engine/render/gl/GLMotionBlur.hpp"
#include "engine/render/gl/GLScenePass.hpp"
#include "engine/render/gl/GLTarget.hpp"
#include "engine/render/gl/GLTextureCache.hpp"
#include "engine/render/gl/ImageIO.hpp"

namespace eng {

// Member order matters: the passes are built with references to stats, font, textures and meshes,
// so those are declared first and destroyed last.
struct GLRenderer::Impl {
    explicit Impl(bool gles)
        : font(Font::FindDefaultFontFile()), scenePass(gles, textures, meshes, stats),
          guiPass(gles, textures, font, stats), blur(gles, stats) {}

    RenderStats stats;
    Font font;
    GLTextureCache textures;
    GLMeshCache meshes;
    GLScenePass scenePass;
    GLGuiPass guiPass;
    GLMotionBlur blur;
    GLTarget frame{true};
    std::vector<Camera*> cameras;
    GLsync lastFrameDone = nullptr;

    // Blocks until the GPU has finished the previous frame, but for a second at most; the fence is
    // dropped either way, so a very slow frame delays the next one without hanging it.
    void WaitForLastFrame() {
        if (!lastFrameDone) return;
        constexpr GLuint64 kOneSecond = 1000000000;
        glClientWaitSync(lastFrameDone, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond);
        glDeleteSync(lastFrameDone);
        lastFrameDone = nullptr;
    }
    ~Impl() {
        if (lastFrameDone) glDeleteSync(lastFrameDone);
    }
};

GLRenderer::GLRenderer(bool gles) {
    Textures::SetDecoder(DecodeImageFile);
    m_impl = std::make_unique<Impl>(gles);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
GLRenderer::~GLRenderer() = default;

void GLRenderer::Render(Scene& scene, int width, int height) {
    Impl& m = *m_impl;
    m.stats.Clear();
    m.WaitForLastFrame();
    Sweep();
    m.frame.Ensure(width, height);
    m.frame.Bind();
    glViewport(0, 0, m.frame.width(), m.frame.height());
    // glClear obeys the scissor box and the depth mask, so both are reset first or parts of the
    // old frame could survive.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (auto* vis = scene.FindSystem<VisibilitySystem>()) {
        m.scenePass.Collect(*vis);
        vis->CamerasInDrawOrder(m.cameras);
        const Light* sun = vis->Sun();
        // The blur follows its own camera directly, so cameras drawn later, and the GUI, are not
        // yet in the image it blends.
        for (Camera* cam : m.cameras) {
            m.scenePass.Draw(*cam, sun);
            m.blur.Apply(*cam, m.frame);
        }
    }
    m.blur.Sweep();
    m.guiPass.Draw(scene, m.frame.width(), m.frame.height());
    // At most one frame waits in the driver behind the one being drawn, shown or not: a run that
    // renders without presenting (a screenshot) would otherwise queue frame after frame, each keeping
    // the buffers and textures it reads alive (hundreds of megabytes over a few hundred frames).
    m.lastFrameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Submits the commands and the fence now, as a frame that is not presented may have nothing
    // else to push them out.
    glFlush();
    RenderStats::SetLast(m.stats);
}

void GLRenderer::Present(int windowWidth, int windowHeight) {
    Impl& m = *m_impl;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frame.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scales with linear filtering when the window and the frame differ in size.
    glBlitFramebuffer(0, 0, m.frame.width(), m.frame.height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> GLRenderer::ReadPixels() const {
    const Impl& m = *m_impl;
    std::vector<uint8_t> px(static_cast<size_t>(m.frame.width()) * static_cast<size_t>(m.frame.height()) * 4);
    if (px.empty()) return px;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frame.framebuffer());
    // RGBA rows are multiples of 4 bytes, so this alignment adds no padding and the buffer size
    // above is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m.frame.width(), m.frame.height(), GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Blending leaves arbitrary alpha in the frame; every fourth byte, from index 3, is made
    // opaque.
    for (size_t i = 3; i < px.size(); i += 4)
        px[i] = 255;
    return px;
}

int GLRenderer::width() const {
    return m_impl->frame.width();
}
int GLRenderer::height() const {
    return m_impl->frame.height();
}
int GLRenderer::textureLevelsLeftOut(const Texture& texture) const {
    return m_impl->textures.levelsLeftOut(texture);
}
const RenderStats& GLRenderer::stats() const {
    return m_impl->stats;
}
void GLRenderer::SetInstancing(bool on) {
    m_impl->scenePass.SetInstancing(on);
}
void GLRenderer::SetLevelsOfDetail(bool on) {
    m_impl->scenePass.SetLevelsOfDetail(on);
}
Font& GLRenderer::font() {
    return m_impl->font;
}

size_t GLRenderer::textureCount() const {
    return m_impl->textures.size();
}
size_t GLRenderer::meshCount() const {
    return m_impl->meshes.size();
}

// Covers textures and meshes only; Render sweeps the blur histories separately, after the cameras
// have drawn.
void GLRenderer::Sweep() {
    m_impl->textures.Sweep();
    m_impl->meshes.Sweep();
}

} // namespace eng
