/*
 * Assembles trackside scenery from engine primitives. Mat supplies the looks, Group makes a placed
 * object and Part gives one a renderer; Tree and SkyDome are put together from these. Stand
 * instead folds its boxes and cylinders into three MergedPart meshes, each filled by Add calls and
 * then handed to the scene by Make.
 */
#include "scenery/SceneryBuild.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Textures.hpp"
#include "scenery/CUpdateSkyTexture.hpp"
#include "scenery/SceneryRules.hpp"

#include <cmath>

namespace scenery_build {

using eng::GameObject;
using eng::PrimitiveType;
using eng::Vector3;

// Each call overwrites colour, texture, tiling and offset for that name, so two looks need two
// names. Settings such as lit or fog are not touched here; the caller sets them on the returned
// material.
eng::MaterialPtr Mat(const std::string& name, const std::string& texture, const eng::Vector2& tiling,
                     const eng::Vector4& color) {
    eng::MaterialPtr m = eng::Materials::Shared(name);
    m->color = color;
    m->mainTexture = texture.empty() ? nullptr : eng::Textures::Load(texture);
    m->mainTextureScale = tiling;
    m->mainTextureOffset = {0.0f, 0.0f};
    return m;
}

GameObject& Group(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                  const Vector3& position) {
    GameObject& o = scene.CreateObject(name);
    if (parent) o.transform().SetParent(parent, false);
    o.transform().SetLocalPosition(position);
    return o;
}

GameObject& Part(eng::Scene& scene, const std::string& name, eng::Transform& parent, const PartDesc& d,
                 const eng::MaterialPtr& material) {
    GameObject& o = Group(scene, name, &parent, d.position);
    o.transform().SetLocalEulerAngles(d.euler);
    o.transform().SetLocalScale(d.scale);
    auto& r = o.AddComponent<eng::MeshRenderer>(d.mesh, material);
    r.isStatic = d.isStatic;
    return o;
}

void MergedPart::Add(const PartDesc& d) {
    const eng::MeshPtr src = eng::Primitives::Get(d.mesh);
    const eng::Matrix4 m = glm::translate(eng::Matrix4(1.0f), d.position) *
                           glm::mat4_cast(eng::math::Euler(d.euler)) *
                           glm::scale(eng::Matrix4(1.0f), d.scale);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale. It
    // needs a scale with no zero component.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    // Taken before the new vertices go in: with 24 vertices already stored, source index 3 becomes
    // 27.
    const auto base = static_cast<uint32_t>(m_mesh->vertices.size());
    for (const eng::Vertex& v : src->vertices)
        m_mesh->vertices.push_back(
            {Vector3(m * glm::vec4(v.position, 1.0f)), glm::normalize(n * v.normal), v.uv});
    for (uint32_t i : src->indices)
        m_mesh->indices.push_back(base + i);
}

GameObject& MergedPart::Make(eng::Scene& scene, const std::string& name, eng::Transform& parent,
                             const eng::MaterialPtr& material, bool isStatic) {
    // Make comes after the last Add, because the renderer shares this mesh and the change mark has
    // to cover all its parts.
    m_mesh->MarkChanged();
    GameObject& o = Group(scene, name, &parent);
    auto& r = o.AddComponent<eng::MeshRenderer>(m_mesh, material);
    r.isStatic = isStatic;
    return o;
}

float Scatter::Range(float a, float b) {
    // The state wraps modulo 2^32. The top 24 bits are used because the low bits of such a
    // generator repeat quickly, and 24 bits fit a float exactly. A state of 0x80000000 gives the
    // midpoint of a and b.
    m_state = m_state * 1664525u + 1013904223u;
    return a + (b - a) * static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
}

GameObject& Tree(eng::Scene& scene, int i, eng::Transform& parent, const Vector3& at, float size,
                 const std::string& crownName, const eng::MaterialPtr& bark, const eng::MaterialPtr& leaves) {
    GameObject& tree = Group(scene, "shu" + std::to_string(i), &parent, at);
    const PartDesc trunk{
        {PrimitiveType::Cylinder, 6}, {0, 1.4f * size, 0}, {0.45f * size, 1.4f * size, 0.45f * size}};
    Part(scene, "Trunk", tree.transform(), trunk, bark);
    const PartDesc crown{
        {PrimitiveType::Sphere, 10}, {0, 4.4f * size, 0}, {3.6f * size, 4.4f * size, 3.6f * size}};
    Part(scene, crownName, tree.transform(), crown, leaves);
    return tree;
}

GameObject& SkyDome(eng::Scene& scene, eng::Transform& parent, const Vector3& at, float radius,
                    int sIndexSky) {
    eng::MaterialPtr m = Mat("Scenery/Sky", "", {1, 1});
    m->lit = false;
    m->fog = false;
    m->doubleSided = true;
    const PartDesc dome{{PrimitiveType::Sphere, 16}, at, Vector3(2.0f * radius), {0, 0, 0}, false};
    GameObject& sky = Part(scene, "Sky", parent, dome, m);
    std::vector<std::string> skies;
    // The paths are listed in index order, so position i in the list is sky i.
    for (int i = 0; i < scenery::SKY_COUNT; ++i)
        skies.push_back(scenery::SkyTexturePath(i));
    sky.AddComponent<CUpdateSkyTexture>(std::move(skies), sIndexSky);
    return sky;
}

void Stand(eng::Scene& scene, eng::Transform& parent, const std::string& seatName, const Vector3& at,
           float length, bool facingMinusX, const eng::MaterialPtr& seats) {
    constexpr float kDepth = 12.0f, kRake = 24.0f, kBaseHeight = 1.6f, kRoofHeight = 9.5f;
    const float away = facingMinusX ? 1.0f : -1.0f; // +x or -x: away from the track
    const eng::MaterialPtr concrete = Mat("Scenery/Concrete", "", {1, 1}, {0.72f, 0.72f, 0.7f, 1});
    const eng::MaterialPtr roofLook = Mat("Scenery/StandRoof", "", {1, 1}, {0.93f, 0.93f, 0.95f, 1});
    GameObject& stand = Group(scene, "Stand", &parent, at);
    MergedPart body, seat, roof;
    body.Add({{}, {0, 0.5f * kBaseHeight, 0}, {kDepth, kBaseHeight, length}});
    body.Add({{}, {away * 0.5f * kDepth, 0.5f * kRoofHeight, 0}, {0.4f, kRoofHeight, length}});
    // Seats: a box yawed so its local x runs along the track and its local z away from it, then raked.
    const float rise = 0.5f * kDepth * std::sin(kRake * eng::math::kDeg2Rad);
    // The slab's centre is lifted by 6 * sin 24°, about 2.44, so its front edge rests at the
    // base's top, 1.6, and its back edge ends near 6.48. The yaw's sign turns the rising end away
    // from the track for both facings.
    seat.Add({{}, {0, kBaseHeight + rise, 0}, {length, 0.4f, kDepth}, {-kRake, 90.0f * away, 0}});
    // The tilt takes its sign from `away`, so the roof slopes the same way relative to the track
    // for both facings.
    roof.Add({{}, {0, kRoofHeight, 0}, {kDepth + 2.0f, 0.3f, length + 2.0f}, {0, 0, away * 6.0f}});
    for (float z : {-0.5f * length, 0.0f, 0.5f * length})
        roof.Add({{PrimitiveType::Cylinder, 6},
                  {-away * 0.5f * kDepth, 0.5f * kRoofHeight, z},
                  {0.3f, 0.5f * kRoofHeight, 0.3f}});
    body.Make(scene, "StandBody", stand.transform(), concrete);
    seat.Make(scene, seatName, stand.transform(), seats);
    roof.Make(scene, "StandRoof", stand.transform(), roofLook);
}

} // namespace scenery_build
