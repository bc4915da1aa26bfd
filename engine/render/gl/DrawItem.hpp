#pragma once
// What the scene pass draws: one entry per renderer and frame, and the key that says which entries
// can share an instanced draw.
#include "engine/render/Bounds.hpp"
#include "engine/render/Mesh.hpp"

#include <compare>
#include <cstdint>

namespace eng {

class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
struct WorldPlacement;

// What one instanced draw shares: the mesh and every part of the look that is not per instance.
struct DrawKey {
    uintptr_t mesh = 0, texture = 0;
    uint32_t look = 0; // blend mode, lit, fog, double sided, mirrored
    auto operator<=>(const DrawKey&) const = default;
};

// One drawable of the frame with its world values computed once for every camera.
struct DrawItem {
    Renderer* renderer = nullptr;
    MeshRenderer* mesh = nullptr; // exactly one of mesh / particles is set
    ParticleSystem* particles = nullptr;
    const Material* material = nullptr;
    const WorldPlacement* placement = nullptr; // meshes only
    Bounds bounds;
    // Chosen per camera: the mesh drawn (the renderer's own or a coarser level) and the key with it.
    const MeshPtr* drawMesh = nullptr;
    DrawKey key;
    int layer = 0;
};

} // namespace eng
