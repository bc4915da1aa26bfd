/*
 * Makes four components available to prefabs by name and supplies the generated texture that
 * dresses the player. Three components bring their own registration, while CPlayer gets its
 * factory here.
 */
#include "player/PlayerComponents.hpp"

#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Textures.hpp"
#include "player/AddSpeedEightSec.hpp"
#include "player/CHorseAnimation.hpp"
#include "player/CHorseLook.hpp"
#include "player/CPlayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

void RegisterPlayerComponents() {
    // The player's own silks until the chosen horse's arrive: teal and white hoops.
    eng::Textures::RegisterGenerator("Texture/PlayerSilks", [](const std::string& name) {
        return eng::procedural::Stripes(name, 32, 4, {0.0f, 0.55f, 0.6f, 1.0f}, {0.97f, 0.97f, 0.97f, 1.0f},
                                        false);
    });
    AddSpeedEightSec::RegisterComponent();
    CHorseAnimation::RegisterComponent();
    CHorseLook::RegisterComponent();
    // No field is read before RejectUnknown(), so CPlayer takes no settings from a prefab; a new
    // field has to be read ahead of that call.
    eng::ComponentRegistry::Register("CPlayer", [](eng::GameObject& o, const nlohmann::json& f) {
        eng::JsonFields(f, "CPlayer").RejectUnknown();
        o.AddComponent<CPlayer>();
    });
}
