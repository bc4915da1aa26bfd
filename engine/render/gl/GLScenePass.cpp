/*
 * Turns the visible renderers into GL draws, camera by camera. Collect runs once per frame and
 * fills m_items; each Draw then picks a mesh and a key per item, plans opaque and transparent
 * runs, uploads the instances and particle quads, and only then issues the draw calls. Plans refer
 * to items by their index in m_items, so that list must not change between Collect and the last
 * Draw of the frame. Opaque runs go front to back with depth writes, transparent ones afterwards
 * in queue order without them.
 */
#include "engine/render/gl/GLScenePass.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/VisibilitySystem.hpp"
#include "engine/render/gl/GLShaderSources.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Packs fog as mode, start, end and density. Modes are sent as 1 to 3, which leaves an all-zero
// vector to mean no fog; fogMode must stay within the three entries of kModes.
Vector4 FogUniform(bool on) {
    if (!on || !RenderSettings::fog) return Vector4(0.0f);
    static constexpr float kModes[] = {1.0f, 2.0f, 3.0f};
    return {kModes[static_cast<int>(RenderSettings::fogMode)], RenderSettings::fogStartDistance,
            RenderSettings::fogEndDistance, RenderSettings::fogDensity};
}

// Falls back to the default material, so callers can dereference the result for renderers that
// have none.
const Material& MaterialOf(const Renderer& r) {
    return r.sharedMaterial() ? *r.sharedMaterial() : *Materials::Default();
}

// Materials compare by what they look like, not by identity: pooled course parts each hold a private
// copy of the same material once retextured, and they still draw together.
DrawKey KeyOf(const Mesh& mesh, const Material& m, bool mirrored) {
    // The blend mode has the two lowest bits to itself, so its value must stay below 4; blend 1
    // with lit and fog gives 1 + 4 + 8 = 13. Whatever DrawRun sets once for a whole run has to be
    // part of the key, which is why mirrored is in it.
    const uint32_t look = static_cast<uint32_t>(m.blend) | (m.lit ? 4u : 0u) | (m.fog ? 8u : 0u) |
                          (m.doubleSided ? 16u : 0u) | (mirrored ? 32u : 0u);
    return {reinterpret_cast<uintptr_t>(&mesh), reinterpret_cast<uintptr_t>(DrawnTexture(m).get()), look};
}

// The renderer's own mesh, or the coarsest level that still draws its outline within a pixel here.
const MeshPtr* MeshFor(const DrawItem& item, const CameraView& v, bool levelsOfDetail) {
    // Two cases end at the renderer's own mesh: it has no levels at all, or Choose returns null
    // for this radius.
    const PrimitiveLod* lod = item.mesh->lod();
    if (lod && levelsOfDetail) {
        const float radius = v.ScreenRadius(item.placement->roundRadius, item.bounds);
        if (const MeshPtr* coarse = lod->Choose(radius)) return coarse;
    }
    return &item.mesh->mesh();
}

} // namespace

GLScenePass::GLScenePass(bool gles, GLTextureCache& textures, GLMeshCache& meshes, RenderStats& stats)
    : m_textures(textures), m_meshes(meshes), m_stats(stats),
      m_mesh("mesh", shaders::kMeshVertex, shaders::kMeshFragment, gles),
      m_sprite("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, gles),
      m_sky("sky", shaders::kSkyVertex, shaders::kSkyFragment, gles) {
    // The sky triangle has no vertex attributes, but a core profile still refuses to draw without
    // a bound vertex array.
    glGenVertexArrays(1, &m_emptyVao);
    // A sampler uniform is kept by its program, so setting unit 0 once is enough, and BindTexture
    // always binds to that unit.
    for (GLProgram* p : {&m_mesh, &m_sprite}) {
        p->Use();
        p->Set("u_texture", 0);
    }
}

// Rebuilds the item list for the frame and must run before the first Draw. Items hold raw pointers
// to renderers, materials and placements, so they are good only as long as those objects stay put.
void GLScenePass::Collect(VisibilitySystem& vis) {
    m_items.clear();
    // Only what some camera may draw is visited: most renderers of a race are out of view or sit on
    // pooled course objects that are switched off.
    vis.ForEachDrawable([this](Renderer& r) {
        if (!r.isActiveAndEnabled()) return;
        DrawItem item;
        item.renderer = &r;
        item.layer = r.gameObject().layer();
        if (auto* mr = dynamic_cast<MeshRenderer*>(&r)) {
            // The batch is refreshed first because its mesh, placement and bounds are read just
            // below.
            if (auto* batch = dynamic_cast<StaticBatch*>(mr)) batch->RefreshIfChanged();
            // Later steps dereference the mesh unchecked, so renderers without one or with no
            // indices stop here, as do those that report a batch.
            if (mr->batch() || !mr->mesh() || mr->mesh()->indices.empty()) return;
            item.mesh = mr;
            item.material = &MaterialOf(r);
            item.placement = &mr->placement();
            item.bounds = item.placement->bounds;
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(&r)) {
            if (ps->particleCount() == 0) return;
            item.particles = ps;
            item.material = &MaterialOf(r);
            item.bounds = ps->bounds();
        } else {
            return;
        }
        m_items.push_back(item);
    });
    // A camera that no longer draws gives up its groups.
    if (m_groups.size() > m_camerasDrawn) m_groups.resize(m_camerasDrawn);
    // Reset only after the trim, which needs last frame's count: 3 groups with 2 cameras drawn are
    // cut to 2.
    m_camerasDrawn = 0;
}

// Overwrites drawMesh and key in the shared items for this camera, since the level of detail
// depends on its view. It must run before the groups are synced and the runs planned, as both work
// from these values. Particle items are skipped and keep the values they were created with.
void GLScenePass::ChooseMeshes(const CameraView& v) {
    for (DrawItem& item : m_items) {
        if (!item.mesh) continue;
        item.drawMesh = MeshFor(item, v, m_levelsOfDetail);
        item.key = KeyOf(**item.drawMesh, *item.material, item.placement->mirrored);
    }
}

// Groups are handed out by drawing position, so the second camera of this frame gets the groups
// the second camera had in the last. They are held by pointer, so the returned reference survives
// growth of the vector.
GLInstanceGroups& GLScenePass::NextCameraGroups() {
    if (m_camerasDrawn == m_groups.size()) m_groups.push_back(std::make_unique<GLInstanceGroups>());
    return *m_groups[m_camerasDrawn++];
}

// Leaves p as the current program. The fog values are a starting point, replaced for each draw
// according to its material.
void GLScenePass::SetFrameUniforms(GLProgram& p, const CameraView& v) {
    p.Use();
    p.Set("u_view", v.view);
    p.Set("u_proj", v.projection);
    p.Set("u_fog", FogUniform(true));
    p.Set("u_fogColor", Vector3(RenderSettings::fogColor));
    p.Set("u_ambient", Vector3(RenderSettings::ambientLight));
    // Without a sun the colour is black, so the downward direction is merely a valid unit vector.
    Vector3 sunDir = m_sun ? math::Normalized(m_sun->direction()) : Vector3(0, -1, 0);
    Vector3 sunColor = m_sun ? Vector3(m_sun->color) * m_sun->intensity : Vector3(0.0f);
    p.Set("u_sunDirection", sunDir);
    p.Set("u_sunColor", sunColor);
}

// Skips the bind when the texture is already current. The remembered name holds only within one
// camera, so Draw resets it, as other code may bind textures in between.
void GLScenePass::BindTexture(GLuint name) {
    if (name == m_boundTexture) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    m_boundTexture = name;
}

void GLScenePass::ApplyBlend(const Material& m) {
    if (m.blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GLScenePass::DrawSky(const CameraView& v) {
    // The sky neither tests nor writes depth, so the cleared depth stays intact for the meshes
    // drawn over it. The depth mask is restored below, while the test stays off until Draw enables
    // it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    m_sky.Use();
    m_sky.Set("u_inverseViewProj", glm::inverse(v.projection * v.view));
    m_sky.Set("u_top", Vector3(RenderSettings::skyTopColor));
    m_sky.Set("u_horizon", Vector3(RenderSettings::skyHorizonColor));
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++m_stats.drawCalls;
    glDepthMask(GL_TRUE);
}

// The instance lands at the old m_instances.size(), so a run has to note that size as its first
// slot before calling this.
void GLScenePass::AddInstance(const DrawItem& item) {
    m_instances.push_back(InstanceOf(item));
}

// Draws count instances, starting at slot first of buffer, with state taken from a single item;
// that works because a run's members share one key. The caller must have m_mesh in use and, for
// transparent runs, the blend function set.
void GLScenePass::DrawRun(const DrawItem& item, GLuint buffer, size_t first, size_t count) {
    const Material& m = *item.material;
    const GLMeshCache::Buffers& buf = m_meshes.Get(*item.drawMesh);
    m_mesh.Set("u_lit", m.lit ? 1 : 0);
    m_mesh.Set("u_fog", FogUniform(m.fog));
    // Additive light fades to nothing in fog, not to the fog colour.
    m_mesh.Set("u_fogColor",
               m.blend == BlendMode::Additive ? Vector3(0.0f) : Vector3(RenderSettings::fogColor));
    BindTexture(m_textures.Get(DrawnTexture(m)));
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // Meshes wind by the right-hand rule in a left-handed space, which GL sees as clockwise; a mirroring
    // transform turns that round.
    glFrontFace(item.placement->mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(buf.vao);
    // Attribute pointers are stored in the bound vertex array, so this has to follow the bind of
    // buf.vao.
    GLInstanceStream::Point(buffer, first);
    glDrawElementsInstanced(GL_TRIANGLES, buf.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++m_stats.drawCalls;
    m_stats.meshesDrawn += static_cast<int>(count);
    // A mesh of 36 indices drawn 5 times counts as 36 / 3 * 5 = 60 triangles.
    m_stats.triangles += buf.indexCount / 3 * static_cast<int>(count);
}

void GLScenePass::SortTransparent(const CameraView& v) {
    m_transparent.clear();
    for (size_t i = 0; i < m_items.size(); ++i) {
        const DrawItem& item = m_items[i];
        // Only meshes can be opaque here: particle systems take the transparent path whatever
        // their material says, and they are also exempt from the one-pixel cut below.
        if (item.mesh && !item.material->transparent()) continue;
        if (!v.Sees(item.bounds, item.layer)) continue;
        if (item.mesh && m_levelsOfDetail && v.BelowAPixel(item.bounds)) continue;
        const Material& m = *item.material;
        // Depth is the distance along the view direction to the centre of the bounds, not the
        // straight-line distance.
        m_transparent.push_back(
            {glm::dot(v.forward, item.bounds.center - v.position), i, m.queue, m.depthSorted});
    }
    // Queue by queue; in each, the unsorted surfaces first, look by look so that PackTransparent folds
    // each look into one run, then the sorted ones back to front.
    std::sort(m_transparent.begin(), m_transparent.end(), [&](const Sorted& a, const Sorted& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // The flags differ here, so a goes first exactly when b is the sorted one.
        if (a.depthSorted != b.depthSorted) return b.depthSorted;
        const int orderA = m_items[a.item].renderer->sortingOrder,
                  orderB = m_items[b.item].renderer->sortingOrder;
        if (!a.depthSorted) { // both unsorted: by order, then by look
            if (orderA != orderB) return orderA < orderB;
            const DrawKey &keyA = m_items[a.item].key, &keyB = m_items[b.item].key;
            if (keyA != keyB) return keyA < keyB;
        }
        // Sorted surfaces use the sorting order only to break equal depths. Unsorted ones of the
        // same order and look also end up back to front.
        if (a.depth != b.depth) return a.depth > b.depth;
        return orderA < orderB;
    });
}

// Each run of consecutive visible slots of a group is one draw; the runs go front to back by their
// nearest member, which saves shading hidden pixels about as well as sorting objects did.
void GLScenePass::PlanOpaque(const CameraView& v, const GLInstanceGroups& groups) {
    m_opaqueRuns.clear();
    for (const auto& [key, g] : groups.groups()) {
        // Runs never span groups, as each group has its own buffer and key.
        bool open = false;
        // Members below a pixel on screen are left out where that costs no draw: at the ends of a run,
        // and wherever drawing alone; between two members in view they ride along rather than split it.
        size_t tiny = 0;
        // Take slots A in view, B tiny, C in view, D tiny, E out of view. A opens a run with count
        // 1, B only raises tiny, and C adds tiny + 1 for a count of 3, which takes B along. D is
        // counted as tiny but dropped when E closes the run, so slots 0 to 2 are drawn.
        for (size_t s = 0; s < g.items.size(); ++s) {
            const DrawItem& item = m_items[g.items[s]];
            if (!v.Sees(item.bounds, item.layer)) {
                open = false;
                tiny = 0;
                continue;
            }
            if (m_levelsOfDetail && v.BelowAPixel(item.bounds)) {
                if (open) ++tiny;
                continue;
            }
            const float depth = glm::dot(v.forward, item.bounds.center - v.position);
            if (!m_instancing) {
                // Drawn alone from values packed afresh, not from the group's kept buffer.
                m_opaqueRuns.push_back({depth, g.items[s], m_instances.size(), 1, m_stream.buffer()});
                AddInstance(item);
                continue;
            }
            // The run starts with count 0 because the code below adds this member, just as it does
            // for later ones. The slot s serves directly as the instance index in the group's
            // buffer.
            if (!open) m_opaqueRuns.push_back({depth, g.items[s], s, 0, g.buffer});
            open = true;
            Run& run = m_opaqueRuns.back();
            // Keeps the nearest member's depth, the value the runs are sorted by.
            run.depth = std::min(run.depth, depth);
            run.count += tiny + 1;
            tiny = 0;
        }
    }
    std::sort(m_opaqueRuns.begin(), m_opaqueRuns.end(),
              [](const Run& a, const Run& b) { return a.depth < b.depth; });
}

// Only neighbours in back-to-front order share a draw: instances draw in order, so blending comes out
// as if each were drawn alone.
void GLScenePass::PackTransparent() {
    m_transparentRuns.clear();
    for (const Sorted& s : m_transparent) {
        const DrawItem& item = m_items[s.item];
        if (item.particles) {
            // A count of 0 marks a particle entry. The count test below therefore keeps a mesh
            // from joining it, and the meshes on either side stay in separate draws.
            m_transparentRuns.push_back({s.depth, s.item, 0, 0, 0});
            continue;
        }
        // Only the latest run can be joined: looks A, A, B, A give three runs of 2, 1 and 1, as
        // merging the last A would draw it before B. With instancing off every mesh gets its own
        // run.
        const bool joins = m_instancing && !m_transparentRuns.empty() && m_transparentRuns.back().count > 0 &&
                           m_items[m_transparentRuns.back().item].key == item.key;
        if (!joins) m_transparentRuns.push_back({s.depth, s.item, m_instances.size(), 0, m_stream.buffer()});
        AddInstance(item);
        ++m_transparentRuns.back().count;
    }
}

// Builds camera-facing quads for all visible particle systems into one list and notes each
// system's range in it. It reads m_transparent, so SortTransparent must have run for this camera.
void GLScenePass::BuildParticles(const CameraView& v, const Camera& cam) {
    m_quadVerts.clear();
    m_particleRanges.clear();
    const Vector3 right = cam.transform().right(), up = cam.transform().up();
    for (const Sorted& s : m_transparent) {
        const DrawItem& item = m_items[s.item];
        if (!item.particles) continue;
        const ParticleSystem& ps = *item.particles;
        const Vector4 tint = ps.startColor * MaterialOf(ps).color;
        m_particleOrder.clear();
        for (size_t i = 0; i < ps.particles().size(); ++i)
            m_particleOrder.emplace_back(glm::dot(v.forward, ps.particles()[i].position - v.position), i);
        // Blending depends on order, so particles are sorted far to near within their system;
        // separate systems are ordered only as whole items.
        std::sort(m_particleOrder.begin(), m_particleOrder.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        // The list holds four vertices per quad, so 40 vertices already present make this range
        // start at quad 10.
        ParticleRange range{s.item, m_quadVerts.size() / 4, 0};
        for (const auto& [depth, index] : m_particleOrder) {
            const Particle& p = ps.particles()[index];
            const float half = ps.SizeAt(p) * 0.5f;
            const float a = p.rotation * math::kDeg2Rad;
            // Turns the camera's right and up axes by the particle's angle, each scaled to half
            // the size. At 90 degrees r becomes up * half and u becomes -right * half, so the quad
            // spins within the view plane.
            const Vector3 r = (right * std::cos(a) + up * std::sin(a)) * half;
            const Vector3 u = (up * std::cos(a) - right * std::sin(a)) * half;
            const Vector4 c = tint * ps.ColorAt(p.age / p.lifetime);
            m_quadVerts.push_back({p.position - r - u, {0, 0}, c});
            m_quadVerts.push_back({p.position + r - u, {1, 0}, c});
            m_quadVerts.push_back({p.position + r + u, {1, 1}, c});
            m_quadVerts.push_back({p.position - r + u, {0, 1}, c});
            ++range.quadCount;
        }
        m_stats.particles += static_cast<int>(range.quadCount);
        m_particleRanges.push_back(range);
    }
    // One upload for all systems, since each Upload overwrites the buffer from its start.
    if (!m_quadVerts.empty()) m_quads.Upload(m_quadVerts);
}

// Finds the quads built for this item and draws them; a system with none leaves all state alone.
// Otherwise m_sprite is left in use, which Draw has to undo before the next mesh.
void GLScenePass::DrawParticles(size_t itemIndex) {
    auto it = std::find_if(m_particleRanges.begin(), m_particleRanges.end(),
                           [&](const ParticleRange& r) { return r.item == itemIndex; });
    if (it == m_particleRanges.end() || it->quadCount == 0) return;
    const Material& m = MaterialOf(*m_items[itemIndex].renderer);
    m_sprite.Use();
    m_sprite.Set("u_fog", FogUniform(m.fog));
    m_sprite.Set("u_fogColor",
                 m.blend == BlendMode::Additive ? Vector3(0.0f) : Vector3(RenderSettings::fogColor));
    ApplyBlend(m);
    BindTexture(m_textures.Get(m.mainTexture));
    glDisable(GL_CULL_FACE);
    m_quads.Draw(it->firstQuad, it->quadCount);
    ++m_stats.drawCalls;
    m_stats.triangles += static_cast<int>(it->quadCount * 2);
}

// Draws one camera from the items gathered by Collect. All planning and uploading comes before the
// first mesh or particle draw, and the order of the planning steps matters because each reads what
// the previous ones stored.
void GLScenePass::Draw(const Camera& camera, const Light* sun) {
    m_sun = sun;
    m_boundTexture = 0;
    const CameraView v = CameraView::From(camera);
    const PixelRect pr = camera.pixelRect();
    glViewport(pr.x, pr.y, pr.width, pr.height);
    glScissor(pr.x, pr.y, pr.width, pr.height);
    // The viewport does not limit glClear, but the scissor does; without it, clearing this
    // camera's rectangle would wipe the whole frame.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor:
        glClearColor(camera.backgroundColor.x, camera.backgroundColor.y, camera.backgroundColor.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Skybox:
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawSky(v);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    ChooseMeshes(v);
    GLInstanceGroups& groups = NextCameraGroups();
    m_stats.instancesUploaded += static_cast<int>(groups.Sync(m_items));
    // PlanOpaque, with instancing off, and PackTransparent both append to this list. It is
    // therefore cleared once before them and uploaded once after both, which keeps the slots they
    // noted valid.
    m_instances.clear();
    PlanOpaque(v, groups);
    SortTransparent(v);
    PackTransparent();
    m_stream.Upload(m_instances);
    BuildParticles(v, camera);

    // The mesh program is set up last so that it is the current one when the opaque runs start.
    SetFrameUniforms(m_sprite, v);
    SetFrameUniforms(m_mesh, v);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const Run& r : m_opaqueRuns)
        DrawRun(m_items[r.item], r.buffer, r.first, r.count);

    glEnable(GL_BLEND);
    // Transparent surfaces are still hidden by opaque ones but write no depth, so they cannot cut
    // out others drawn after them.
    glDepthMask(GL_FALSE);
    // Tracks which program is current, so m_mesh is bound again only after particles have replaced
    // it.
    bool meshProgram = true;
    for (const Run& r : m_transparentRuns) {
        const DrawItem& item = m_items[r.item];
        if (item.particles) {
            DrawParticles(r.item);
            meshProgram = false;
            continue;
        }
        if (!meshProgram) {
            m_mesh.Use();
            meshProgram = true;
        }
        ApplyBlend(*item.material);
        DrawRun(item, r.buffer, r.first, r.count);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Unbinds the mesh's vertex array so a later index buffer bind cannot alter it, and lifts the
    // scissor so later work is not clipped to this viewport.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    ++m_stats.cameras;
}

} // namespace eng
