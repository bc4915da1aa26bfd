#pragma once
// Base of everything drawn in the 3D world: mesh renderers and particle systems.
//
// Every renderer registers with its scene's VisibilitySystem, which decides once a frame whether some
// camera sees it (`isVisible`) and tells the object's behaviours when that changes.
#include "engine/core/Component.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Material.hpp"

namespace eng {

class Renderer : public Component {
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, not being destroyed.
    bool isActiveAndEnabled() const;
    // Seen by at least one enabled camera in the last visibility phase.
    bool isVisible() const { return m_visible; }

    // World-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;

    const MaterialPtr& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own material: the first call copies the shared one, so changes here touch no
    // other renderer.
    Material& material();

    // Among transparent draws at the same distance, higher draws later.
    int sortingOrder = 0;

    void OnAttach() override;
    void OnDetach() override;
    void OnActivityRefresh() override;

private:
    friend class VisibilitySystem;
    size_t m_slot = 0; // index in the visibility system's list
    MaterialPtr m_material;
    bool m_ownsMaterial = false;
    bool m_enabled = true;
    bool m_visible = false;
};

} // namespace eng
