#include "engine/resources/Assets.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/PrefabInstance.hpp"
#include "engine/resources/Resources.hpp"

#include <map>
#include <unordered_map>

namespace eng {
namespace {

struct AssetState {
    std::unordered_map<std::string, Assets::PrefabPtr> prefabs;
    std::map<std::string, Assets::UnloadHook> hooks;
};

AssetState& State() {
    static AssetState s;
    return s;
}

size_t FreeUnused() {
    size_t freed =
        std::erase_if(State().prefabs, [](const auto& entry) { return entry.second.use_count() == 1; });
    for (auto& [name, hook] : State().hooks)
        freed += hook();
    return freed;
}

// Objects destroyed during a frame are deleted only at its end, and until then they still hold their
// assets. An unload asked for inside a frame therefore runs again at the start of the next one, once:
// that second run is inside a frame too, and asking again from it would unload (and make the next use
// load again) on every frame from then on.
class DeferredUnload : public SceneSystem {
public:
    bool pending = false;
    void OnInputPhase(Scene&) override {
        if (!pending) return;
        pending = false;
        FreeUnused();
    }
};

std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "/" + b;
}

// Builds one node and its subtree; `created` receives the node's object as soon as it exists, so that
// the caller can clean up after a failure further down.
GameObject& BuildNode(Scene& scene, const PrefabNode& node, Transform* parent, const std::string& path,
                      const std::string& objectPath, GameObject** created) {
    GameObject& o = scene.CreateObject(node.name);
    if (created) *created = &o;
    Transform& t = o.transform();
    if (parent) t.SetParent(parent, false);
    t.SetLocalPosition(node.position);
    t.SetLocalEulerAngles(node.euler);
    t.SetLocalScale(node.scale);
    o.SetLayer(node.layer);
    o.SetTag(node.tag);
    if (!node.active) o.SetActive(false);
    for (const PrefabComponent& c : node.components) {
        const std::string where = path + ": object \"" + objectPath + "\": component \"" + c.type + "\"";
        const ComponentRegistry::Factory* factory = ComponentRegistry::Find(c.type);
        if (!factory)
            throw ResourceError(path + ": object \"" + objectPath + "\": unknown component type \"" + c.type +
                                "\"");
        try {
            (*factory)(o, c.fields);
        } catch (const std::exception& e) {
            throw ResourceError(where + ": " + e.what());
        }
    }
    for (const PrefabNode& child : node.children)
        BuildNode(scene, child, &t, path, objectPath + "/" + child.name, nullptr);
    return o;
}

// Removes a half-built copy. Inside a frame the scene is iterating its behaviours, so the copy is only
// deactivated (nothing of it awakes or updates) and destroyed at the end of the frame.
void DiscardPartial(Scene& scene, GameObject& root) {
    if (scene.inFrame()) {
        root.SetActive(false);
        scene.Destroy(root);
    } else {
        scene.DestroyImmediate(root);
    }
}

using Adjust = std::function<void(GameObject&)>;

GameObject& Build(const Assets::PrefabPtr& prefab, const std::string& nodePath, Transform* parent,
                  const Adjust& adjust) {
    if (!prefab) throw ResourceError("Instantiate: no prefab");
    const PrefabNode* node = prefab->root().Find(nodePath);
    if (!node) throw ResourceError(prefab->path() + ": no object \"" + nodePath + "\" in the prefab");
    Scene& scene = parent ? parent->gameObject().scene() : SceneManager::Active();
    const std::string objectPath = JoinPath(prefab->root().name, nodePath);
    GameObject* root = nullptr;
    scene.BeginBuild();
    try {
        BuildNode(scene, *node, parent, prefab->path(), objectPath, &root);
        root->AddComponent<PrefabInstance>(prefab, nodePath);
        if (adjust) adjust(*root);
    } catch (...) {
        if (root) DiscardPartial(scene, *root);
        scene.EndBuild();
        throw;
    }
    scene.EndBuild();
    return *root;
}

constexpr const char* kClone = "(Clone)";

GameObject& CopyOf(const GameObject& original, Transform* parent, const std::string& suffix) {
    // The nearest marker at or above the original tells which prefab node it was built from.
    std::string relative;
    for (const Transform* t = &original.transform(); t; t = t->parent()) {
        if (const auto* marker = t->gameObject().GetComponent<PrefabInstance>()) {
            const std::string nodePath = JoinPath(marker->nodePath(), relative);
            return Build(marker->prefab(), nodePath, parent, [&](GameObject& copy) {
                copy.SetName(original.name() + suffix);
                copy.transform().SetLocalPosition(original.transform().localPosition());
                copy.transform().SetLocalRotation(original.transform().localRotation());
                copy.transform().SetLocalScale(original.transform().localScale());
                copy.SetLayer(original.layer());
                copy.SetTag(original.tag());
                copy.SetActive(original.activeSelf());
            });
        }
        relative = JoinPath(t->gameObject().name(), relative);
    }
    throw ResourceError("cannot copy \"" + original.name() + "\": it was not built from a prefab");
}

} // namespace

Assets::PrefabPtr Assets::LoadPrefab(const std::string& path) {
    const std::string file = JsonResourcePath(path);
    auto& cache = State().prefabs;
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    PrefabPtr prefab = Prefab::FromJson(LoadJsonResource(file), file);
    cache.emplace(file, prefab);
    return prefab;
}

bool Assets::IsPrefabCached(const std::string& path) {
    return State().prefabs.count(JsonResourcePath(path)) != 0;
}

GameObject& Assets::Instantiate(const std::string& prefabPath, Transform* parent) {
    return Build(LoadPrefab(prefabPath), "", parent, nullptr);
}

GameObject& Assets::Instantiate(const PrefabPtr& prefab, Transform* parent) {
    return Build(prefab, "", parent, nullptr);
}

GameObject& Assets::Instantiate(const PrefabPtr& prefab, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return Build(prefab, "", parent, [&](GameObject& root) {
        root.transform().SetPosition(position);
        root.transform().SetRotation(rotation);
    });
}

GameObject& Assets::Instantiate(const GameObject& original, Transform* parent) {
    return CopyOf(original, parent, "");
}

GameObject& Assets::InstantiateClone(const std::string& prefabPath, Transform* parent) {
    return Build(LoadPrefab(prefabPath), "", parent,
                 [](GameObject& root) { root.SetName(root.name() + kClone); });
}

GameObject& Assets::InstantiateClone(const PrefabPtr& prefab, Transform* parent) {
    return Build(prefab, "", parent, [](GameObject& root) { root.SetName(root.name() + kClone); });
}

GameObject& Assets::InstantiateClone(const GameObject& original, Transform* parent) {
    return CopyOf(original, parent, kClone);
}

size_t Assets::UnloadUnusedAssets() {
    Scene& scene = SceneManager::Active();
    if (scene.inFrame()) scene.GetSystem<DeferredUnload>().pending = true;
    return FreeUnused();
}

void Assets::AddUnloadHook(const std::string& name, UnloadHook hook) {
    State().hooks[name] = std::move(hook);
}

void Assets::RemoveUnloadHook(const std::string& name) {
    State().hooks.erase(name);
}

void Assets::Reset() {
    State().prefabs.clear();
}

} // namespace eng
