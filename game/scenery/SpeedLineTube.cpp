/*
 * Builds the speed-line effect: a tube mesh open at both ends, with an additive, unlit material
 * and the speedLine component that goes with it. Build creates the object under the given parent,
 * and TubeMesh makes its geometry.
 */
#include "scenery/SpeedLineTube.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "scenery/SceneryBuild.hpp"
#include "scenery/speedLine.hpp"

#include <cmath>

namespace speed_line_tube {

namespace {
eng::MeshPtr TubeMesh() {
    auto mesh = std::make_shared<eng::Mesh>("SpeedLineTube");
    // Runs one step past the last segment: the closing pair repeats the first position with v 1
    // instead of 0, so the last strip does not squeeze the whole texture in backwards.
    for (int j = 0; j <= SEGMENTS; ++j) {
        const float a = 2.0f * eng::math::kPi * static_cast<float>(j) / static_cast<float>(SEGMENTS);
        const eng::Vector3 out(std::sin(a), 0.0f, std::cos(a));
        const float v = static_cast<float>(j) / static_cast<float>(SEGMENTS);
        // Normals point inward: the camera looks at the inside.
        mesh->AddVertex(out * RADIUS, -out, {0.0f, v});
        mesh->AddVertex(out * FAR_RADIUS + eng::Vector3(0, LENGTH, 0), -out, {1.0f, v});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(SEGMENTS); ++j) {
        // Each step of the ring added a near and a far vertex, so pair j starts at 2 * j; segment
        // 0 uses triangles 0, 2, 3 and 0, 3, 1.
        const uint32_t a = 2 * j;
        mesh->AddTriangle(a, a + 2, a + 3);
        mesh->AddTriangle(a, a + 3, a + 1);
    }
    mesh->MarkChanged();
    return mesh;
}
} // namespace

eng::GameObject& Build(eng::Scene& scene, eng::GameObject& parent) {
    eng::MaterialPtr m =
        scenery_build::Mat("Scenery/SpeedLine", "Texture/Scenery/SpeedLine", {1, 1}, {1, 1, 1, 0});
    // Set after Mat, which leaves these settings alone. The colour's alpha starts at 0.
    m->blend = eng::BlendMode::Additive;
    m->lit = false;
    m->fog = false;
    m->doubleSided = true;
    eng::GameObject& o = scenery_build::Group(scene, "SpeedLine", &parent.transform());
    o.AddComponent<eng::MeshRenderer>(TubeMesh(), m);
    o.AddComponent<speedLine>();
    return o;
}

} // namespace speed_line_tube
