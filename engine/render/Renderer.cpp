/*
 * Ties a renderer to its scene's VisibilitySystem from attach to detach, reports activity changes
 * to it, and tracks whether the material is shared or the renderer's own.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/VisibilitySystem.hpp"

namespace eng {

bool Renderer::isActiveAndEnabled() const {
    return m_enabled && !destroyPending() && gameObject().activeInHierarchy();
}

void Renderer::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    OnActivityRefresh();
}

void Renderer::OnActivityRefresh() {
    // Before attachment there is no system to tell; m_enabled alone carries the change.
    if (!attached()) return;
    if (auto* vis = scene().FindSystem<VisibilitySystem>()) vis->RendererSwitched(*this);
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    m_material = std::move(material);
    // Clearing the flag makes the next material() call clone again instead of editing the shared
    // one.
    m_ownsMaterial = false;
}

Material& Renderer::material() {
    if (!m_ownsMaterial) {
        m_material = m_material ? m_material->Clone() : std::make_shared<Material>();
        m_material->name += " (Instance)";
        m_ownsMaterial = true;
    }
    return *m_material;
}

void Renderer::OnAttach() {
    scene().GetSystem<VisibilitySystem>().AddRenderer(*this);
}

void Renderer::OnDetach() {
    if (auto* vis = scene().FindSystem<VisibilitySystem>()) vis->RemoveRenderer(*this);
}

} // namespace eng
