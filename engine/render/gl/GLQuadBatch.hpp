#pragma once
// A stream of textured, coloured quads (particles, GUI) in one dynamic vertex buffer: the caller fills
// four vertices per quad, uploads once per pass and draws runs of quads that share a texture.
#include "engine/math/Math.hpp"

#include <epoxy/gl.h>

#include <vector>

namespace eng {

struct QuadVertex {
    Vector3 position; // location 0
    Vector2 uv;       // location 2
    Vector4 color;    // location 3
};

class GLQuadBatch {
public:
    GLQuadBatch();
    ~GLQuadBatch();
    GLQuadBatch(const GLQuadBatch&) = delete;
    GLQuadBatch& operator=(const GLQuadBatch&) = delete;

    // Four vertices per quad: bottom-left, bottom-right, top-right, top-left.
    void Upload(const std::vector<QuadVertex>& vertices);
    void Draw(size_t firstQuad, size_t quadCount) const;

private:
    void EnsureIndices(size_t quads);

    GLuint m_vao = 0, m_vbo = 0, m_ibo = 0;
    size_t m_vboBytes = 0;
    size_t m_indexQuads = 0;
};

} // namespace eng
