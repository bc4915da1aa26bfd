#pragma once
// The scene's list of screen-space elements, for the renderer and for hit tests.
//
// Design: every GUIElement registers here when it is attached and leaves when it is deleted, so the
// renderer never walks the object tree. CollectVisible fills a caller-owned vector (no allocation once
// it has grown) with the visible elements in drawing order: ascending depth, creation order for ties.
#include "engine/core/SceneSystem.hpp"
#include "engine/math/Math.hpp"

#include <cstdint>
#include <vector>

namespace eng {

class GUIElement;
class Scene;

class GUILayer : public SceneSystem {
public:
    // Back to front; `out` is cleared first.
    static void CollectVisible(Scene& scene, std::vector<GUIElement*>& out);
    static std::vector<GUIElement*> CollectVisible(Scene& scene);
    // The topmost visible element whose screen rectangle contains the point, or nullptr.
    static GUIElement* HitTest(Scene& scene, const Vector2& screenPoint);

    size_t elementCount() const { return m_elements.size(); }

    // Internal, called by GUIElement.
    uint64_t Add(GUIElement& e);
    void Remove(GUIElement& e);

private:
    struct SortKey {
        float depth;
        uint64_t serial;
        GUIElement* element;
    };
    std::vector<GUIElement*> m_elements; // creation order
    std::vector<SortKey> m_sortScratch;
    uint64_t m_nextSerial = 1;
};

} // namespace eng
