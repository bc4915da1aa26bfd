/*
 * Compiles a vertex and a fragment body behind the same version prefix, links them with fixed
 * attribute slots, and serves uniform locations through a cache. The constructor either ends with
 * a linked program or throws a GLError carrying the driver's log, after deleting the GL objects it
 * had made. Set() relies on Use() having made this program current.
 */
#include "engine/render/gl/GLProgram.hpp"

#include "engine/render/gl/GLInstanceStream.hpp"

#include <vector>

namespace eng {
namespace {

GLuint Compile(GLenum type, const std::string& source, const std::string& name) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // A reported length of 0 still gives one zeroed byte, so log.data() is a terminated
        // string.
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(s);
        throw GLError("shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                      " does not compile: " + log.data());
    }
    return s;
}

} // namespace

std::string GLProgram::Prefix(bool gles) {
    return gles ? "#version 300 es\nprecision highp float;\nprecision mediump int;\n" : "#version 330 core\n";
}

GLProgram::GLProgram(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles)
    : m_name(name) {
    GLuint vs = Compile(GL_VERTEX_SHADER, Prefix(gles) + vertexBody, name);
    GLuint fs = 0;
    // A constructor that throws gets no destructor call, so vs has to be deleted here.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, Prefix(gles) + fragmentBody, name);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, vs);
    glAttachShader(m_id, fs);
    // Bindings take effect at link time, so they must come before glLinkProgram.
    glBindAttribLocation(m_id, 0, "a_position");
    glBindAttribLocation(m_id, 1, "a_normal");
    glBindAttribLocation(m_id, 2, "a_uv");
    glBindAttribLocation(m_id, 3, "a_color");
    glBindAttribLocation(m_id, instance_attrib::kModel, "i_model");
    glBindAttribLocation(m_id, instance_attrib::kNormalMatrix, "i_normalMatrix");
    glBindAttribLocation(m_id, instance_attrib::kColor, "i_color");
    glBindAttribLocation(m_id, instance_attrib::kUvScaleOffset, "i_uvScaleOffset");
    glLinkProgram(m_id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {0};
        glGetProgramInfoLog(m_id, sizeof(log), nullptr, log);
        glDeleteProgram(m_id);
        throw GLError("shader " + name + " does not link: " + log);
    }
}

GLProgram::~GLProgram() {
    if (m_id) glDeleteProgram(m_id);
}

GLint GLProgram::Location(const char* uniform) {
    // Absent uniforms are cached too, as -1, which the glUniform calls silently ignore.
    auto it = m_locations.find(uniform);
    if (it != m_locations.end()) return it->second;
    GLint loc = glGetUniformLocation(m_id, uniform);
    m_locations.emplace(uniform, loc);
    return loc;
}

} // namespace eng
