/*
 * Turns prefab JSON into a tree of nodes that is handed out as shared const data. Text goes
 * through ParseJsonText into FromJson, where ParseNode reads one object, then its components, then
 * recurses into its children. The file path and the slash-joined object path travel down the
 * recursion, so a failure deep in the tree can say where it happened. Find and CountNodes walk the
 * finished tree without changing it.
 */
#include "engine/resources/Prefab.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/Resources.hpp"

#include <filesystem>

namespace eng {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& objectPath, const std::string& what) {
    throw ResourceError(path + ": object \"" + objectPath + "\": " + what);
}

PrefabComponent ParseComponent(const nlohmann::json& j, const std::string& path,
                               const std::string& objectPath, size_t index) {
    const std::string where = "component " + std::to_string(index);
    if (!j.is_object()) Fail(path, objectPath, where + " must be a JSON object");
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) Fail(path, objectPath, where + " has no \"type\" string");
    PrefabComponent c{type->get<std::string>(), j};
    c.fields.erase("type");
    if (!ComponentRegistry::IsRegistered(c.type))
        Fail(path, objectPath, "unknown component type \"" + c.type + "\"");
    return c;
}

PrefabNode ParseNode(const nlohmann::json& j, const std::string& path, const std::string& parentPath,
                     const std::string& defaultName) {
    PrefabNode node;
    // Stands in until the name is known: an unnamed child of "Root" is reported at "Root/?", while
    // a later error in a child named "bar" is reported at "Root/bar".
    std::string objectPath = parentPath.empty() ? defaultName : parentPath + "/?";
    try {
        JsonFields f(j, "an object");
        node.name = f.String("name", defaultName);
        if (node.name.empty()) throw std::runtime_error("field \"name\": expected a non-empty string");
        objectPath = parentPath.empty() ? node.name : parentPath + "/" + node.name;
        node.position = f.Vec3("position", node.position);
        node.euler = f.Vec3("euler", node.euler);
        node.scale = f.Vec3("scale", node.scale);
        node.layer = f.Int("layer", 0, 0, 31);
        node.active = f.Bool("active", true);
        node.tag = f.String("tag", "");
        f.Accept({"components", "children"});
        f.RejectUnknown();
    } catch (const ResourceError&) {
        // ResourceError is itself a std::exception, so without this handler the next one would
        // wrap its message in a second path prefix.
        throw;
    } catch (const std::exception& e) {
        Fail(path, objectPath, e.what());
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) Fail(path, objectPath, "field \"components\": expected an array");
        for (size_t i = 0; i < it->size(); ++i)
            node.components.push_back(ParseComponent((*it)[i], path, objectPath, i));
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) Fail(path, objectPath, "field \"children\": expected an array");
        // The empty default makes a child without a name fail the check in ParseNode, while the
        // root falls back to the file's stem.
        for (const auto& child : *it)
            node.children.push_back(ParseNode(child, path, objectPath, ""));
    }
    return node;
}

} // namespace

// Takes one path segment per round: "a/b" looks for "a" among the children, then for "b" below it.
// The first child with a matching name wins, with no backtracking into a later namesake.
const PrefabNode* PrefabNode::Find(std::string_view path) const {
    const PrefabNode* node = this;
    while (node && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const PrefabNode* next = nullptr;
        for (const PrefabNode& c : node->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        node = next;
        // The last segment needs its own branch: npos + 1 wraps to 0, which would leave the path
        // unchanged instead of ending the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

size_t PrefabNode::CountNodes() const {
    size_t n = 1;
    for (const PrefabNode& c : children)
        n += c.CountNodes();
    return n;
}

std::shared_ptr<const Prefab> Prefab::FromJson(const nlohmann::json& doc, const std::string& path) {
    auto prefab = std::make_shared<Prefab>();
    prefab->m_path = path;
    prefab->m_root = ParseNode(doc, path, "", std::filesystem::path(path).stem().string());
    return prefab;
}

std::shared_ptr<const Prefab> Prefab::Parse(const std::string& text, const std::string& path) {
    return FromJson(ParseJsonText(text, path), path);
}

} // namespace eng
