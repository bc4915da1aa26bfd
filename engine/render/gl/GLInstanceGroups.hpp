#pragma once
// The opaque objects of a frame grouped by draw key, each group with its own instance buffer that
// keeps its values from frame to frame: a member's slot is rewritten only when its placement or its
// colour or texture offset changed, and the whole group only when its members changed (a pooled
// obstacle shown or hidden). Synced once a frame before any camera draws; a camera then draws each
// group's visible members as runs of consecutive slots, all of it in one call when all of it is seen.
#include "engine/render/gl/DrawItem.hpp"
#include "engine/render/gl/GLInstanceStream.hpp"

#include <map>
#include <vector>

namespace eng {

// The per-instance values of a mesh item: its placement, its material's colour and texture offset.
InstanceData InstanceOf(const DrawItem& item);

class GLInstanceGroups {
public:
    struct Group {
        std::vector<size_t> items; // this frame's members, indices into the frame's draw items
        std::vector<const Renderer*> renderers;
        std::vector<uint64_t> serials; // placement serial written into each slot
        std::vector<InstanceData> data;
        GLuint buffer = 0;
        size_t capacity = 0;
        int idleFrames = 0; // frames in a row with no members
    };

    GLInstanceGroups() = default;
    ~GLInstanceGroups();
    GLInstanceGroups(const GLInstanceGroups&) = delete;
    GLInstanceGroups& operator=(const GLInstanceGroups&) = delete;

    // Rebuilds membership from this frame's opaque mesh items and uploads what changed; returns the
    // number of instance slots written.
    size_t Sync(const std::vector<DrawItem>& items);
    const std::map<DrawKey, Group>& groups() const { return m_groups; }

private:
    // A group whose members are all hidden (a pickup kind not on the course now) keeps its buffer for
    // a while, so that steady frames create and free nothing.
    static constexpr int kKeepIdleFrames = 600;
    static size_t Upload(Group& g, const std::vector<DrawItem>& items);

    std::map<DrawKey, Group> m_groups;
};

} // namespace eng
