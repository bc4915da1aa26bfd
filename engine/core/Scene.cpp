#include "engine/core/Scene.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <typeinfo>

namespace eng {
namespace {
// Invocations due within this margin of the current time run now: frame times are multiples of 1/60,
// and a delay like 1.0 must not slip a frame through rounding.
constexpr double kDueEpsilon = 1e-6;

std::string DemangledTypeName(const Behaviour& b) {
    const char* raw = typeid(b).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}
} // namespace

Scene::Scene() = default;

Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateObject(const std::string& name) {
    m_objects.push_back(std::make_unique<GameObject>(*this, name, m_nextId++));
    return *m_objects.back();
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string first = nameOrPath.substr(0, slash);
    for (const auto& o : m_objects) {
        if (o->destroyPending() || !o->activeInHierarchy() || o->name() != first) continue;
        if (slash == std::string::npos) return o.get();
        if (o->transform().parent()) continue;
        if (Transform* t = o->transform().Find(nameOrPath.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : m_objects)
        if (!o->transform().parent() && !o->destroyPending()) roots.push_back(o.get());
    return roots;
}

void Scene::RegisterBehaviour(Behaviour& b) {
    b.m_slot = m_behaviours.size();
    m_behaviours.push_back(&b);
    m_updating.Resize(m_behaviours.size());
    m_lateUpdating.Resize(m_behaviours.size());
    m_startable.Resize(m_behaviours.size());
    BehaviourSwitched(b);
}

void Scene::BehaviourSwitched(const Behaviour& b) {
    if (b.m_slot >= m_behaviours.size() || m_behaviours[b.m_slot] != &b) return;
    const bool on = b.m_enabled && b.m_active;
    m_updating.Set(b.m_slot, on && b.m_started && b.m_ownUpdate && !b.m_updatePaused);
    m_lateUpdating.Set(b.m_slot, on && b.m_started && b.m_ownLateUpdate);
    m_startable.Set(b.m_slot, on && b.m_awoken && !b.m_started);
}

void Scene::BehaviourGone(const Behaviour& b) {
    if (b.m_slot >= m_behaviours.size() || m_behaviours[b.m_slot] != &b) return;
    m_updating.Set(b.m_slot, false);
    m_lateUpdating.Set(b.m_slot, false);
    m_startable.Set(b.m_slot, false);
    m_behaviours[b.m_slot] = nullptr;
    ++m_goneBehaviours;
}

size_t Scene::runningBehaviourCount(bool late) const {
    const SlotBits& bits = late ? m_lateUpdating : m_updating;
    size_t count = 0;
    for (size_t i = bits.Next(0, m_behaviours.size()); i != SlotBits::npos;
         i = bits.Next(i + 1, m_behaviours.size()))
        ++count;
    return count;
}

void Scene::RequestAwake(Behaviour& b) {
    m_pendingAwake.emplace_back(&b);
    if (m_buildDepth == 0) FlushAwakes();
}

void Scene::EndBuild() {
    if (m_buildDepth > 0 && --m_buildDepth == 0) FlushAwakes();
}

void Scene::FlushAwakes() {
    // Awake may create more objects; take them in arrival order.
    for (size_t i = 0; i < m_pendingAwake.size(); ++i) {
        Behaviour* b = m_pendingAwake[i].get();
        if (!b || b->m_awoken || b->destroyPending() || !b->gameObject().activeInHierarchy()) continue;
        b->m_awoken = true;
        BehaviourSwitched(*b);
        b->Awake();
        if (b->m_enabled && !b->destroyPending()) b->OnEnable();
    }
    m_pendingAwake.clear();
}

void Scene::Step() {
    m_inFrame = true;
    for (size_t i = 0; i < m_systemOrder.size(); ++i)
        m_systemOrder[i]->OnInputPhase(*this);
    FlushAwakes();
    RunStarts();
    RunUpdates(false);
    RunInvocations();
    for (size_t i = 0; i < m_systemOrder.size(); ++i)
        m_systemOrder[i]->OnPhysicsPhase(*this);
    RunUpdates(true);
    for (size_t i = 0; i < m_systemOrder.size(); ++i)
        m_systemOrder[i]->OnVisibilityPhase(*this);
    RunDelayedDestroys();
    FlushDestroyed();
    m_inFrame = false;
    Time::AdvanceFrame();
}

// Only behaviours awake, active and enabled but not started yet are looked at (in a race that is almost
// none, every frame), in creation order. Those registered during the pass wait for the next frame.
void Scene::RunStarts() {
    const size_t n = m_behaviours.size();
    for (size_t i = m_startable.Next(0, n); i != SlotBits::npos; i = m_startable.Next(i + 1, n)) {
        Behaviour* b = m_behaviours[i];
        if (!b || b->m_started || !b->m_awoken || !b->isActiveAndEnabled()) continue;
        b->m_started = true;
        BehaviourSwitched(*b);
        b->Start();
    }
}

void Scene::RunUpdate(size_t i, bool late) {
    Behaviour* b = m_behaviours[i];
    if (!b || !b->m_started || !b->isActiveAndEnabled()) return;
    if (late)
        b->LateUpdate();
    else
        b->Update();
}

// In creation order, over the running ones only. A behaviour a callback switches on after the current
// one runs in the same pass, one switched off does not, as in a pass asking every behaviour in turn.
void Scene::RunUpdates(bool late) {
    const SlotBits& bits = late ? m_lateUpdating : m_updating;
    const size_t n = m_behaviours.size();
    for (size_t i = bits.Next(0, n); i != SlotBits::npos; i = bits.Next(i + 1, n))
        RunUpdate(i, late);
}

void Scene::Schedule(Behaviour& b, std::string_view name, float delay, float rate, bool repeating) {
    const auto entry = b.m_methods.find(name);
    if (entry == b.m_methods.end()) {
        ReportUnknownMethod(b, std::string(name));
        return;
    }
    double due = Time::timeAsDouble() + std::max(0.0f, delay);
    m_invocations.push_back(
        {Handle<Behaviour>(&b), &entry->first, &entry->second, due, std::max(0.0f, rate), repeating, false});
}

void Scene::ReportUnknownMethod(const Behaviour& b, const std::string& name) {
    const std::string cls = DemangledTypeName(b);
    if (Behaviour::UnknownNamesFatal()) {
        std::fprintf(stderr, "%s has no method '%s' to invoke (a programming error)\n", cls.c_str(),
                     name.c_str());
        std::abort();
    }
    static std::set<std::string> reported; // once per class and name, so a repeating call cannot flood
    if (reported.insert(cls + "::" + name).second)
        std::fprintf(stderr, "%s has no method '%s'; the call is ignored\n", cls.c_str(), name.c_str());
}

void Scene::Cancel(const Behaviour& b, const std::string_view* name) {
    for (auto& inv : m_invocations)
        if (inv.target.get() == &b && (!name || *inv.name == *name)) {
            inv.cancelled = true;
            m_sweepInvocations = true;
        }
}

bool Scene::IsScheduled(const Behaviour& b, const std::string_view* name) const {
    return std::any_of(m_invocations.begin(), m_invocations.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.target.get() == &b && (!name || *inv.name == *name);
    });
}

// Invocations run whether or not their object is active or their behaviour enabled: the course hides a
// pooled bar while it falls and sets it upright later, and switches a coin's effect off after the coin
// has hidden. Only destroying the object (its handle reads empty, or it is being destroyed this frame)
// or CancelInvoke stops one. Each entry runs at most once a frame.
void Scene::RunInvocations() {
    const double now = Time::timeAsDouble() + kDueEpsilon;
    const size_t n = m_invocations.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_invocations[i].cancelled || m_invocations[i].due > now) continue;
        Behaviour* b = m_invocations[i].target.get();
        if (!b || b->destroyPending()) {
            m_invocations[i].cancelled = true;
            m_sweepInvocations = true;
            continue;
        }
        if (!m_invocations[i].repeating) {
            m_invocations[i].cancelled = true;
            m_sweepInvocations = true;
        }
        const std::function<void()>* method = m_invocations[i].method; // the vector may grow
        (*method)();
        Invocation& inv = m_invocations[i];
        if (inv.repeating && !inv.cancelled) inv.due = std::max(inv.due + inv.rate, now - kDueEpsilon);
    }
    // Entries leave once cancelled or once their behaviour is gone; with neither since the last sweep
    // (most frames of a race) there is nothing to take out.
    if (!m_sweepInvocations) return;
    m_sweepInvocations = false;
    std::erase_if(m_invocations, [](const Invocation& inv) { return inv.cancelled || !inv.target; });
}

void Scene::Destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        m_delayedDestroys.push_back({Handle<GameObject>(&object), Time::timeAsDouble() + delay});
        return;
    }
    object.MarkDestroyPending();
    m_destroyQueued = true;
}

void Scene::Destroy(Component& component) {
    component.m_destroyPending = true;
    m_destroyQueued = true;
}

void Scene::RunDelayedDestroys() {
    const double now = Time::timeAsDouble() + kDueEpsilon;
    for (auto& d : m_delayedDestroys)
        if (d.object && d.due <= now) Destroy(*d.object);
    std::erase_if(m_delayedDestroys, [&](const DelayedDestroy& d) { return !d.object || d.due <= now; });
}

void Scene::DestroyImmediate(GameObject& object) {
    object.MarkDestroyPending();
    m_destroyQueued = true;
    FlushDestroyed();
}

void Scene::DestroyAllExceptSurvivors() {
    for (GameObject* root : RootObjects())
        if (!root->dontDestroyOnLoad()) root->MarkDestroyPending();
    m_destroyQueued = true;
    FlushDestroyed();
}

void Scene::DestroyAll() {
    for (GameObject* root : RootObjects())
        root->MarkDestroyPending();
    m_destroyQueued = true;
    FlushDestroyed();
    m_systems.clear();
    m_systemOrder.clear();
    m_invocations.clear();
    m_delayedDestroys.clear();
    m_behaviours.clear();
    m_pendingAwake.clear();
    m_updating.Clear();
    m_lateUpdating.Clear();
    m_startable.Clear();
    m_goneBehaviours = 0;
}

void Scene::FlushDestroyed() {
    // Behaviours are deleted only here, so the lists need compacting only after a flush.
    if (!m_destroyQueued) return;
    m_sweepInvocations = true; // behaviours with pending invocations may go now
    // OnDestroy may destroy more; loop until nothing new is marked.
    while (m_destroyQueued) {
        m_destroyQueued = false;
        // By index: OnDestroy may create objects or add components, which moves both vectors.
        for (size_t i = 0; i < m_objects.size(); ++i) {
            for (size_t k = 0; k < m_objects[i]->components().size(); ++k) {
                Component* c = m_objects[i]->components()[k].get();
                Behaviour* b = c->asBehaviour();
                if (!b || !c->destroyPending() || !b->m_awoken || b->m_destroyNotified) continue;
                b->m_destroyNotified = true;
                if (b->m_enabled && b->gameObject().activeInHierarchy()) b->OnDisable();
                b->OnDestroy();
            }
        }
        std::vector<GameObject*>& dead = m_dead;
        dead.clear();
        for (auto& o : m_objects)
            if (o->destroyPending()) dead.push_back(o.get());
        for (GameObject* o : dead)
            for (auto* sys : m_systemOrder)
                sys->OnObjectDestroyed(*o);
        for (auto& o : m_objects)
            o->DeleteComponentsMarked();
        std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending(); });
    }
    // Empty slots cost the passes a bit each; the list closes up once a good share of it is empty.
    if (m_goneBehaviours > 64 && m_goneBehaviours * 4 > m_behaviours.size()) CompactBehaviours();
}

void Scene::CompactBehaviours() {
    std::erase(m_behaviours, nullptr);
    m_goneBehaviours = 0;
    for (SlotBits* bits : {&m_updating, &m_lateUpdating, &m_startable}) {
        bits->Clear();
        bits->Resize(m_behaviours.size());
    }
    for (size_t i = 0; i < m_behaviours.size(); ++i) {
        m_behaviours[i]->m_slot = i;
        BehaviourSwitched(*m_behaviours[i]);
    }
}

void Scene::SendApplicationFocus(bool focused) {
    for (size_t i = 0; i < m_behaviours.size(); ++i)
        if (Behaviour* b = m_behaviours[i]; b && b->isActiveAndEnabled()) b->OnApplicationFocus(focused);
}

} // namespace eng
