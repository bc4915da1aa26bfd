#pragma once
#include "engine/core/Object.hpp"

namespace eng {

class Behaviour;
class GameObject;
class Transform;
class Scene;

// Anything attached to a game object: behaviours, colliders, renderers, sources, GUI elements.
class Component : public Object {
public:
    GameObject& gameObject() const { return *m_gameObject; }
    bool attached() const { return m_gameObject != nullptr; }
    Transform& transform() const;
    Scene& scene() const;
    bool destroyPending() const { return m_destroyPending; }
    // This component as a behaviour, or null: what dynamic_cast<Behaviour*> gives, without the type
    // search, for the loops that ask it of every component of an object (contacts, destruction).
    Behaviour* asBehaviour() const { return m_behaviour; }

    // Called once the component sits on its object (scene systems register here), and right before it
    // is deleted (they unregister here).
    virtual void OnAttach() {}
    virtual void OnDetach() {}
    // The object's activeInHierarchy changed.
    virtual void OnActiveChanged(bool /*active*/) {}
    // The object's activeInHierarchy may have changed (switched, or moved under another parent): heard
    // by every component, those being destroyed too, before any OnActiveChanged of the same switch, so
    // the lists of what takes part are right by the time any callback runs.
    virtual void OnActivityRefresh() {}

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Scene;
    GameObject* m_gameObject = nullptr;
    Behaviour* m_behaviour = nullptr;
    bool m_destroyPending = false;
};

} // namespace eng
