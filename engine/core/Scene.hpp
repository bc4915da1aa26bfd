#pragma once
// The world of objects and the fixed frame order.
//
// One frame, one fixed step of Time::deltaTime():
//   1 input, 2 Start of new behaviours, 3 Update (creation order), 4 due invocations,
//   5 physics and contact callbacks, 6 LateUpdate, 7 visibility callbacks, 8 deferred destruction.
// Game code never depends on the order of two objects' Updates; it depends on this order of phases.
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/core/SlotBits.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Behaviour;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject& CreateObject(const std::string& name = "GameObject");
    GameObject* Find(const std::string& nameOrPath) const;
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }
    size_t objectCount() const { return m_objects.size(); }

    // Runs one whole frame.
    void Step();
    bool inFrame() const { return m_inFrame; }

    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component);
    // Destroys at once (scene loads, tests): OnDestroy runs now.
    void DestroyImmediate(GameObject& object);
    // Every object except those marked to survive scene loads.
    void DestroyAllExceptSurvivors();
    void DestroyAll();

    // While building a hierarchy (a prefab), Awake waits until the whole hierarchy exists.
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild();

    // Systems by type; created on first request.
    template <typename T> T& GetSystem() {
        auto it = m_systems.find(typeid(T));
        if (it == m_systems.end()) {
            auto sys = std::make_unique<T>();
            T& ref = *sys;
            m_systemOrder.push_back(sys.get());
            m_systems.emplace(typeid(T), std::move(sys));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <typename T> T* FindSystem() const {
        auto it = m_systems.find(typeid(T));
        return it == m_systems.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Broadcasts focus changes to every active behaviour.
    void SendApplicationFocus(bool focused);

    // Internal, used by GameObject and Behaviour.
    void RegisterBehaviour(Behaviour& b);
    // A behaviour was enabled or disabled, its object switched on or off, or it awoke or started: it
    // joins or leaves the lists of those to start and those to update.
    void BehaviourSwitched(const Behaviour& b);
    // A behaviour is being deleted: its slot stays empty until the list is next compacted.
    void BehaviourGone(const Behaviour& b);
    // Behaviours the Update pass (or the LateUpdate pass) would run now (tests and benchmarks).
    size_t runningBehaviourCount(bool late = false) const;
    void RequestAwake(Behaviour& b);
    void Schedule(Behaviour& b, std::string_view name, float delay, float rate, bool repeating);
    void Cancel(const Behaviour& b, const std::string_view* name);
    bool IsScheduled(const Behaviour& b, const std::string_view* name) const;
    size_t pendingInvocations() const { return m_invocations.size(); }
    static void ReportUnknownMethod(const Behaviour& b, const std::string& name);

private:
    struct Invocation {
        Handle<Behaviour> target;
        // The name as the behaviour registered it: scheduling copies no string.
        const std::string* name;
        // Looked up once when scheduled: a behaviour's registered methods are never removed and a
        // re-registration replaces the function in place, so this stays the one the name finds.
        const std::function<void()>* method;
        double due;
        float rate;
        bool repeating;
        bool cancelled;
    };
    struct DelayedDestroy {
        Handle<GameObject> object;
        double due;
    };

    void RunStarts();
    void RunUpdates(bool late);
    // Runs the Update or LateUpdate of m_behaviours[i] when it is started, active and enabled.
    void RunUpdate(size_t i, bool late);
    // Drops the empty slots of deleted behaviours; the others keep their order.
    void CompactBehaviours();
    void RunInvocations();
    void RunDelayedDestroys();
    void FlushDestroyed();
    void DeleteObjectTree(GameObject& object);
    void FlushAwakes();

    std::vector<std::unique_ptr<GameObject>> m_objects;
    // Creation order; null once deleted (a behaviour leaves its slot in OnDetach, before it is freed).
    // Plain pointers: the passes read this list for every running behaviour every frame, and a handle
    // would cost one more scattered read each.
    std::vector<Behaviour*> m_behaviours;
    std::vector<Handle<Behaviour>> m_pendingAwake;
    // By slot of m_behaviours: those started, enabled and active whose class has an Update (LateUpdate)
    // of its own (the two update passes), and those awake, enabled and active but not started (the start
    // pass). Most behaviours of a race sit on pooled course objects that are switched off, and most of
    // the others have no LateUpdate; the passes never look at them, and each switch moves one behaviour
    // in or out.
    SlotBits m_updating;
    SlotBits m_lateUpdating;
    SlotBits m_startable;
    size_t m_goneBehaviours = 0; // empty slots in m_behaviours
    std::vector<Invocation> m_invocations;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<GameObject*> m_dead; // objects deleted by the current flush (capacity kept)
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> m_systems;
    std::vector<SceneSystem*> m_systemOrder;
    uint64_t m_nextId = 1;
    int m_buildDepth = 0;
    bool m_inFrame = false;
    bool m_destroyQueued = false;
    // Something may be cancelled or have lost its behaviour since RunInvocations last swept the list.
    bool m_sweepInvocations = false;
};

} // namespace eng
