#pragma once
// Per-instance values of mesh draws: every mesh draw is instanced, a lone object being a run of one.
// Opaque objects keep their values in their group's buffer (GLInstanceGroups); transparent ones, which
// must draw in each camera's back-to-front order, are packed by the camera into this stream, uploaded
// once per camera. A draw points the instance attributes at its run of slots in either buffer.
//
// Design: a run is a slice of a buffer rather than a base instance because GL 3.3 and GLES 3.0 have
// no base instance; re-pointing the attributes is a handful of cheap state calls. Runs hold only what
// the camera sees, so culling, layer cull distances and hiding stay exact per object.
#include "engine/math/Math.hpp"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace eng {

struct InstanceData {
    Matrix4 model{1.0f};
    glm::mat3 normalMatrix{1.0f};
    Vector4 color{1.0f};
    Vector4 uvScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

// Attribute locations after the mesh's own (GLProgram binds the names).
namespace instance_attrib {
constexpr GLuint kModel = 4;        // four columns: 4..7
constexpr GLuint kNormalMatrix = 8; // three columns: 8..10
constexpr GLuint kColor = 11;
constexpr GLuint kUvScaleOffset = 12;
} // namespace instance_attrib

class GLInstanceStream {
public:
    GLInstanceStream();
    ~GLInstanceStream();
    GLInstanceStream(const GLInstanceStream&) = delete;
    GLInstanceStream& operator=(const GLInstanceStream&) = delete;

    void Upload(const std::vector<InstanceData>& instances);
    GLuint buffer() const { return m_buffer; }
    // With the mesh's vertex array bound: the instance attributes read from slot `first` of `buffer`.
    static void Point(GLuint buffer, size_t first);

private:
    GLuint m_buffer = 0;
    size_t m_capacity = 0; // instances
};

} // namespace eng
