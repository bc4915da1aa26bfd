#pragma once
// Draws what one camera sees into its viewport: clear or sky, opaque meshes front to back, then
// transparent meshes and particle billboards back to front.
#include "engine/render/CameraView.hpp"
#include "engine/render/RenderStats.hpp"
#include "engine/render/gl/GLMeshCache.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLQuadBatch.hpp"
#include "engine/render/gl/GLTextureCache.hpp"

#include <vector>

namespace eng {

class Camera;
class Light;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class VisibilitySystem;

// One drawable of the frame with its world values computed once for every camera.
struct DrawItem {
    Renderer* renderer = nullptr;
    MeshRenderer* mesh = nullptr; // exactly one of mesh / particles is set
    ParticleSystem* particles = nullptr;
    Matrix4 model{1.0f};
    Bounds bounds;
    int layer = 0;
};

class GLScenePass {
public:
    GLScenePass(bool gles, GLTextureCache& textures, GLMeshCache& meshes, RenderStats& stats);

    // Gathers the frame's drawables (refreshing static batches) once for all cameras.
    void Collect(VisibilitySystem& vis);
    void Draw(const Camera& camera, const Light* sun);

private:
    void SetFrameUniforms(GLProgram& p, const CameraView& v);
    void DrawSky(const CameraView& v);
    void DrawMesh(const DrawItem& item);
    void BuildParticles(const CameraView& v, const Camera& cam);
    void DrawParticles(size_t itemIndex);
    void ApplyBlend(const Material& m);
    void BindTexture(GLuint name);

    struct Sorted {
        float depth;
        size_t item;
    };
    struct ParticleRange {
        size_t item;
        size_t firstQuad, quadCount;
    };

    GLTextureCache& m_textures;
    GLMeshCache& m_meshes;
    RenderStats& m_stats;
    GLProgram m_mesh;
    GLProgram m_sprite;
    GLProgram m_sky;
    GLQuadBatch m_quads;
    GLuint m_emptyVao = 0;
    GLuint m_boundTexture = 0;
    const Light* m_sun = nullptr;
    std::vector<DrawItem> m_items;
    std::vector<Sorted> m_opaque, m_transparent;
    std::vector<QuadVertex> m_quadVerts;
    std::vector<ParticleRange> m_particleRanges;
    std::vector<std::pair<float, size_t>> m_particleOrder;
};

} // namespace eng
