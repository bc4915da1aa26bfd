/*
 * Textures the body and rider renderers of an AI horse, looking each one up by path again on every
 * call, and lets prefab JSON create the component with its own paths.
 */
#include "race/HourseMaterial.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

using eng::MeshRenderer;

MeshRenderer* HourseMaterial::RendererAt(const std::string& path) const {
    // An empty path selects this object itself, so a renderer that sits on the root can be named
    // too.
    eng::Transform* t = path.empty() ? &transform() : transform().Find(path);
    return t ? t->gameObject().GetComponent<MeshRenderer>() : nullptr;
}

MeshRenderer* HourseMaterial::horseMaterial() const {
    return RendererAt(strHorsePath);
}

MeshRenderer* HourseMaterial::personMaterial() const {
    return RendererAt(strPersonPath);
}

void HourseMaterial::SetHorseTexture(const eng::TexturePtr& texture) {
    if (MeshRenderer* r = horseMaterial()) r->material().mainTexture = texture;
}

void HourseMaterial::SetPersonTexture(const eng::TexturePtr& texture) {
    if (MeshRenderer* r = personMaterial()) r->material().mainTexture = texture;
}

void HourseMaterial::RegisterComponent() {
    eng::ComponentRegistry::Register("HourseMaterial", [](eng::GameObject& o, const nlohmann::json& fields) {
        eng::JsonFields f(fields, "HourseMaterial");
        auto& m = o.AddComponent<HourseMaterial>();
        // The member's current value is passed as the fallback, so a prefab that omits a path
        // keeps the default.
        m.strHorsePath = f.String("horse", m.strHorsePath);
        m.strPersonPath = f.String("person", m.strPersonPath);
        f.RejectUnknown();
    });
}
