#pragma once
// Draws a mesh with a material at its object's transform.
#include "engine/render/Primitives.hpp"
#include "engine/render/Renderer.hpp"

#include <optional>

namespace eng {

class StaticBatch;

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

    Bounds bounds() const override;

    // Static scenery that StaticBatching may fold into one draw with its siblings. A static object must
    // not move relative to the root it was combined under; hiding or disabling it is fine.
    bool isStatic = false;
    // Set while this renderer is drawn as part of a combined mesh (the backend skips it).
    StaticBatch* batch() const { return m_batch; }

private:
    friend class StaticBatch;
    MeshPtr m_mesh;
    std::optional<PrimitiveDesc> m_primitive;
    StaticBatch* m_batch = nullptr;
};

} // namespace eng
