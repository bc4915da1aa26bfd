/*
 * Keeps a behaviour's switches in step with the scene's lists of what runs: a change that can put
 * it in or out of a pass is told to the scene first, and the callbacks come after. Waking is left
 * to the scene, requested on attach or at the first activation, and until then OnEnable and
 * OnDisable are held back here. Methods are kept by name for CallMethod, while timed invocations
 * are handed straight to the scene.
 */
#include "engine/core/Behaviour.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace eng {
namespace {
#ifdef NDEBUG
bool g_unknownNamesFatal = false;
#else
bool g_unknownNamesFatal = true;
#endif
} // namespace

void Behaviour::SetUnknownNamesFatal(bool fatal) {
    g_unknownNamesFatal = fatal;
}
bool Behaviour::UnknownNamesFatal() {
    return g_unknownNamesFatal;
}

// OnDetach has normally taken the behaviour out of the scene's lists already; this covers a subclass
// whose OnDetach forgets to pass it on, so the lists never hold a freed behaviour.
Behaviour::~Behaviour() {
    if (attached()) scene().BehaviourGone(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (attached()) scene().BehaviourSwitched(*this);
    if (!m_awoken || !gameObject().activeInHierarchy()) return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

void Behaviour::Update() {
    StopUpdates(false);
}

void Behaviour::LateUpdate() {
    StopUpdates(true);
}

// The base Update and LateUpdate land here when called; the flag is cleared once and nothing here
// sets it again.
void Behaviour::StopUpdates(bool late) {
    bool& own = late ? m_ownLateUpdate : m_ownUpdate;
    if (!own) return;
    own = false;
    if (attached()) scene().BehaviourSwitched(*this);
}

void Behaviour::PauseUpdates(bool paused) {
    if (paused == m_updatePaused) return;
    m_updatePaused = paused;
    if (attached()) scene().BehaviourSwitched(*this);
}

void Behaviour::OnActivityRefresh() {
    m_active = gameObject().activeInHierarchy();
    scene().BehaviourSwitched(*this);
}

void Behaviour::OnAttach() {
    m_active = gameObject().activeInHierarchy();
    scene().RegisterBehaviour(*this);
    if (m_active) scene().RequestAwake(*this);
}

void Behaviour::OnDetach() {
    scene().BehaviourGone(*this);
}

void Behaviour::OnActiveChanged(bool active) {
    // The first activation only asks for waking; a behaviour that woke before gets OnEnable or
    // OnDisable directly, unless it is disabled.
    if (active && !m_awoken) {
        scene().RequestAwake(*this);
        return;
    }
    if (!m_awoken || !m_enabled) return;
    if (active)
        OnEnable();
    else
        OnDisable();
}

void Behaviour::RegisterMethod(const std::string& name, std::function<void()> fn) {
    m_methods[name] = std::move(fn);
}

void Behaviour::CallMethod(const std::string& name) {
    auto it = m_methods.find(name);
    if (it == m_methods.end()) {
        Scene::ReportUnknownMethod(*this, name);
        return;
    }
    it->second();
}

void Behaviour::Invoke(std::string_view name, float delay) {
    scene().Schedule(*this, name, delay, 0.0f, false);
}

void Behaviour::InvokeRepeating(std::string_view name, float delay, float rate) {
    scene().Schedule(*this, name, delay, rate, true);
}

void Behaviour::CancelInvoke(std::string_view name) {
    // The overload below passes null to mean every name. The pointer here is to a parameter, so it
    // holds only during the call.
    scene().Cancel(*this, &name);
}
void Behaviour::CancelInvoke() {
    scene().Cancel(*this, nullptr);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return scene().IsScheduled(*this, &name);
}
bool Behaviour::IsInvoking() const {
    return scene().IsScheduled(*this, nullptr);
}

} // namespace eng
