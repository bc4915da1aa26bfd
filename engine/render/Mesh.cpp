/*
 * Builds mesh data, drawing ids from an atomic counter that starts at 1, so 0 can stand for no
 * mesh.
 */
#include "engine/render/Mesh.hpp"

#include <atomic>
#include <utility>

namespace eng {
namespace {
std::atomic<uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : m_id(g_nextMeshId++) {}
Mesh::Mesh(std::string n) : name(std::move(n)), m_id(g_nextMeshId++) {}

void Mesh::RecalculateBounds() {
    m_bounds = Bounds::Empty();
    for (const Vertex& v : vertices)
        m_bounds.Encapsulate(v.position);
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++m_version;
}

uint32_t Mesh::AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    vertices.push_back({p, n, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

// Reads the vertices, so they must be added first. For a (0,0,0), b (1,0,0), c (0,1,0) the cross
// product is +z; normals facing -z make the dot negative and swap b and c.
void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vector3& pa = vertices[a].position;
    Vector3 geometric = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    Vector3 wanted = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(geometric, wanted) < 0.0f) std::swap(b, c);
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

} // namespace eng
