/*
 * Keeps a process-wide map from component type name to factory, which prefab building looks up for
 * each component it adds.
 */
#include "engine/resources/ComponentRegistry.hpp"

#include <map>

namespace eng {
namespace {
// Built on first use, so registration does not depend on static initialisation order.
std::map<std::string, ComponentRegistry::Factory>& Map() {
    static std::map<std::string, ComponentRegistry::Factory> m;
    return m;
}
} // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Map()[typeName] = std::move(factory);
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) {
    return Map().count(typeName) != 0;
}

// The pointer goes into the map itself and dangles after Reset.
const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& typeName) {
    auto it = Map().find(typeName);
    return it == Map().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [k, v] : Map())
        names.push_back(k);
    return names;
}

void ComponentRegistry::Reset() {
    Map().clear();
}

} // namespace eng
