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

void MeshRenderer::SetMesh(MeshPtr mesh) {
    m_mesh = std::move(mesh);
    m_primitive.reset();
}

void MeshRenderer::SetPrimitive(const PrimitiveDesc& desc) {
    m_mesh = Primitives::Get(desc);
    m_primitive = desc;
}

Bounds MeshRenderer::bounds() const {
    if (!m_mesh) return Bounds::Empty();
    return m_mesh->bounds().Transformed(transform().localToWorldMatrix());
}

} // namespace eng
