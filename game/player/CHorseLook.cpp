/*
 * Gives the parts of one horse a common material, so that a change to the body's or torso's look
 * reaches the matching parts. Awake calls ShareLook once for the coat and once for the silks,
 * using the paths and names that RegisterComponent read from the fields.
 */
#include "player/CHorseLook.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

void CHorseLook::Awake() {
    ShareLook(strBodyPath, strCoatMaterial);
    ShareLook(strTorsoPath, strSilksMaterial);
}

void CHorseLook::ShareLook(const std::string& path, const std::string& material) {
    eng::Transform* owner = transform().Find(path);
    eng::MeshRenderer* main = owner ? owner->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
    // A path that finds nothing, an object without a renderer or an empty material name leaves the
    // look as it is.
    if (!main || material.empty()) return;
    // Called for its side effect; it must come before sharedMaterial() is read, or the parts would
    // be given the material from before the copy.
    main->material(); // this horse's own copy from now on
    const eng::MaterialPtr& look = main->sharedMaterial();
    for (eng::MeshRenderer* r : gameObject().GetComponentsInChildren<eng::MeshRenderer>(true))
        if (r != main && r->sharedMaterial() && r->sharedMaterial()->name == material)
            r->SetSharedMaterial(look);
}

void CHorseLook::RegisterComponent() {
    eng::ComponentRegistry::Register("CHorseLook", [](eng::GameObject& o, const nlohmann::json& fields) {
        eng::JsonFields f(fields, "CHorseLook");
        auto& look = o.AddComponent<CHorseLook>();
        look.strCoatMaterial = f.String("coat", "");
        look.strSilksMaterial = f.String("silks", "");
        look.strBodyPath = f.String("body", look.strBodyPath);
        look.strTorsoPath = f.String("torso", look.strTorsoPath);
        f.RejectUnknown();
    });
}
