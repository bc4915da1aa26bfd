/*
 * Keeps a vertex array with its vertex and index buffers for each mesh, found by mesh id. Get
 * uploads when the entry is new or the mesh's version differs, and Sweep frees the entries of
 * meshes that have died. Entries hold weak pointers, so the cache never keeps a mesh alive.
 */
#include "engine/render/gl/GLMeshCache.hpp"

#include <cstddef>

namespace eng {

GLMeshCache::~GLMeshCache() {
    for (auto& [id, e] : m_entries)
        Release(e.buffers);
}

void GLMeshCache::Release(Buffers& b) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
    b = {};
}

// The reference stays valid while other meshes are added, but not past a Sweep that removes this
// entry.
const GLMeshCache::Buffers& GLMeshCache::Get(const MeshPtr& mesh) {
    Entry& e = m_entries[mesh->id()];
    // The version alone is not enough: a new entry starts at 0, which a mesh's version could equal
    // before anything was uploaded.
    if (e.buffers.vao && e.version == mesh->version()) return e.buffers;
    e.mesh = mesh;
    e.version = mesh->version();
    Buffers& b = e.buffers;
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
    }
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so this has to happen while b.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Unbound so that a later index buffer bind cannot replace the one recorded here.
    glBindVertexArray(0);
    b.indexCount = static_cast<GLsizei>(mesh->indices.size());
    return b;
}

void GLMeshCache::Sweep() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second.buffers);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
