#pragma once
// Small helpers the two track dressings build their parts with: a named primitive part under a parent,
// a shared scenery material, a tree, and a sky dome.
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Primitives.hpp"

#include <cstdint>
#include <string>

namespace eng {
class Scene;
}

namespace scenery_build {

struct PartDesc {
    eng::PrimitiveDesc mesh{eng::PrimitiveType::Box};
    eng::Vector3 position{0.0f};
    eng::Vector3 scale{1.0f};
    eng::Vector3 euler{0.0f};
    bool isStatic = true;
};

// A material shared by name, set to this look each time (a scene built again looks the same).
eng::MaterialPtr Mat(const std::string& name, const std::string& texture, const eng::Vector2& tiling,
                     const eng::Vector4& color = eng::Vector4(1.0f));
eng::GameObject& Group(eng::Scene& scene, const std::string& name, eng::Transform* parent,
                       const eng::Vector3& position = eng::Vector3(0.0f));
eng::GameObject& Part(eng::Scene& scene, const std::string& name, eng::Transform& parent, const PartDesc& d,
                      const eng::MaterialPtr& material);

// Many primitive parts of one look folded into one mesh when the scenery is built: one object and one
// renderer instead of hundreds (each renderer costs a visibility test every frame and a share of the
// combined batch's upkeep). Parts are placed in the space of the object Make creates.
class MergedPart {
public:
    void Add(const PartDesc& d);
    eng::GameObject& Make(eng::Scene& scene, const std::string& name, eng::Transform& parent,
                          const eng::MaterialPtr& material, bool isStatic = true);
    size_t triangleCount() const { return m_mesh->triangleCount(); }

private:
    eng::MeshPtr m_mesh = std::make_shared<eng::Mesh>("SceneryPart");
};

// A little generator of scenery placements that never touches the race's random numbers.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : m_state(seed) {}
    float Range(float a, float b); // inclusive of a, below b
private:
    uint32_t m_state;
};

// A tree "shu<i>": a bark trunk and a leafy crown named `crownName` (the crown takes the set's leaves).
eng::GameObject& Tree(eng::Scene& scene, int i, eng::Transform& parent, const eng::Vector3& at, float size,
                      const std::string& crownName, const eng::MaterialPtr& bark,
                      const eng::MaterialPtr& leaves);

// The sky dome "Sky" of `radius`, drawn from inside, unlit and out of the fog, wearing sky `sIndexSky`
// of the nine (CUpdateSkyTexture).
eng::GameObject& SkyDome(eng::Scene& scene, eng::Transform& parent, const eng::Vector3& at, float radius,
                         int sIndexSky);

// A crowd stand along z, facing -x when `facingMinusX`, else +x: base, raked seats wearing `seats` (the
// object named `seatName`), a roof on posts; three merged objects.
void Stand(eng::Scene& scene, eng::Transform& parent, const std::string& seatName, const eng::Vector3& at,
           float length, bool facingMinusX, const eng::MaterialPtr& seats);

} // namespace scenery_build
