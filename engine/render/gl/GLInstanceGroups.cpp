/*
 * Sorts the opaque mesh items of a frame into groups by draw key and keeps a GL buffer of instance
 * values current for each. Sync rebuilds the member lists, retires groups idle for too long and
 * hands the others to Upload. Upload compares the members with the copy kept from earlier frames
 * and writes either the whole group or the span that changed.
 */
#include "engine/render/gl/GLInstanceGroups.hpp"

#include "engine/render/MeshRenderer.hpp"

#include <algorithm>

namespace eng {
// For mesh items only: it reads the placement, which particle items do not have.
InstanceData InstanceOf(const DrawItem& item) {
    const Material& m = *item.material;
    return {item.placement->model, item.placement->normalMatrix, m.color, DrawnUvScaleOffset(m)};
}

namespace {

// Leaves the matrices out, because the placement serial tells whether those changed.
bool SameValues(const InstanceData& a, const InstanceData& b) {
    return a.color == b.color && a.uvScaleOffset == b.uvScaleOffset;
}

} // namespace

GLInstanceGroups::~GLInstanceGroups() {
    for (auto& [key, g] : m_groups)
        glDeleteBuffers(1, &g.buffer);
}

size_t GLInstanceGroups::Sync(const std::vector<DrawItem>& items) {
    size_t uploaded = 0;
    for (auto& [key, g] : m_groups)
        g.items.clear();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].mesh && !items[i].material->transparent()) m_groups[items[i].key].items.push_back(i);
    for (auto it = m_groups.begin(); it != m_groups.end();) {
        Group& g = it->second;
        g.idleFrames = g.items.empty() ? g.idleFrames + 1 : 0;
        // An empty group lives through 600 frames and goes on the 601st; one frame with a member
        // resets the count.
        if (g.idleFrames > kKeepIdleFrames) {
            glDeleteBuffers(1, &g.buffer);
            it = m_groups.erase(it);
            continue;
        }
        if (!g.items.empty()) uploaded += Upload(g, items);
        ++it;
    }
    return uploaded;
}

// Slot s belongs to the item at g.items[s]. The same renderers in another order count as different
// members, since each slot would then hold another object's values.
size_t GLInstanceGroups::Upload(Group& g, const std::vector<DrawItem>& items) {
    const size_t n = g.items.size();
    bool same = g.renderers.size() == n;
    for (size_t s = 0; same && s < n; ++s)
        same = g.renderers[s] == items[g.items[s]].renderer;
    if (!g.buffer) glGenBuffers(1, &g.buffer);
    glBindBuffer(GL_ARRAY_BUFFER, g.buffer);
    if (!same) {
        g.renderers.resize(n);
        g.serials.resize(n);
        g.data.resize(n);
        for (size_t s = 0; s < n; ++s) {
            const DrawItem& item = items[g.items[s]];
            g.renderers[s] = item.renderer;
            g.serials[s] = item.placement->serial;
            g.data[s] = InstanceOf(item);
        }
        if (n > g.capacity) {
            // Capacity 10 grows to 20 for 11 members but to 25 for 25. The new storage is empty,
            // which is fine as the whole group is written next.
            g.capacity = std::max(n, g.capacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.capacity * sizeof(InstanceData)), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(n * sizeof(InstanceData)), g.data.data());
        return n;
    }
    // The same members: rewrite the span from the first changed slot to the last.
    size_t lo = n, hi = 0, changed = 0;
    // If slots 2 and 5 changed, slots 2 to 5 go up in one call and the result is 2. Slots 3 and 4
    // are resent from g.data, which mirrors the buffer.
    for (size_t s = 0; s < n; ++s) {
        const DrawItem& item = items[g.items[s]];
        const InstanceData now = InstanceOf(item);
        if (g.serials[s] == item.placement->serial && SameValues(g.data[s], now)) continue;
        g.serials[s] = item.placement->serial;
        g.data[s] = now;
        lo = std::min(lo, s);
        hi = s;
        ++changed;
    }
    if (changed == 0) return 0;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(lo * sizeof(InstanceData)),
                    static_cast<GLsizeiptr>((hi - lo + 1) * sizeof(InstanceData)), g.data.data() + lo);
    return changed;
}

} // namespace eng
