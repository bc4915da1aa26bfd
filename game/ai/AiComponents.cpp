/*
 * Registers a factory that adds an AiHorse to an object and reads no settings, so RejectUnknown
 * sees every supplied field as unread.
 */
#include "ai/AiComponents.hpp"

#include "ai/AiHorse.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

void RegisterAiComponents() {
    eng::ComponentRegistry::Register("AiHorse", [](eng::GameObject& o, const nlohmann::json& fields) {
        eng::JsonFields f(fields, "AiHorse");
        o.AddComponent<AiHorse>();
        f.RejectUnknown();
    });
}
