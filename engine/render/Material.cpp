/*
 * Keeps one shared material per name, plus a default held apart from the names, each created on
 * first request.
 */
#include "engine/render/Material.hpp"

#include <map>

namespace eng {
namespace {
std::map<std::string, MaterialPtr>& Named() {
    static std::map<std::string, MaterialPtr> named;
    return named;
}
MaterialPtr& DefaultSlot() {
    static MaterialPtr def;
    return def;
}
} // namespace

MaterialPtr Materials::Shared(const std::string& name) {
    MaterialPtr& m = Named()[name];
    if (!m) m = std::make_shared<Material>(name);
    return m;
}

bool Materials::Exists(const std::string& name) {
    return Named().count(name) != 0;
}

MaterialPtr Materials::Default() {
    MaterialPtr& m = DefaultSlot();
    if (!m) m = std::make_shared<Material>("Default");
    return m;
}

// A use count of 1 means only the map holds the material. Materials in use elsewhere stay, and the
// default is not considered.
size_t Materials::UnloadUnused() {
    return std::erase_if(Named(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

void Materials::Reset() {
    Named().clear();
    DefaultSlot().reset();
}

} // namespace eng
