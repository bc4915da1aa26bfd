#pragma once
// The interface's part of the program's start-up: its layout component types, the 800 x 480 design
// size of every layout, and the reset of its class-wide state.
#include "engine/core/GameObject.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

#include <nlohmann/json.hpp>

// Registers "ShiftUiWithBackground", "UI_Scale", "UITurning", "LoadingUi" (and the engine's GUI types)
// and sets the design size. Safe to call again.
void RegisterUiComponents();

// Lock flags, focus, pressed-look state, menu flags and the next-scene choice back to a fresh start.
void ResetUiClassState();

// A screen class that layouts name by `type` and that takes no fields ("UiMain").
template <typename T> void RegisterScreen(const char* type) {
    eng::ComponentRegistry::Register(type, [type](eng::GameObject& o, const nlohmann::json& fields) {
        eng::JsonFields f(fields, type);
        f.RejectUnknown();
        o.AddComponent<T>();
    });
}
