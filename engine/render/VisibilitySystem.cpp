/*
 * Decides which renderers the enabled cameras see and notifies the objects whose answer has
 * flipped. Each renderer knows its slot in the list, and two bit sets indexed by that slot narrow
 * a pass to the renderers that could change. Removal may leave null slots, which Compact closes
 * later, so walks over the lists have to expect null. Stamps taken at the end of a pass let
 * SeenIsCurrent tell whether its result may still be used for drawing.
 */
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
    // During a pass the entry is only nulled, so the others keep their positions until Compact
    // runs.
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
        // Asked right before each call, since an earlier callback may have disabled or destroyed
        // this behaviour.
        if (!b || b->destroyPending() || !b->isActiveAndEnabled()) continue;
        if (visible)
            b->OnBecameVisible();
        else
            b->OnBecameInvisible();
    }
}

} // namespace

void VisibilitySystem::AddRenderer(Renderer& r) {
    r.m_slot = m_renderers.size();
    m_renderers.push_back(&r);
    // Both bit sets must cover the new slot before RendererSwitched writes to it.
    m_activeBits.Resize(m_renderers.size());
    m_seenBits.Resize(m_renderers.size());
    RendererSwitched(r);
}

// The slot is emptied, never erased at once: a scene going away removes its renderers one by one, and
// the list closes up once, at the next pass or look at it.
void VisibilitySystem::RemoveRenderer(Renderer& r) {
    // The slot must still hold this very renderer, so a second removal does nothing and cannot
    // clear a slot that has since passed to another.
    if (r.m_slot >= m_renderers.size() || m_renderers[r.m_slot] != &r) return;
    ++m_switches;
    m_activeBits.Set(r.m_slot, false);
    m_seenBits.Set(r.m_slot, false);
    m_renderers[r.m_slot] = nullptr;
    m_holes = m_rendererHoles = true;
}

void VisibilitySystem::RendererSwitched(const Renderer& r) {
    ++m_switches;
    if (r.m_slot < m_renderers.size() && m_renderers[r.m_slot] == &r)
        m_activeBits.Set(r.m_slot, r.isActiveAndEnabled());
}

bool VisibilitySystem::SeenIsCurrent() const {
    // m_switches starts at 1 and m_passSwitches at 0, so this is false until a first pass has run.
    if (m_passSwitches != m_switches || m_passTransforms != Transform::latestChangeStamp() ||
        m_passActivity != GameObject::activityStamp())
        return false;
    size_t k = 0;
    for (const Camera* c : m_cameras) {
        if (!c || !c->isActiveAndEnabled()) continue;
        // Enabled cameras must match those of the pass in number and order: after a pass with A
        // and B, switching B off ends the loop at k = 1 against a size of 2, and the result is
        // false.
        if (k == m_passCameras.size() || m_passCameras[k] != c) return false;
        ++k;
    }
    return k == m_passCameras.size();
}

size_t VisibilitySystem::visitedRendererCount() const {
    size_t count = 0;
    const size_t n = m_renderers.size();
    for (size_t i = SlotBits::NextInEither(m_activeBits, m_seenBits, 0, n); i != SlotBits::npos;
         i = SlotBits::NextInEither(m_activeBits, m_seenBits, i + 1, n))
        ++count;
    return count;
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
    // Stable, so cameras of equal depth keep the order in which they were added.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Light* VisibilitySystem::Sun() const {
    Light* best = nullptr;
    // The comparison is strict, so of two equally bright lights the one added first wins.
    for (Light* l : m_lights)
        if (l && l->isActiveAndEnabled() && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

void VisibilitySystem::OnVisibilityPhase(Scene&) {
    Refresh();
}

void VisibilitySystem::Refresh() {
    // Set before any callback can run: renderers() and ForEachDrawable then skip Compact, which
    // would shift slots under the loop index below.
    m_inPass = true;
    m_views.clear();
    m_passCameras.clear();
    for (Camera* c : m_cameras) {
        if (!c || !c->isActiveAndEnabled()) continue;
        m_views.push_back(CameraView::From(*c));
        m_passCameras.push_back(c);
    }
    Compact();
    // With no camera (a headless run) nothing is seen: only the renderers seen last time are visited.
    const SlotBits& candidates = m_views.empty() ? m_seenBits : m_activeBits;
    // The size is read anew at each step, because a callback may add renderers and so lengthen the
    // list.
    for (size_t i = SlotBits::NextInEither(candidates, m_seenBits, 0, m_renderers.size());
         i != SlotBits::npos; i = SlotBits::NextInEither(candidates, m_seenBits, i + 1, m_renderers.size())) {
        Renderer* r = m_renderers[i];
        if (!r) continue;
        bool seen = false;
        if (!m_views.empty()) {
            // The active bit only says "possibly", so the renderer itself is asked, and a stale
            // bit is cleared for later passes.
            if (r->isActiveAndEnabled()) {
                const Bounds b = r->bounds();
                const int layer = r->gameObject().layer();
                seen = std::any_of(m_views.begin(), m_views.end(),
                                   [&](const CameraView& v) { return v.Sees(b, layer); });
            } else {
                m_activeBits.Set(i, false); // switched off, or being destroyed
            }
        }
        if (seen == r->m_visible) continue;
        r->m_visible = seen;
        // Flag and bit are both written before Notify, since a callback may remove the renderer; r
        // is not used after that call.
        m_seenBits.Set(i, seen);
        Notify(r->gameObject(), seen);
    }
    m_inPass = false;
    // Closes the slots that callbacks emptied during the loop.
    Compact();
    // Callbacks above may have moved or switched things: the stamps are taken after them.
    m_passTransforms = Transform::latestChangeStamp();
    m_passActivity = GameObject::activityStamp();
    m_passSwitches = m_switches;
}

void VisibilitySystem::Compact() {
    if (!m_holes) return;
    if (m_rendererHoles) {
        // In place and in order: each renderer and its bits move down to the next free slot.
        size_t to = 0;
        // For example, A, null, B becomes A, B, and B's slot goes from 2 to 1. Since to never
        // passes from, no renderer is overwritten before it has been moved.
        for (size_t from = 0; from < m_renderers.size(); ++from) {
            Renderer* r = m_renderers[from];
            if (!r) continue;
            // Read before the clearing below: when to equals from, the later writes restore the
            // same bits.
            const bool active = m_activeBits.Test(from), seen = m_seenBits.Test(from);
            m_activeBits.Set(from, false);
            m_seenBits.Set(from, false);
            m_renderers[to] = r;
            r->m_slot = to;
            m_activeBits.Set(to, active);
            m_seenBits.Set(to, seen);
            ++to;
        }
        m_renderers.resize(to);
        m_rendererHoles = false;
    }
    std::erase(m_cameras, nullptr);
    std::erase(m_lights, nullptr);
    m_holes = false;
}

} // namespace eng
