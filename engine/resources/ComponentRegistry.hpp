#pragma once
// Component types that prefab files may name, each with the routine that adds it to an object and reads
// its serialised fields from JSON.
//
// Design: registration is explicit (each engine module has a Register...Components() function that the
// start-up code calls) rather than by static initialisers, which static libraries silently drop.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class ComponentRegistry {
public:
    // Adds the component to `object` and applies `fields`. Throws std::runtime_error (or
    // nlohmann::json::exception) on a bad field; the prefab loader adds the path and object name.
    using Factory = std::function<void(GameObject& object, const nlohmann::json& fields)>;

    static void Register(const std::string& typeName, Factory factory);
    static bool IsRegistered(const std::string& typeName);
    static const Factory* Find(const std::string& typeName);
    static std::vector<std::string> Names();
    static void Reset();
};

} // namespace eng
