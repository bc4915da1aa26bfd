#pragma once
// A linked GL shader program. The same GLSL body serves desktop GL 3.3 and GLES 3.0: only the first
// lines (version and default precision) differ, added here.
#include "engine/math/Math.hpp"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace eng {

class GLError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GLProgram {
public:
    // Attribute locations are fixed by name: a_position 0, a_normal 1, a_uv 2, a_color 3, and the
    // per-instance i_* of GLInstanceStream.hpp after them.
    GLProgram(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const { glUseProgram(m_id); }
    GLint Location(const char* uniform);
    void Set(const char* u, float v) { glUniform1f(Location(u), v); }
    void Set(const char* u, int v) { glUniform1i(Location(u), v); }
    void Set(const char* u, const Vector2& v) { glUniform2f(Location(u), v.x, v.y); }
    void Set(const char* u, const Vector3& v) { glUniform3f(Location(u), v.x, v.y, v.z); }
    void Set(const char* u, const Vector4& v) { glUniform4f(Location(u), v.x, v.y, v.z, v.w); }
    void Set(const char* u, const Matrix4& m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, &m[0][0]); }
    void Set(const char* u, const glm::mat3& m) { glUniformMatrix3fv(Location(u), 1, GL_FALSE, &m[0][0]); }

    static std::string Prefix(bool gles);

private:
    GLuint m_id = 0;
    std::string m_name;
    std::unordered_map<const char*, GLint> m_locations; // keyed by literal address: callers pass literals
};

} // namespace eng
