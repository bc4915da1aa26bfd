/*
 * Blends each camera's picture with its previous blended picture to leave a trail. Apply finds the
 * camera's history, draws the mix of scene and old image into the second image, copies that back
 * into the scene and swaps the two. Sweep then drops histories that went unused, so it belongs
 * once a frame, after the cameras have been applied.
 */
#include "engine/render/gl/GLMotionBlur.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/gl/GLShaderSources.hpp"

#include <algorithm>

namespace eng {

GLMotionBlur::GLMotionBlur(bool gles, RenderStats& stats)
    : m_stats(stats), m_program("blend", shaders::kBlendVertex, shaders::kBlendFragment, gles) {
    // The draw reads no vertex buffers, yet a core profile still wants a vertex array bound.
    glGenVertexArrays(1, &m_emptyVao);
    m_program.Use();
    m_program.Set("u_current", 0);
    m_program.Set("u_history", 1);
}

GLMotionBlur::~GLMotionBlur() {
    glDeleteVertexArrays(1, &m_emptyVao);
}

// The reference points into m_histories, so it must not be kept across another call that may add
// an entry, or across Sweep.
GLMotionBlur::History& GLMotionBlur::HistoryFor(const Camera& camera) {
    for (History& h : m_histories)
        if (h.camera.get() == &camera) return h;
    History h;
    h.camera = Handle<Camera>(const_cast<Camera*>(&camera));
    h.images[0] = std::make_unique<GLTarget>(false);
    h.images[1] = std::make_unique<GLTarget>(false);
    m_histories.push_back(std::move(h));
    return m_histories.back();
}

void GLMotionBlur::Apply(const Camera& camera, GLTarget& scene) {
    const MotionBlur* blur = camera.motionBlur();
    // Leaving here does not mark the history as used, so Sweep discards it and a blur switched on
    // again starts without an old trail.
    if (!blur || !blur->enabled() || blur->blurAmount() <= 0.0f) return;
    const PixelRect pr = camera.pixelRect();
    if (pr.width <= 0 || pr.height <= 0) return;
    History& h = HistoryFor(camera);
    h.usedThisFrame = true;
    bool resized = h.images[0]->Ensure(pr.width, pr.height);
    // Ensure stands before the || so that it runs even when the first image was resized; the other
    // order would skip the second image.
    resized = h.images[1]->Ensure(pr.width, pr.height) || resized;
    if (resized || h.restarts != blur->restarts()) h.primed = false;
    h.restarts = blur->restarts();
    // Two images are needed because a texture cannot be sampled while it is being rendered to.
    GLTarget& previous = *h.images[h.current];
    GLTarget& next = *h.images[1 - h.current];
    if (!h.primed) {
        // First frame: the history starts as this frame, so there is no trail from before.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, previous.framebuffer());
        glBlitFramebuffer(pr.x, pr.y, pr.x + pr.width, pr.y + pr.height, 0, 0, pr.width, pr.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        h.primed = true;
    }
    next.Bind();
    glViewport(0, 0, pr.width, pr.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_program.Use();
    const float w = static_cast<float>(scene.width()), hgt = static_cast<float>(scene.height());
    // The camera's part of the scene as fractions: the right half of a 1600 x 900 target gives
    // (0.5, 0, 0.5, 1).
    m_program.Set("u_currentRect", Vector4(pr.x / w, pr.y / hgt, pr.width / w, pr.height / hgt));
    m_program.Set("u_amount", blur->blurAmount());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, previous.color());
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    // The image read here is the render target of the next blend, so it is not left bound on unit
    // 1.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    ++m_stats.drawCalls;
    // The blend becomes both the picture and the next frame's history.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, next.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene.framebuffer());
    glBlitFramebuffer(0, 0, pr.width, pr.height, pr.x, pr.y, pr.x + pr.width, pr.y + pr.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    scene.Bind();
    // The image just written is read as history next time.
    h.current = 1 - h.current;
}

void GLMotionBlur::Sweep() {
    std::erase_if(m_histories, [](History& h) {
        bool keep = h.camera && h.usedThisFrame;
        // Cleared for the next frame; a history survives only if Apply sets it again before the
        // next Sweep.
        h.usedThisFrame = false;
        return !keep;
    });
}

} // namespace eng
