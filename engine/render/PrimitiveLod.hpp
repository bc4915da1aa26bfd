#pragma once
// Coarser versions of a round primitive (sphere, cylinder, capsule, ring) for when it is small on
// screen, and the rule that picks one.
//
// The rule: a circle drawn with n corners on a circle of R pixels strays from it by R (1 - cos(pi / n))
// at most, midway between two corners (a sphere's facets by about twice that, towards their middle). Each
// coarser level serves only while that stays within kMaxEdgePixels, so a switch from one level to the next
// moves the outline by less than a pixel: nothing visibly pops, and since the corners lie on the true circle
// the coarse shape still covers its place and keeps its texture coordinates. The levels halve the segments,
// down to the fewest that still light like the shape (a four-sided bar is as good as a round one a pixel
// wide).
//
// Design: built once per description and kept by Primitives beside the full mesh, so choosing a level
// per camera and frame costs a few multiplies and never builds a mesh.
#include "engine/render/Primitives.hpp"

#include <memory>
#include <vector>

namespace eng {

class PrimitiveLod {
public:
    static constexpr float kMaxEdgePixels = 0.5f;

    struct Level {
        MeshPtr mesh;
        int segments = 0;
        float maxScreenRadius = 0.0f; // pixels: this level serves round parts no larger than this
    };

    // The coarser levels of a description, null when it has none (boxes, planes and quads, or a shape
    // already at the fewest segments). The meshes come from Primitives::Get, so a coarse cylinder is the
    // same mesh as a cylinder asked for with that many segments, and draws with it.
    static std::shared_ptr<const PrimitiveLod> Build(const PrimitiveDesc& desc);

    // The radius of the round part in world units under `model` (its widest radial scale).
    float WorldRadius(const Matrix4& model) const;
    // The coarsest level fine enough for a round part `screenRadius` pixels in radius; null when only
    // the full mesh is.
    const MeshPtr* Choose(float screenRadius) const;

    // From the finest coarser level to the coarsest.
    const std::vector<Level>& levels() const { return m_levels; }
    // What the full mesh and every level cover, in mesh space: a level of an odd number of segments can
    // reach a little past a full mesh whose corners miss an axis, and culling must allow for either.
    const Bounds& bounds() const { return m_bounds; }

private:
    PrimitiveLod() = default;

    float m_localRadius = 0.5f;
    bool m_roundInY = false; // spheres: the y axis is round too
    std::vector<Level> m_levels;
    Bounds m_bounds = Bounds::Empty();
};

} // namespace eng
