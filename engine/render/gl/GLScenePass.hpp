#pragma once
// Draws what one camera sees into its viewport: clear or sky, opaque meshes front to back, then
// transparent meshes and particle billboards back to front.
//
// A round primitive small on screen draws one of its coarser levels, chosen per camera from how large
// it appears (PrimitiveLod); instance groups are keyed by the mesh drawn, so the objects that look
// alike at one level still draw together, and each camera keeps groups of its own.
//
// Objects that share a mesh and a look (texture, blending, lighting, fog, sides) are drawn together in
// one instanced call whatever their colour and texture offset: opaque ones as runs of their group's
// visible members, the runs ordered by their nearest member; transparent ones only where they follow
// each other in back-to-front order, so blending stays right.
#include "engine/render/CameraView.hpp"
#include "engine/render/RenderStats.hpp"
#include "engine/render/gl/DrawItem.hpp"
#include "engine/render/gl/GLInstanceGroups.hpp"
#include "engine/render/gl/GLInstanceStream.hpp"
#include "engine/render/gl/GLMeshCache.hpp"
#include "engine/render/gl/GLProgram.hpp"
#include "engine/render/gl/GLQuadBatch.hpp"
#include "engine/render/gl/GLTextureCache.hpp"

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Camera;
class Light;
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class VisibilitySystem;

class GLScenePass {
public:
    GLScenePass(bool gles, GLTextureCache& textures, GLMeshCache& meshes, RenderStats& stats);

    // Gathers the frame's drawables (refreshing static batches) once for all cameras.
    void Collect(VisibilitySystem& vis);
    // Cameras draw in the same order each frame; each brings its own opaque groups up to date first.
    void Draw(const Camera& camera, const Light* sun);
    // Off: every object draws alone from values packed afresh each frame (to compare the cost, and to
    // rule instancing and the kept instance buffers out when chasing a fault).
    void SetInstancing(bool on) { m_instancing = on; }
    // Off: every object draws its full mesh at any distance.
    void SetLevelsOfDetail(bool on) { m_levelsOfDetail = on; }

private:
    void SetFrameUniforms(GLProgram& p, const CameraView& v);
    void DrawSky(const CameraView& v);
    void ChooseMeshes(const CameraView& v);
    GLInstanceGroups& NextCameraGroups();
    void PlanOpaque(const CameraView& v, const GLInstanceGroups& groups);
    void SortTransparent(const CameraView& v);
    void PackTransparent();
    void AddInstance(const DrawItem& item);
    void DrawRun(const DrawItem& item, GLuint buffer, size_t first, size_t count);
    void BuildParticles(const CameraView& v, const Camera& cam);
    void DrawParticles(size_t itemIndex);
    void ApplyBlend(const Material& m);
    void BindTexture(GLuint name);

    struct Sorted {
        float depth;
        size_t item;
        int queue = 0;
        bool depthSorted = true;
    };
    // A run of instances of one key in consecutive slots of a buffer, drawn with one call (item gives
    // the key's look).
    struct Run {
        float depth;
        size_t item;
        size_t first, count;
        GLuint buffer;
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
    GLInstanceStream m_stream;
    GLuint m_emptyVao = 0;
    GLuint m_boundTexture = 0;
    const Light* m_sun = nullptr;
    bool m_instancing = true;
    bool m_levelsOfDetail = true;
    std::vector<DrawItem> m_items;
    std::vector<Sorted> m_transparent;
    std::vector<std::unique_ptr<GLInstanceGroups>> m_groups; // per camera, in drawing order
    size_t m_camerasDrawn = 0;                               // since the last Collect
    std::vector<Run> m_opaqueRuns, m_transparentRuns; // a transparent run of count 0 is a particle system
    std::vector<InstanceData> m_instances;
    std::vector<QuadVertex> m_quadVerts;
    std::vector<ParticleRange> m_particleRanges;
    std::vector<std::pair<float, size_t>> m_particleOrder;
};

} // namespace eng
