/*
 * Binds two prefab type names to functions that add the component first and then fill it, so an
 * exception from ReadFields leaves through the registered function.
 */
#include "engine/gui/GuiComponents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/resources/ComponentRegistry.hpp"

namespace eng {

void RegisterGuiComponents() {
    ComponentRegistry::Register("GUITexture", [](GameObject& o, const nlohmann::json& fields) {
        o.AddComponent<GUITexture>().ReadFields(fields);
    });
    ComponentRegistry::Register("GUIText", [](GameObject& o, const nlohmann::json& fields) {
        o.AddComponent<GUIText>().ReadFields(fields);
    });
}

} // namespace eng
