#include "engine/render/VisibilitySystem.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>

namespace eng {
namespace {

template <typename T> void Remove(std::vector<T*>& list, T* item, bool inPass, bool& holes) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (inPass) {
        *it = nullptr;
        holes = true;
    } else {
        list.erase(it);
    }
}

void Notify(GameObject& object, bool visible) {
    // By index: a callback may add components to the object.
    for (size_t i = 0; i < object.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (!b || b->destroyPending() || !b->isActiveAndEnabled()) continue;
        if (visible)
            b->OnBecameVisible();
        else
            b->OnBecameInvisible();
    }
}

} // namespace

void VisibilitySystem::AddRenderer(Renderer& r) {
    m_renderers.push_back(&r);
}
void VisibilitySystem::RemoveRenderer(Renderer& r) {
    Remove(m_renderers, &r, m_inPass, m_holes);
}
void VisibilitySystem::AddCamera(Camera& c) {
    m_cameras.push_back(&c);
}
void VisibilitySystem::RemoveCamera(Camera& c) {
    Remove(m_cameras, &c, m_inPass, m_holes);
}
void VisibilitySystem::AddLight(Light& l) {
    m_lights.push_back(&l);
}
void VisibilitySystem::RemoveLight(Light& l) {
    Remove(m_lights, &l, m_inPass, m_holes);
}

void VisibilitySystem::CamerasInDrawOrder(std::vector<Camera*>& out) const {
    out.clear();
    for (Camera* c : m_cameras)
        if (c && c->isActiveAndEnabled() && c->pixelRect().width > 0 && c->pixelRect().height > 0)
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Light* VisibilitySystem::Sun() const {
    Light* best = nullptr;
    for (Light* l : m_lights)
        if (l && l->isActiveAndEnabled() && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

void VisibilitySystem::OnVisibilityPhase(Scene&) {
    Refresh();
}

void VisibilitySystem::Refresh() {
    m_inPass = true;
    m_views.clear();
    for (Camera* c : m_cameras)
        if (c && c->isActiveAndEnabled()) m_views.push_back(CameraView::From(*c));
    for (size_t i = 0; i < m_renderers.size(); ++i) {
        Renderer* r = m_renderers[i];
        if (!r) continue;
        bool seen = false;
        // With no camera (a headless run) nothing is seen, and the hierarchy walk is skipped.
        if (!m_views.empty() && r->isActiveAndEnabled()) {
            const Bounds b = r->bounds();
            const int layer = r->gameObject().layer();
            seen = std::any_of(m_views.begin(), m_views.end(),
                               [&](const CameraView& v) { return v.Sees(b, layer); });
        }
        if (seen == r->m_visible) continue;
        r->m_visible = seen;
        Notify(r->gameObject(), seen);
    }
    m_inPass = false;
    Compact();
}

void VisibilitySystem::Compact() {
    if (!m_holes) return;
    std::erase(m_renderers, nullptr);
    std::erase(m_cameras, nullptr);
    std::erase(m_lights, nullptr);
    m_holes = false;
}

} // namespace eng
