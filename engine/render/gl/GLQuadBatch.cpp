/*
 * Streams quads through one vertex array that ties a growing vertex buffer to a static index
 * buffer, where every four vertices become two triangles. Upload overwrites the vertices from
 * offset 0, so a second Upload replaces the first, and Draw picks a range of quads out of the
 * latest one. Both buffers grow on demand and never shrink.
 */
#include "engine/render/gl/GLQuadBatch.hpp"

#include <cstddef>
#include <cstdint>

namespace eng {

GLQuadBatch::GLQuadBatch() {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const GLsizei stride = sizeof(QuadVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    // The index buffer binding is stored in the vertex array, so it has to be made while m_vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    glBindVertexArray(0);
    EnsureIndices(1024);
}

GLQuadBatch::~GLQuadBatch() {
    glDeleteBuffers(1, &m_ibo);
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
}

void GLQuadBatch::EnsureIndices(size_t quads) {
    if (quads <= m_indexQuads) return;
    // Capacity doubles from 1024: a request for 3000 quads gives 4096, or 24576 indices.
    size_t n = m_indexQuads ? m_indexQuads : 1024;
    while (n < quads)
        n *= 2;
    std::vector<uint32_t> idx;
    idx.reserve(n * 6);
    for (uint32_t q = 0; q < n; ++q) {
        uint32_t b = q * 4;
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            idx.push_back(b + k);
    }
    // Binding m_vao brings m_ibo back as the element buffer that glBufferData fills.
    glBindVertexArray(m_vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    m_indexQuads = n;
}

void GLQuadBatch::Upload(const std::vector<QuadVertex>& v) {
    EnsureIndices(v.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const size_t bytes = v.size() * sizeof(QuadVertex);
    if (bytes > m_vboBytes) {
        // Twice the need is reserved, so slowly growing batches rarely reallocate.
        m_vboBytes = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vboBytes), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), v.data());
}

void GLQuadBatch::Draw(size_t firstQuad, size_t quadCount) const {
    if (!quadCount) return;
    glBindVertexArray(m_vao);
    // The offset is in bytes: quad 10 starts at 10 * 6 * 4 = 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstQuad * 6 * sizeof(uint32_t)));
    glBindVertexArray(0);
}

} // namespace eng
