/*
 * Creates, finds and destroys objects through their scene, and carries activity changes down the
 * object tree. A switch runs in two passes over the subtree: RefreshActivity first lets the
 * components bring their state and the scene's lists up to date, then NotifyActiveChanged sends
 * the callbacks. Destruction likewise goes in steps: MarkDestroyPending flags a subtree, and
 * DeleteComponentsMarked detaches and frees an object's flagged components.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

#include <algorithm>

namespace eng {

GameObject::GameObject(Scene& scene, std::string name, uint64_t id)
    : m_scene(&scene), m_name(std::move(name)), m_id(id), m_transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(const std::string& name) {
    return SceneManager::Active().CreateObject(name);
}

GameObject* GameObject::Find(const std::string& name) {
    return SceneManager::Active().Find(name);
}

void GameObject::Destroy(GameObject* object, float delay) {
    if (object) object->scene().Destroy(*object, delay);
}

void GameObject::Destroy(Component* component) {
    if (component) component->gameObject().scene().Destroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root of the tree, whichever object in it was given.
    if (object) object->transform().root().gameObject().m_dontDestroyOnLoad = true;
}

void GameObject::SetLayer(int layer) {
    const int clamped = std::clamp(layer, 0, 31);
    if (clamped == m_layer) return;
    m_layer = clamped;
    m_transform.NotifyOwnWatchers(); // colliders filter their pairs by layer
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : m_transform.children())
        c->gameObject().SetLayerRecursively(layer);
}

// Walks up from this object, stopping at the first one switched off, then stores the answer
// together with the current stamp.
bool GameObject::RecomputeActive() const {
    bool active = true;
    for (const Transform* t = &m_transform; t && active; t = t->parent())
        active = t->gameObject().m_activeSelf;
    m_activeInHierarchy = active;
    m_activeStamp = s_activityStamp;
    return active;
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    bool parentActive = !m_transform.parent() || m_transform.parent()->gameObject().activeInHierarchy();
    m_activeSelf = active;
    ActivityMayHaveChanged();
    // Under an inactive parent the object was inactive before and stays so, and no component needs
    // to hear of it.
    if (!parentActive) return;
    RefreshActivity();
    NotifyActiveChanged(!active);
}

void GameObject::RefreshActivity() {
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnActivityRefresh();
    for (Transform* c : m_transform.children())
        if (c->gameObject().m_activeSelf) c->gameObject().RefreshActivity();
}

// The whole subtree below a changed object flips with it, except parts that were inactive themselves.
void GameObject::NotifyActiveChanged(bool wasActive) {
    if (!m_activeSelf && !wasActive) return;
    bool now = activeInHierarchy();
    // A callback earlier in the pass may have switched an object above back; this part then has no
    // change to report.
    if (now == wasActive) return;
    // Going by index keeps the loop valid when a callback attaches another component and the
    // vector reallocates.
    for (size_t i = 0; i < m_components.size(); ++i)
        if (!m_components[i]->destroyPending()) m_components[i]->OnActiveChanged(now);
    for (Transform* c : m_transform.children()) {
        GameObject& child = c->gameObject();
        if (child.m_activeSelf) child.NotifyActiveChanged(wasActive);
    }
}

// A new parent switches nobody's OnEnable or OnDisable, but the lists of what runs must follow.
void GameObject::HierarchyChanged(bool wasActive) {
    if (m_activeSelf && activeInHierarchy() != wasActive) RefreshActivity();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->m_gameObject = this;
    Component& ref = *c;
    m_components.push_back(std::move(c));
    // The component is owned by the list and knows its object before OnAttach, which may therefore
    // reach the object and its scene.
    ref.OnAttach();
}

void GameObject::MarkDestroyPending() {
    m_destroyPending = true;
    for (auto& c : m_components)
        c->m_destroyPending = true;
    for (Transform* t : m_transform.children())
        t->gameObject().MarkDestroyPending();
}

void GameObject::DeleteComponentsMarked() {
    // The marked components detach before the first is freed, so OnDetach can still reach a
    // sibling that goes in the same call.
    for (auto& c : m_components)
        if (c->m_destroyPending) c->OnDetach();
    std::erase_if(m_components, [](const std::unique_ptr<Component>& c) { return c->m_destroyPending; });
}

Transform& Component::transform() const {
    return m_gameObject->transform();
}
Scene& Component::scene() const {
    return m_gameObject->scene();
}

const std::string& Contact::otherName() const {
    return other->name();
}
int Contact::otherLayer() const {
    return other->layer();
}
Transform& Contact::otherTransform() const {
    return other->transform();
}
Transform* Contact::otherParent() const {
    return other->transform().parent();
}

} // namespace eng
