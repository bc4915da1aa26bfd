/*
 * Lists a light with its scene's VisibilitySystem from attach to detach. It counts as active only
 * while enabled, not awaiting destruction and on an active object.
 */
#include "engine/render/Light.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/VisibilitySystem.hpp"

namespace eng {

bool Light::isActiveAndEnabled() const {
    return m_enabled && !destroyPending() && gameObject().activeInHierarchy();
}

Vector3 Light::direction() const {
    return transform().forward();
}

void Light::OnAttach() {
    scene().GetSystem<VisibilitySystem>().AddLight(*this);
}

void Light::OnDetach() {
    if (auto* vis = scene().FindSystem<VisibilitySystem>()) vis->RemoveLight(*this);
}

} // namespace eng
