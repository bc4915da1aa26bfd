/*
 * Holds a per-camera buffer of instance values and points the instance attributes at a run of
 * slots. Upload replaces the stream's contents; Point works on whichever buffer it is given, so
 * group buffers use the same layout code.
 */
#include "engine/render/gl/GLInstanceStream.hpp"

#include <algorithm>
#include <cstdint>

namespace eng {
namespace {

// The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so that must be
// bound first. Divisor 1 advances it once per instance instead of once per vertex.
void PointAttribute(GLuint location, GLint size, size_t byteOffset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(static_cast<uintptr_t>(byteOffset)));
    glVertexAttribDivisor(location, 1);
}

} // namespace

GLInstanceStream::GLInstanceStream() {
    glGenBuffers(1, &m_buffer);
}

GLInstanceStream::~GLInstanceStream() {
    glDeleteBuffers(1, &m_buffer);
}

void GLInstanceStream::Upload(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    const size_t bytes = instances.size() * sizeof(InstanceData);
    // Grows by doubling; otherwise the old storage is orphaned so the driver need not wait for the last
    // frame's draws to finish reading it.
    if (instances.size() > m_capacity) m_capacity = std::max(instances.size(), m_capacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity * sizeof(InstanceData)), nullptr,
                 GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Writes into the bound vertex array, so it must run again for each run and mesh. A matrix takes
// one location per column: column 2 of the model matrix is location 6, 32 bytes after the matrix
// starts.
void GLInstanceStream::Point(GLuint buffer, size_t first) {
    using namespace instance_attrib;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const size_t base = first * sizeof(InstanceData);
    for (GLuint c = 0; c < 4; ++c)
        PointAttribute(kModel + c, 4, base + offsetof(InstanceData, model) + c * sizeof(Vector4));
    for (GLuint c = 0; c < 3; ++c)
        PointAttribute(kNormalMatrix + c, 3,
                       base + offsetof(InstanceData, normalMatrix) + c * sizeof(Vector3));
    PointAttribute(kColor, 4, base + offsetof(InstanceData, color));
    PointAttribute(kUvScaleOffset, 4, base + offsetof(InstanceData, uvScaleOffset));
}

} // namespace eng
