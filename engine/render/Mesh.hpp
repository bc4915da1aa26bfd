#pragma once
// Triangle meshes in an object's local space.
//
// Design: a mesh is plain CPU data shared by `std::shared_ptr`; the GL backend uploads it on first draw
// and again whenever `version` moves on. Triangles wind so that cross(b - a, c - a) points along the
// face normal (the right-hand rule in this engine's left-handed space); the backend tells GL which
// winding is front, so meshes never need to know about GL.
#include "engine/render/Bounds.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
};

class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices; // three per triangle

    const Bounds& bounds() const { return m_bounds; }
    void RecalculateBounds();
    // Call after editing vertices or indices: recomputes bounds and asks for a new upload.
    void MarkChanged();
    uint64_t version() const { return m_version; }
    // Unique for the life of the program (GPU caches key on it, never on the address).
    uint64_t id() const { return m_id; }
    size_t triangleCount() const { return indices.size() / 3; }

    // Appends a triangle, swapping b and c when needed so that it faces along its vertices' normals.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    uint32_t AddVertex(const Vector3& p, const Vector3& n, const Vector2& uv);

private:
    Bounds m_bounds = Bounds::Empty();
    uint64_t m_version = 1;
    uint64_t m_id;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace eng
