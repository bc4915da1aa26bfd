/*
 * Keeps one map from layout path to attach function; Register adds or overwrites an entry, and
 * AttachTo runs the matching one on the given root.
 */
#include "ui/ScreenClasses.hpp"

#include "engine/core/GameObject.hpp"

#include <map>

namespace {
std::map<std::string, ScreenClasses::Attach>& Table() {
    // Built on first use, so registering during static initialisation works too.
    static std::map<std::string, ScreenClasses::Attach> table;
    return table;
}
} // namespace

void ScreenClasses::Register(const std::string& path, Attach attach) {
    Table()[path] = std::move(attach);
}

bool ScreenClasses::AttachTo(const std::string& path, eng::GameObject& root) {
    const auto it = Table().find(path);
    if (it == Table().end()) return false;
    it->second(root);
    return true;
}

void ScreenClasses::Clear() {
    Table().clear();
}
