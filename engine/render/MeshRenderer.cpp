/*
 * Holds a mesh and material and caches where they sit in the world. Setting a mesh or primitive
 * replaces the geometry, and placement() notices through the mesh id, mesh version and transform
 * stamps.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Transform.hpp"

namespace eng {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : m_mesh(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(const PrimitiveDesc& primitive, MaterialPtr material) {
    SetPrimitive(primitive);
    SetSharedMaterial(std::move(material));
}

// Drops the primitive's description and coarser levels too; otherwise bounds would still come from
// the old levels.
void MeshRenderer::SetMesh(MeshPtr mesh) {
    m_mesh = std::move(mesh);
    m_primitive.reset();
    m_lod.reset();
}

void MeshRenderer::SetPrimitive(const PrimitiveDesc& desc) {
    m_mesh = Primitives::Get(desc);
    m_lod = Primitives::Levels(desc);
    m_primitive = desc;
}

Bounds MeshRenderer::bounds() const {
    if (!m_mesh) return Bounds::Empty();
    return placement().bounds;
}

const WorldPlacement& MeshRenderer::placement() const {
    const uint64_t meshId = m_mesh ? m_mesh->id() : 0, version = m_mesh ? m_mesh->version() : 0;
    // Current while the mesh id and version match and nothing up the transform chain is stamped
    // later than the last computation.
    const bool fresh = m_placementMesh != 0 && m_placementMesh == meshId && m_placementVersion == version &&
                       transform().chainStamp() <= m_placementStamp;
    if (fresh) return m_placement;
    m_placementStamp = Transform::latestChangeStamp();
    m_placementMesh = meshId != 0 ? meshId : ~uint64_t{0};
    m_placementVersion = version;
    WorldPlacement& p = m_placement;
    p.model = transform().localToWorldMatrix();
    const glm::mat3 linear(p.model);
    p.normalMatrix = glm::transpose(glm::inverse(linear));
    p.mirrored = glm::determinant(linear) < 0.0f;
    // A coarser level may reach where the full mesh does not; the bounds hold whichever is drawn.
    const Bounds* local = m_lod ? &m_lod->bounds() : m_mesh ? &m_mesh->bounds() : nullptr;
    p.bounds = local ? local->Transformed(p.model) : Bounds::Empty();
    p.roundRadius = m_lod ? m_lod->WorldRadius(p.model) : 0.0f;
    // Shared by all renderers and raised before use, so the first serial is 1 and 0 marks a
    // placement not yet computed.
    static uint64_t s_lastSerial = 0;
    p.serial = ++s_lastSerial;
    return p;
}

} // namespace eng
