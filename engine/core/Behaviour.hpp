#pragma once
// Game logic attached to an object: the lifecycle callbacks the scene calls, and invocation by name.
#include "engine/core/Component.hpp"
#include "engine/core/Contact.hpp"
#include "engine/core/Transform.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class Behaviour : public Component {
public:
    Behaviour() { m_behaviour = this; }
    ~Behaviour() override;

    // Lifecycle, in the order of a frame (see Scene::Step).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The versions here tell the scene that the class has no Update (LateUpdate) of its own, and the
    // pass stops calling it: most behaviours of a race have neither. An override therefore never calls
    // them; one that wants no more calls after all says so with StopUpdates.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics contacts of this object's colliders with another object's.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

    // A renderer of this object entered or left every camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return m_enabled && m_active; }
    bool started() const { return m_started; }

    // Invocation of registered methods by name. Names must be registered first (usually in the
    // constructor). Invoking a name the class never registered is a programming error: debug builds and
    // test programs stop with the class and the name; a shipped release logs it once and goes on.
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    bool HasMethod(const std::string& name) const { return m_methods.count(name) != 0; }
    // The registered function, or null; it stays valid as long as the behaviour lives.
    const std::function<void()>* FindMethod(const std::string& name) const {
        auto it = m_methods.find(name);
        return it == m_methods.end() ? nullptr : &it->second;
    }
    void CallMethod(const std::string& name);
    // By a view of the name, so that a call with a literal builds no string.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke(); // every pending invocation of this behaviour
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    // Whether an unknown name stops the program (on by default in debug builds; every test program
    // switches it on at start).
    static void SetUnknownNamesFatal(bool fatal);
    static bool UnknownNamesFatal();

    // Takes this behaviour out of the Update or the LateUpdate pass for good.
    void StopUpdates(bool late);

    void OnAttach() override;
    void OnDetach() override;
    void OnActiveChanged(bool active) override;
    void OnActivityRefresh() override;

protected:
    // While paused the Update pass skips this behaviour (LateUpdate and the other callbacks still come):
    // for one whose Update has nothing to do until some call of its own starts work again. A behaviour
    // unpaused by a call made during the pass runs in it when it comes after the caller, as any switch.
    void PauseUpdates(bool paused);

private:
    friend class Scene;
    bool m_enabled = true;
    // The object's activeInHierarchy, kept by every switch that can change it (OnActivityRefresh): the
    // scene asks every running behaviour several times a frame.
    bool m_active = false;
    size_t m_slot = 0; // index in the scene's behaviour list
    bool m_awoken = false;
    bool m_started = false;
    bool m_destroyNotified = false;
    // Until the base Update / LateUpdate runs once, the class is taken to have its own.
    bool m_ownUpdate = true;
    bool m_ownLateUpdate = true;
    bool m_updatePaused = false;
    // Looked up by views as well as strings.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::function<void()>, NameHash, std::equal_to<>> m_methods;
};

} // namespace eng
