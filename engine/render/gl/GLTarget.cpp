/*
 * Allocates the framebuffer and its attachments as a set and replaces the whole set when the size
 * changes, so the attachments always agree in size.
 */
#include "engine/render/gl/GLTarget.hpp"

#include "engine/render/gl/GLProgram.hpp"

#include <string>

namespace eng {

// After a rebuild the new framebuffer is left bound and its contents are undefined; when nothing
// changed, no binding is touched, so callers still need Bind().
bool GLTarget::Ensure(int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (m_fbo && width == m_width && height == m_height) return false;
    Release();
    m_width = width;
    m_height = height;
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glGenTextures(1, &m_color);
    glBindTexture(GL_TEXTURE_2D, m_color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and with only level 0 present the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    if (m_withDepth) {
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // Clearing the names lets the next Ensure() try afresh instead of taking the early return.
        Release();
        throw GLError("off-screen framebuffer incomplete (status " + std::to_string(status) + ")");
    }
    return true;
}

// Zeroing names and size makes a second call harmless.
void GLTarget::Release() {
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    if (m_color) glDeleteTextures(1, &m_color);
    if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
    m_fbo = m_color = m_depth = 0;
    m_width = m_height = 0;
}

} // namespace eng
