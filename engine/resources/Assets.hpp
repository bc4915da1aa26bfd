#pragma once
// Prefabs by path, instantiation, and the release of cached assets that nothing uses any more.
//
// Design:
// - LoadPrefab("Tool/ObstacleHorizon") reads "<assets>/Tool/ObstacleHorizon.json" once; the parsed
//   prefab is cached by path and shared. Errors are ResourceError naming the path (and the line for
//   syntax errors, the object and field or component type otherwise).
// - Instantiate builds the whole hierarchy inside Scene::BeginBuild()/EndBuild(), so every Awake runs
//   once the complete copy exists (a behaviour may look up its children in Awake). The copy's root keeps
//   the prefab's root name (InstantiateClone appends "(Clone)"), the prefab's local transform (relative
//   to `parent` when one is given), and a PrefabInstance marker.
// - A factory that throws leaves nothing behind: the half-built copy is destroyed and the error, naming
//   the path, object and component type, is rethrown.
// - Instantiate(GameObject&) copies a live object by rebuilding its source prefab node. Limitation: only
//   the root's name, local transform, layer, tag and active flag are taken from the original; every other
//   change made at run time (component fields, added or removed children) is not copied. An object that
//   was not built from a prefab cannot be copied (ResourceError).
// - UnloadUnusedAssets() drops cached prefabs that no live instance holds, then runs the hooks other
//   modules register for their own caches (animation clips here; textures and meshes in the renderer).
//   Called inside a frame, it runs once more at the start of the next frame, when the objects destroyed
//   in this one (destruction is deferred to the frame's end) have let go of their assets.
#include "engine/math/Math.hpp"
#include "engine/resources/Prefab.hpp"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;
class Transform;

class Assets {
public:
    using PrefabPtr = std::shared_ptr<const Prefab>;
    // A hook frees what its cache holds unused and returns how many assets it freed.
    using UnloadHook = std::function<size_t()>;

    static PrefabPtr LoadPrefab(const std::string& path);
    static bool IsPrefabCached(const std::string& path);

    static GameObject& Instantiate(const std::string& prefabPath, Transform* parent = nullptr);
    static GameObject& Instantiate(const PrefabPtr& prefab, Transform* parent = nullptr);
    // Places the copy's root at a world position and rotation.
    static GameObject& Instantiate(const PrefabPtr& prefab, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    // As Instantiate, with "(Clone)" appended to the root's name.
    static GameObject& InstantiateClone(const std::string& prefabPath, Transform* parent = nullptr);
    static GameObject& InstantiateClone(const PrefabPtr& prefab, Transform* parent = nullptr);
    static GameObject& InstantiateClone(const GameObject& original, Transform* parent = nullptr);

    // Returns the number of assets freed (prefabs and whatever the hooks report).
    static size_t UnloadUnusedAssets();
    // Registered under a name; registering the same name again replaces the hook.
    static void AddUnloadHook(const std::string& name, UnloadHook hook);
    static void RemoveUnloadHook(const std::string& name);

    // Forgets every cached prefab (instances keep theirs alive). Hooks stay registered.
    static void Reset();
};

} // namespace eng
