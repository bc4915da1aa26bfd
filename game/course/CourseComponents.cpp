/*
 * Registers factories that attach course components to objects built from prefabs, along with the
 * engine components and textures those prefabs need. RegisterCourseComponents does this
 * unconditionally and also fills the pool slot if it is empty; EnsureCourseComponents only
 * supplies missing registrations and leaves the slot alone.
 */
#include "course/CourseComponents.hpp"

#include "course/AddForceToBarByCollision.hpp"
#include "course/AddForceToCrossBarByCollision.hpp"
#include "course/CCoin.hpp"
#include "course/CManagerPool.hpp"
#include "course/CPickupKinds.hpp"
#include "course/CWoodWall.hpp"
#include "course/CloneToolParticleEffect.hpp"
#include "course/CourseTextures.hpp"
#include "engine/anim/AnimComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

namespace {

// The factory keeps the `name` pointer, so pass a string literal. No field is read before
// RejectUnknown, which means the prefab entry has to be an empty object.
template <typename T> void AddPlain(const char* name) {
    eng::ComponentRegistry::Register(name, [name](eng::GameObject& o, const nlohmann::json& fields) {
        eng::JsonFields f(fields, name);
        f.RejectUnknown();
        o.AddComponent<T>();
    });
}

void RegisterTypes() {
    eng::RegisterPhysicsComponents();
    eng::RegisterRenderComponents();
    eng::RegisterAnimComponents();
    AddPlain<AddForceToBarByCollision>("AddForceToBarByCollision");
    AddPlain<AddForceToCrossBarByCollision>("AddForceToCrossBarByCollision");
    AddPlain<CWoodWall>("CWoodWall");
    AddPlain<CCoin>("CCoin");
    AddPlain<CStaminaIncrease>("CStaminaIncrease");
    AddPlain<CSpeedIncrease>("CSpeedIncrease");
    AddPlain<CShield>("CShield");
    AddPlain<CAutoJump>("CAutoJump");
    AddPlain<CMagnet>("CMagnet");
    AddPlain<CloneToolParticleEffect>("CloneToolParticleEffect");
    course_textures::Register();
}

} // namespace

void RegisterCourseComponents() {
    RegisterTypes();
    // A pool a test (or anything else) installed on purpose stays.
    if (!ICoursePool::Slot().IsFilled()) CManagerPool::Install();
}

void EnsureCourseComponents() {
    // Two names stand for the whole set: "CCoin" for the course types and "MeshRenderer" for the
    // engine's. If either is absent, everything is registered again; if only the probe texture
    // fails to load, the textures alone are.
    if (!eng::ComponentRegistry::IsRegistered("CCoin") ||
        !eng::ComponentRegistry::IsRegistered("MeshRenderer"))
        RegisterTypes();
    else if (!eng::Textures::TryLoad(course_textures::PROBE))
        course_textures::Register();
}
