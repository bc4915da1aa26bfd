#include "engine/gui/GUILayer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/gui/GUIElement.hpp"

#include <algorithm>

namespace eng {

uint64_t GUILayer::Add(GUIElement& e) {
    m_elements.push_back(&e);
    return m_nextSerial++;
}

void GUILayer::Remove(GUIElement& e) {
    std::erase(m_elements, &e);
}

void GUILayer::CollectVisible(Scene& scene, std::vector<GUIElement*>& out) {
    out.clear();
    GUILayer* layer = scene.FindSystem<GUILayer>();
    if (!layer) return;
    // Depth is computed once per element (it walks the parents); the scratch list is kept between
    // frames, and std::sort does not allocate, unlike std::stable_sort. Serials break ties, so equal
    // depths keep creation order.
    auto& keyed = layer->m_sortScratch;
    keyed.clear();
    for (GUIElement* e : layer->m_elements)
        if (e->visible()) keyed.push_back({e->depth(), e->serial(), e});
    std::sort(keyed.begin(), keyed.end(), [](const SortKey& a, const SortKey& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.serial < b.serial;
    });
    for (const SortKey& k : keyed)
        out.push_back(k.element);
}

std::vector<GUIElement*> GUILayer::CollectVisible(Scene& scene) {
    std::vector<GUIElement*> out;
    CollectVisible(scene, out);
    return out;
}

GUIElement* GUILayer::HitTest(Scene& scene, const Vector2& screenPoint) {
    const GUILayer* layer = scene.FindSystem<GUILayer>();
    if (!layer) return nullptr;
    GUIElement* best = nullptr;
    for (GUIElement* e : layer->m_elements)
        if (e->HitTest(screenPoint) && (!best || e->depth() >= best->depth())) best = e;
    return best;
}

} // namespace eng
