/*
 * Goes through the GUITextures under a layout's root and throws at the first texture name that
 * cannot be loaded, with PathOf telling which object carries it.
 */
#include "ui/LayoutCheck.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/Resources.hpp"

void LayoutCheck::Textures(const eng::GameObject& root, const std::string& layout) {
    for (const eng::GUITexture* t : root.GetComponentsInChildren<eng::GUITexture>(true)) {
        // An empty name passes, since such an object asks for no picture.
        if (t->texture().empty() || eng::Textures::TryLoad(t->texture())) continue;
        throw eng::ResourceError(eng::JsonResourcePath(layout) + ": object \"" +
                                 PathOf(t->gameObject(), root) + "\": field \"texture\": no texture \"" +
                                 t->texture() + "\"");
    }
}

std::string LayoutCheck::PathOf(const eng::GameObject& object, const eng::GameObject& root) {
    std::string path = object.name();
    // Climbs parent by parent, putting each name in front: "leaf", "child/leaf",
    // "Root/child/leaf". An object outside the root gets the path from its own topmost parent.
    for (const eng::Transform* t = &object.transform(); t != &root.transform() && t->parent();) {
        t = t->parent();
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}
