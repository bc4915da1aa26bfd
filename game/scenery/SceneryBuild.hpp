#pragma once
// Small helpers the two track dressings build their parts with: a named primitive part under a parent,
// a shared scenery material, a tree, and a sky dome.
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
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

// The sky dome "Sky" of `radius`, drawn from inside, unlit and out of the fog.
eng::GameObject& SkyDome(eng::Scene& scene, eng::Transform& parent, const eng::Vector3& at, float radius);

// A crowd stand along z, facing -x when `facingMinusX`, else +x: base, raked seats wearing `seats`, a
// roof on posts.
void Stand(eng::Scene& scene, eng::Transform& parent, const std::string& seatName, const eng::Vector3& at,
           float length, bool facingMinusX, const eng::MaterialPtr& seats);

} // namespace scenery_build
