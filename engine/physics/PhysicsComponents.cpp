/*
 * Turns JSON entries into collider components on a game object. RegisterPhysicsComponents hands
 * one adder per shape to the ComponentRegistry under the shape's name. Each adder reads the shared
 * fields, then its own dimensions, rejects leftovers, and finally adds the component and applies
 * the shared settings. A failed check throws, so control never reaches AddComponent.
 */
#include "engine/physics/PhysicsComponents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace eng {
namespace {

// Every field is read and checked before the component is added, so a bad entry leaves the object
// untouched.
struct CommonFields {
    Vector3 center;
    bool isTrigger;
    bool enabled;
};

CommonFields ReadCommon(JsonFields& f) {
    // The values fill CommonFields by position: swapping the two bools here or in the struct would
    // still compile and exchange their meaning.
    return {f.Vec3("center", Vector3(0.0f)), f.Bool("isTrigger", false), f.Bool("enabled", true)};
}

// Runs after AddComponent because the constructors take just the shape's dimensions.
void ApplyCommon(Collider& c, const CommonFields& common) {
    c.SetCenter(common.center);
    c.SetTrigger(common.isTrigger);
    c.SetEnabled(common.enabled);
}

float NonNegative(JsonFields& f, const char* key, float def) {
    const float v = f.Float(key, def);
    // NaN < 0 is false, so the isfinite test is what stops NaN; zero passes.
    if (!std::isfinite(v) || v < 0)
        throw std::runtime_error(std::string("field \"") + key + "\": expected a number >= 0");
    return v;
}

void AddBox(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "BoxCollider");
    const CommonFields common = ReadCommon(f);
    const Vector3 size = f.Vec3("size", Vector3(1.0f));
    // Checked per axis: {1, 0, 2} is accepted, {1, -1, 2} throws.
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(size[i]) || size[i] < 0)
            throw std::runtime_error("field \"size\": expected three numbers >= 0");
    f.RejectUnknown();
    ApplyCommon(o.AddComponent<BoxCollider>(size), common);
}

void AddSphere(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "SphereCollider");
    const CommonFields common = ReadCommon(f);
    const float radius = NonNegative(f, "radius", 0.5f);
    f.RejectUnknown();
    ApplyCommon(o.AddComponent<SphereCollider>(radius), common);
}

void AddCapsule(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "CapsuleCollider");
    const CommonFields common = ReadCommon(f);
    const float radius = NonNegative(f, "radius", 0.5f);
    const float height = NonNegative(f, "height", 2.0f);
    // Defaults to 1, with 0 and 2 as the lowest and highest values allowed.
    const int direction = f.Int("direction", 1, 0, 2);
    f.RejectUnknown();
    ApplyCommon(o.AddComponent<CapsuleCollider>(radius, height, direction), common);
}

} // namespace

// Must run before loading any prefab that names these types.
void RegisterPhysicsComponents() {
    ComponentRegistry::Register("BoxCollider", AddBox);
    ComponentRegistry::Register("SphereCollider", AddSphere);
    ComponentRegistry::Register("CapsuleCollider", AddCapsule);
}

} // namespace eng
