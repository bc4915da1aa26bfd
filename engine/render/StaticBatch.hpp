#pragma once
// Folding static scenery under one parent into one draw per material.
//
// `StaticBatch::Combine(root)` gathers the static mesh renderers below `root` (root included), builds
// one mesh per shared material and per cell of a grid in root's space, and draws them from a new child
// object "Combined Mesh" of root, so moving the root still moves everything. The source renderers stay
// as they are for visibility and queries, but the backend no longer draws them one by one.
//
// Design: the grid keeps frustum culling worth having. One mesh for a whole course would always be
// drawn in full; cells of `cellSize` units let the camera skip what lies behind it, while a cell still
// folds dozens of posts or trees into one draw.
//
// Hiding stays exact: before each draw the batch checks its sources, and when one has been deactivated,
// disabled or destroyed since the last build it rebuilds without it (a hidden object draws nothing).
// Sources must not move relative to root after combining.
//
// Batches whose folded meshes come out the same, bit for bit, share one mesh: copies of one layout
// under several roots (recycled track segments) then draw as instances of it, in one call.
#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <vector>

namespace eng {

class GameObject;

class StaticBatch : public MeshRenderer {
public:
    static constexpr float kDefaultCellSize = 64.0f;
    // Returns the number of source renderers combined (0 when there were none). A cell size of 0 or
    // less puts everything of one material into one mesh.
    static int Combine(GameObject& root, float cellSize = kDefaultCellSize);

    // Rebuilds when a source's shown state changed; returns true when it did.
    bool RefreshIfChanged();
    size_t sourceCount() const { return m_sources.size(); }
    size_t shownCount() const;

    void OnDetach() override;
    // Where the batch may draw: round every source, shown or hidden, so that a batch whose sources are
    // all hidden now is still found in view, and rebuilt, once one of them shows again.
    Bounds bounds() const override;

private:
    struct Source {
        Handle<MeshRenderer> renderer;
        Matrix4 toRoot;
        bool shown;
    };
    void Rebuild();
    bool Shown(const Source& s) const;

    std::vector<Source> m_sources;
    Bounds m_reach = Bounds::Empty(); // in root space
};

} // namespace eng
