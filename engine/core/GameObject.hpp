#pragma once
// A named object in the scene: a layer, an active flag, a transform and its components.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name, uint64_t id);
    ~GameObject() override;

    // Creates an object in the active scene.
    static GameObject& Create(const std::string& name = "GameObject");
    // First active object with this name in the active scene (or a path "a/b" from a root).
    static GameObject* Find(const std::string& name);
    // Deferred to the end of the frame (until then the object lives and updates as usual); children go
    // with their parent.
    static void Destroy(GameObject* object, float delay = 0.0f);
    static void Destroy(Component* component);
    // The object (a root) survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int layer() const { return m_layer; }
    void SetLayer(int layer); // clamped to 0..31
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    bool activeSelf() const { return m_activeSelf; }
    // Remembered between changes: game code asks many times a frame, each answer a walk to the root.
    bool activeInHierarchy() const {
        return m_activeStamp == s_activityStamp ? m_activeInHierarchy : RecomputeActive();
    }
    void SetActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return *m_scene; }
    uint64_t id() const { return m_id; }
    bool destroyPending() const { return m_destroyPending; }
    bool dontDestroyOnLoad() const { return m_dontDestroyOnLoad; }

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Depth first, this object included; inactive objects only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* c : m_transform.children())
            if (auto* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &m_transform; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Internal: called by Transform when the parent changed (or went), and by the scene.
    void HierarchyChanged(bool wasActive);
    // Internal: any object switched on or off, or any parent changed: every remembered
    // activeInHierarchy answer may be stale.
    static void ActivityMayHaveChanged() { ++s_activityStamp; }
    // Moves on whenever some object's activity may have changed.
    static uint64_t activityStamp() { return s_activityStamp; }
    void MarkDestroyPending();
    void DeleteComponentsMarked();

private:
    void Attach(std::unique_ptr<Component> c);
    void NotifyActiveChanged(bool wasActive);
    // Every component from here down, except below objects switched off themselves, hears
    // OnActivityRefresh.
    void RefreshActivity();
    bool RecomputeActive() const;

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* c : m_transform.children())
            c->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    Scene* m_scene;
    std::string m_name;
    std::string m_tag;
    uint64_t m_id;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    bool m_dontDestroyOnLoad = false;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    // activeInHierarchy as of activity stamp m_activeStamp: good while no switch or parent change
    // happened anywhere since.
    static inline uint64_t s_activityStamp = 1;
    mutable uint64_t m_activeStamp = 0;
    mutable bool m_activeInHierarchy = false;
};

} // namespace eng
