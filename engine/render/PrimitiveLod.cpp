#include "engine/render/PrimitiveLod.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool IsRound(PrimitiveType t) {
    return t == PrimitiveType::Sphere || t == PrimitiveType::Cylinder || t == PrimitiveType::Capsule ||
           t == PrimitiveType::Ring;
}

// Corners round a full circle in the coarsest direction: a ring's segments go round a half circle; a
// sphere has half its segments in latitude bands over a half circle, a capsule a quarter per end over
// a quarter circle (rounded down, so an odd count is coarser across than around).
int CornersPerCircle(PrimitiveType t, int segments) {
    switch (t) {
    case PrimitiveType::Ring:
        return segments * 2;
    case PrimitiveType::Sphere:
        return segments / 2 * 2;
    case PrimitiveType::Capsule:
        return segments / 4 * 4;
    default:
        return segments;
    }
}

// How far, in radii, the outline can fall inside the true shape. Round a circle that is midway between
// two corners; a sphere's (and a capsule end's) facets are curved two ways, so seen towards a facet's
// middle the outline falls in by about twice that.
double OutlineError(PrimitiveType t, int corners) {
    const double c = std::cos(math::kPi / static_cast<double>(corners));
    return t == PrimitiveType::Sphere || t == PrimitiveType::Capsule ? 1.0 - c * c : 1.0 - c;
}

// The largest round part, in pixels of radius, that a level draws within the allowed outline error.
float MaxScreenRadius(PrimitiveType t, int segments) {
    return static_cast<float>(PrimitiveLod::kMaxEdgePixels / OutlineError(t, CornersPerCircle(t, segments)));
}

// The fewest segments that still light like the shape: with four corners a bar lit from above shows a
// lit upper face and a shaded lower one as the round bar does, where three turn one flat face to the
// camera that lights as a single tone (a thin bar turned grey). A sphere needs two bands of latitude
// and a capsule one per end anyway; a ring's three segments already make six corners.
int FewestSegments(PrimitiveType t) {
    return t == PrimitiveType::Ring ? 3 : 4;
}

// Segments that use every corner: a sphere's bands of latitude take half its segments and a capsule
// end's a quarter, so other counts leave the coarse direction coarser still.
int Usable(PrimitiveType t, int segments) {
    if (t == PrimitiveType::Sphere) return segments / 2 * 2;
    if (t == PrimitiveType::Capsule) return segments / 4 * 4;
    return segments;
}

// Half, a quarter and the fewest segments, each kept only when it has at most three quarters of the
// segments of the level before it (a level that saves less is not worth its own draw call).
std::vector<int> CoarserSegments(const PrimitiveDesc& d) {
    const int full = Primitives::Segments(d);
    const int fewest = FewestSegments(d.type);
    std::vector<int> out;
    for (int s : {full / 2, full / 4, fewest}) {
        s = std::max(Usable(d.type, s), fewest);
        if (s * 4 <= (out.empty() ? full : out.back()) * 3) out.push_back(s);
    }
    return out;
}

} // namespace

std::shared_ptr<const PrimitiveLod> PrimitiveLod::Build(const PrimitiveDesc& desc) {
    if (!IsRound(desc.type)) return nullptr;
    const std::vector<int> segments = CoarserSegments(desc);
    if (segments.empty()) return nullptr;
    std::shared_ptr<PrimitiveLod> lod(new PrimitiveLod());
    lod->m_bounds = Primitives::Get(desc)->bounds();
    lod->m_roundInY = desc.type == PrimitiveType::Sphere;
    if (desc.type == PrimitiveType::Ring) lod->m_localRadius = std::max(desc.innerRadius, desc.outerRadius);
    for (int s : segments) {
        PrimitiveDesc coarse = desc;
        coarse.segments = s;
        lod->m_levels.push_back({Primitives::Get(coarse), s, MaxScreenRadius(desc.type, s)});
        lod->m_bounds.Encapsulate(lod->m_levels.back().mesh->bounds());
    }
    return lod;
}

float PrimitiveLod::WorldRadius(const Matrix4& model) const {
    float scale = std::max(glm::length(Vector3(model[0])), glm::length(Vector3(model[2])));
    if (m_roundInY) scale = std::max(scale, glm::length(Vector3(model[1])));
    return m_localRadius * scale;
}

const MeshPtr* PrimitiveLod::Choose(float screenRadius) const {
    const MeshPtr* chosen = nullptr;
    for (const Level& l : m_levels) {
        if (screenRadius > l.maxScreenRadius) break;
        chosen = &l.mesh;
    }
    return chosen;
}

} // namespace eng
