#pragma once
// An off-screen image to draw into: a framebuffer with a colour texture and, when asked, a depth buffer.
#include <epoxy/gl.h>

namespace eng {

class GLTarget {
public:
    explicit GLTarget(bool withDepth) : m_withDepth(withDepth) {}
    ~GLTarget() { Release(); }
    GLTarget(const GLTarget&) = delete;
    GLTarget& operator=(const GLTarget&) = delete;

    // (Re)creates the buffers when the size changed; returns true when it did.
    bool Ensure(int width, int height);
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_fbo); }
    GLuint framebuffer() const { return m_fbo; }
    GLuint color() const { return m_color; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool valid() const { return m_fbo != 0; }

private:
    void Release();

    bool m_withDepth;
    GLuint m_fbo = 0, m_color = 0, m_depth = 0;
    int m_width = 0, m_height = 0;
};

} // namespace eng
