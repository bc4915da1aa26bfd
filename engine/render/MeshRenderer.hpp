#pragma once
// Draws a mesh with a material at its object's transform.
#include "engine/render/PrimitiveLod.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/Renderer.hpp"

#include <optional>

namespace eng {

class StaticBatch;

// Where a mesh renderer sits in the world, derived from its transform chain and mesh.
struct WorldPlacement {
    Matrix4 model{1.0f};
    glm::mat3 normalMatrix{1.0f}; // transpose of the inverse: keeps normals square to scaled faces
    Bounds bounds = Bounds::Empty();
    bool mirrored = false;    // a negative scale turns the winding round
    float roundRadius = 0.0f; // world radius of a round primitive's round part (0: no coarser levels)
    // Unique to each computation in the program: a copy of the values is current while it matches.
    uint64_t serial = 0;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);
    // A renderer for a primitive, with the shared mesh of that description.
    MeshRenderer(const PrimitiveDesc& primitive, MaterialPtr material);

    const MeshPtr& mesh() const { return m_mesh; }
    void SetMesh(MeshPtr mesh);
    // The description when the mesh is a primitive.
    const std::optional<PrimitiveDesc>& primitive() const { return m_primitive; }
    void SetPrimitive(const PrimitiveDesc& desc);
    // A round primitive's coarser meshes for when it is small on screen (null: the mesh is all there is).
    const PrimitiveLod* lod() const { return m_lod.get(); }

    Bounds bounds() const override;
    // Recomputed only when a transform up the chain or the mesh has changed since the last call (the
    // visibility phase and the backend both ask every frame; most of a course stands still).
    const WorldPlacement& placement() const;

    // Static scenery that StaticBatching may fold into one draw with its siblings. A static object must
    // not move relative to the root it was combined under; hiding or disabling it is fine.
    bool isStatic = false;
    // Set while this renderer is drawn as part of a combined mesh (the backend skips it).
    StaticBatch* batch() const { return m_batch; }

private:
    friend class StaticBatch;
    MeshPtr m_mesh;
    std::optional<PrimitiveDesc> m_primitive;
    std::shared_ptr<const PrimitiveLod> m_lod;
    StaticBatch* m_batch = nullptr;
    mutable WorldPlacement m_placement;
    mutable uint64_t m_placementStamp = 0; // latestChangeStamp() when m_placement was computed
    mutable uint64_t m_placementMesh = 0;  // mesh id and version it was computed for; 0: never
    mutable uint64_t m_placementVersion = 0;
};

} // namespace eng
