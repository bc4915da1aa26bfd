#pragma once
// The primitive meshes that prefabs name.
//
// Sizes follow the common conventions so that prefab authors can scale them by eye:
//   box      1 x 1 x 1 cube, centred;
//   sphere   diameter 1, centred;
//   cylinder diameter 1, height 2 (y from -1 to 1);
//   capsule  diameter 1, height 2 including the round ends;
//   plane    10 x 10 on the x-z plane, facing +y, uv 0..1 across it;
//   quad     1 x 1 on the x-y plane, facing -z (towards a camera that looks along +z);
//   ring     a flat strip on the x-z plane, facing +y: two straights of `straightLength` along z at
//            x = +-radius joined by half circles around (0, +-straightLength / 2); a plain annulus when
//            straightLength is 0. u runs 0 at the inner edge to 1 at the outer edge, v along the strip
//            in units of `uvLength`.
// Meshes are cached by description, so a thousand boxes share one mesh.
#include "engine/render/Mesh.hpp"

#include <memory>
#include <optional>
#include <string>

namespace eng {

class PrimitiveLod;

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad, Ring };

struct PrimitiveDesc {
    PrimitiveType type = PrimitiveType::Box;
    int segments = 0;            // around the axis (0: the type's default)
    float innerRadius = 9.0f;    // ring only
    float outerRadius = 10.0f;   // ring only
    float straightLength = 0.0f; // ring only: length of each straight
    float uvLength = 1.0f;       // ring only: strip length per texture repeat

    bool operator==(const PrimitiveDesc&) const = default;
};

class Primitives {
public:
    // The shared mesh for a description (created on first use).
    static MeshPtr Get(const PrimitiveDesc& desc);
    static MeshPtr Get(PrimitiveType type) { return Get(PrimitiveDesc{type}); }
    // The coarser levels of a description's mesh, built on first ask and kept with it (null: none).
    static std::shared_ptr<const PrimitiveLod> Levels(const PrimitiveDesc& desc);
    // A new mesh, not cached.
    static MeshPtr Build(const PrimitiveDesc& desc);
    // The segments a description is built with (its own, else the type's default, within 3..512).
    static int Segments(const PrimitiveDesc& desc);

    // "box", "sphere", "cylinder", "capsule", "plane", "quad", "ring" (case-insensitive).
    static std::optional<PrimitiveType> TypeFromName(const std::string& name);
    static const char* Name(PrimitiveType type);

    // Drops cached meshes that nothing else holds; returns how many went.
    static size_t UnloadUnused();
    static size_t cachedCount();
    static void Reset();
};

} // namespace eng
