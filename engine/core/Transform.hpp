#pragma once
// Position, rotation and scale of a game object in its parent's space, and the hierarchy.
//
// Design: only local values are stored; world values are composed on demand by walking up the parents.
// Hierarchies here are shallow (a horse, an obstacle with a few parts), so that is cheaper than keeping
// caches coherent, and it can never be stale.
//
// Change stamps: every change of a transform's local values or of its parent stamps it with the next
// number of one process-wide counter. A system that derived something from the world placement (a
// collider's pose in the physics world) remembers latestChangeStamp() when it did; while chainStamp()
// is no newer, nothing in the chain up to the root has changed, not even its shape. Setters stamp even
// when they write the value already there: a stamp says "may have changed", never "has not". The counter
// only ever grows and is never reset: stamps are compared, never counted, so tests stay independent.
//
// Watchers: a stamp is only looked at by whoever asks, so a system holding many resting things would
// have to ask for each of them every frame. A watcher (a collider) is told instead: every stamp of its
// transform or of an ancestor reaches it at once, as does a change of its object's layer. Each transform
// counts the watchers at or below it, so a stamp where none is below (a horse's bones) costs one test,
// and the walk down from a stamped transform enters only the branches that hold watchers.
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;
class Transform;

// Hears that the world placement of its transform may have changed (see the top of this file). It must
// not change transforms from inside the call.
class TransformWatcher {
public:
    virtual void OnWatchedChange() = 0;
    Transform* watched() const { return m_watched; }

protected:
    // A watcher that looks the same however its own transform turns (a sphere centred on it) is not
    // told of that transform's own rotations, only of everything else: a pickup spinning for looks
    // costs nothing.
    void SetIgnoresOwnTurns(bool ignores) { m_ignoresOwnTurns = ignores; }

    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    ~TransformWatcher() = default;

private:
    friend class Transform;
    Transform* m_watched = nullptr;
    TransformWatcher* m_nextWatcher = nullptr;
    bool m_ignoresOwnTurns = false;
};

enum class Space { Self, World };

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}
    ~Transform() override;

    GameObject& gameObject() const { return *m_owner; }
    const std::string& name() const;

    // Local values.
    const Vector3& localPosition() const { return m_localPosition; }
    const Quaternion& localRotation() const { return m_localRotation; }
    const Vector3& localScale() const { return m_localScale; }
    Vector3 localEulerAngles() const { return math::EulerAngles(m_localRotation); }
    void SetLocalPosition(const Vector3& p) {
        m_localPosition = p;
        Stamp();
    }
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s) {
        m_localScale = s;
        Stamp();
    }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    // World values.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }

    Vector3 forward() const { return rotation() * math::kForward; }
    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }

    // Local-to-world matrix (column vectors, this engine's left-handed space).
    Matrix4 localToWorldMatrix() const;
    // Local-to-parent matrix: translation * rotation * scale.
    Matrix4 localMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    // Turns about `axis` by `degrees`, the axis in local space (Self) or world space.
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = math::kUp);

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    Transform& root();
    // keepWorld: the object stays where it is in the world; otherwise its local values are kept.
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int i) const { return m_children.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return m_children; }
    // A direct child by name, or a path "a/b/c" below this transform; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;

    // Change stamps (see the top of this file): this transform's own, the newest from here to the root,
    // and the newest handed out so far.
    uint64_t changeStamp() const { return m_changeStamp; }
    uint64_t chainStamp() const;
    static uint64_t latestChangeStamp() { return s_lastChangeStamp; }

    // A watcher watches one transform at a time; adding it elsewhere moves it.
    void AddWatcher(TransformWatcher& w);
    void RemoveWatcher(TransformWatcher& w);
    // Tells the watchers of this transform only (its object's layer changed).
    void NotifyOwnWatchers() const;

private:
    Transform* FindDirect(std::string_view name) const;
    void Stamp(bool turnOnly = false) {
        m_changeStamp = ++s_lastChangeStamp;
        if (m_watchedBelow != 0) NotifyWatchersBelow(turnOnly);
    }
    void NotifyWatchersBelow(bool turnOnly) const;
    void NotifyOwnWatchers(bool turnOnly) const;
    // Adds `delta` to the watcher count of this transform and of every ancestor.
    void CountWatchers(int64_t delta);

    static inline uint64_t s_lastChangeStamp = 0;

    GameObject* m_owner;
    Vector3 m_localPosition{0.0f};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1.0f};
    // The world matrix as of change stamp m_worldStamp (0: none yet): good while nothing from here to
    // the root has a newer stamp. The parts of a horse ask for their parents' matrices every frame.
    mutable Matrix4 m_world{1.0f};
    mutable uint64_t m_worldStamp = 0;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    uint64_t m_changeStamp = 0;             // 0: never changed since creation
    TransformWatcher* m_watchers = nullptr; // of this transform, linked through m_nextWatcher
    int64_t m_watchedBelow = 0;             // watchers of this transform and of all below it
};

} // namespace eng
