#pragma once
// Vertex arrays for model meshes, uploaded on first draw and again when a mesh's version moves on.
// Entries whose mesh has died are deleted by Sweep().
#include "engine/render/Mesh.hpp"

#include <epoxy/gl.h>

#include <unordered_map>

namespace eng {

class GLMeshCache {
public:
    struct Buffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };

    GLMeshCache() = default;
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    const Buffers& Get(const MeshPtr& mesh);
    void Sweep();
    size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        Buffers buffers;
        uint64_t version = 0;
    };
    static void Release(Buffers& b);

    std::unordered_map<uint64_t, Entry> m_entries;
};

} // namespace eng
