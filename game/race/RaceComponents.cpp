/*
 * Fills the component registry with factories that turn a prefab's JSON fields into race
 * components. RegisterRaceComponents registers the engine's component groups first and then the
 * race's own. The factories here add their component to the given object, read the optional fields
 * and end by refusing fields they did not ask for; AddPlain covers types that take none.
 */
#include "race/RaceComponents.hpp"

#include "engine/anim/AnimComponents.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GuiComponents.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"
#include "race/CHorseBars.hpp"
#include "race/GameRank.hpp"
#include "race/HourseMaterial.hpp"
#include "race/MatchDestination.hpp"
#include "race/PerfectJump.hpp"

#include <stdexcept>

using eng::ComponentRegistry;
using eng::GameObject;
using eng::JsonFields;

namespace {

void AddHorseBars(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "CHorseBars");
    auto& bars = o.AddComponent<CHorseBars>();
    // An absent list leaves the component's paths untouched; a present one must be an array of
    // strings, and the first entry of another type throws.
    if (const nlohmann::json* doors = f.Get("doors")) {
        if (!doors->is_array()) throw std::runtime_error("field \"doors\": expected an array of paths");
        for (const auto& d : *doors) {
            if (!d.is_string()) throw std::runtime_error("field \"doors\": expected an array of paths");
            bars.arrDoorPath.push_back(d.get<std::string>());
        }
    }
    // The component's current value is passed as the fallback, so its own default holds when the
    // prefab gives no damping.
    bars.damping = f.Float("damping", bars.damping);
    f.RejectUnknown();
}

void AddPerfectJump(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "PerfectJump");
    auto& p = o.AddComponent<PerfectJump>();
    p.strTextPath = f.String("text", "");
    f.RejectUnknown();
}

template <typename T> void AddPlain(const char* name) {
    // The lambda keeps the bare pointer, not a copy of the text, so a name must outlive the
    // registry, as a string literal does.
    ComponentRegistry::Register(name, [name](GameObject& o, const nlohmann::json& fields) {
        JsonFields f(fields, name);
        o.AddComponent<T>();
        f.RejectUnknown();
    });
}

} // namespace

void RegisterRaceComponents() {
    eng::Textures::RegisterGenerator("Texture/FinishChecker", [](const std::string& name) {
        return eng::procedural::Checker(name, 64, 8, {0.05f, 0.05f, 0.05f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    });
    eng::RegisterPhysicsComponents();
    eng::RegisterRenderComponents();
    eng::RegisterAnimComponents();
    eng::RegisterAudioComponents();
    eng::RegisterGuiComponents();
    ComponentRegistry::Register("CHorseBars", AddHorseBars);
    ComponentRegistry::Register("PerfectJump", AddPerfectJump);
    AddPlain<MatchDestination>("MatchDestination");
    AddPlain<GameRank>("GameRank");
    HourseMaterial::RegisterComponent();
}
