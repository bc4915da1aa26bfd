/*
 * Composes world placement from local values by walking the parent chain, and turns world-space
 * writes back into local ones. Setters write the local values and then call Stamp, which dates the
 * change for chainStamp and the matrix cache and calls the watchers at or below the transform.
 * Parent links, child lists and the m_watchedBelow counts describe the same tree, so SetParent and
 * the destructor change them together.
 */
#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Transform::~Transform() {
    // The object's components (its watchers) went first; any watcher left just stops hearing.
    for (TransformWatcher* w = m_watchers; w; w = w->m_nextWatcher)
        w->m_watched = nullptr;
    if (m_parent) {
        m_parent->CountWatchers(-m_watchedBelow);
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // The children of a deleted object go with it; one that does not is a root from here.
    const bool wasActive = m_owner->activeSelf() && (!m_parent || m_parent->gameObject().activeInHierarchy());
    if (!m_children.empty()) GameObject::ActivityMayHaveChanged();
    for (Transform* c : m_children) {
        c->m_parent = nullptr;
        c->Stamp(); // now a root: its world placement is its local one
        if (!c->m_owner->destroyPending()) c->m_owner->HierarchyChanged(wasActive);
    }
}

const std::string& Transform::name() const {
    return m_owner->name();
}

// Unit length is restored on each write, so repeated Rotate calls do not pile up rounding error.
// The true passed to Stamp spares watchers here that ignore their own transform's turns; those on
// descendants are still told.
void Transform::SetLocalRotation(const Quaternion& q) {
    m_localRotation = glm::normalize(q);
    Stamp(true);
}

// SetParent stamps the transform it moves, so the result rises even when the move leaves behind an
// ancestor with a newer stamp.
uint64_t Transform::chainStamp() const {
    uint64_t newest = m_changeStamp;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        newest = std::max(newest, p->m_changeStamp);
    return newest;
}

Quaternion Transform::rotation() const {
    Quaternion q = m_localRotation;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        q = p->m_localRotation * q;
    return q;
}

// Multiplies axis by axis and ignores the rotations between levels, so under a turned, unevenly
// scaled parent it is not the stretch that localToWorldMatrix applies.
Vector3 Transform::lossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* p = m_parent; p; p = p->m_parent)
        s *= p->m_localScale;
    return s;
}

Matrix4 Transform::localMatrix() const {
    return glm::translate(Matrix4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
           glm::scale(Matrix4(1.0f), m_localScale);
}

Matrix4 Transform::localToWorldMatrix() const {
    // A hit still walks the chain but multiplies nothing. The cache is dated with the global
    // counter: built at 12 with the chain at 7, it survives stamp 13 on an unrelated transform,
    // while 13 on an ancestor makes chainStamp 13 and forces a rebuild.
    if (m_worldStamp != 0 && chainStamp() <= m_worldStamp) return m_world;
    const Matrix4 local = localMatrix();
    m_world = m_parent ? m_parent->localToWorldMatrix() * local : local;
    // Stamps only grow: the newest so far dates this answer (0 while none was handed out: not kept).
    m_worldStamp = s_lastChangeStamp;
    return m_world;
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = m_localPosition + m_localRotation * (m_localScale * p);
    return m_parent ? m_parent->TransformPoint(local) : local;
}

// Undoes TransformPoint from the root down: translation, then rotation, then scale. With position
// 1, scale 2 and no turn, x = 7 gives (7 - 1) / 2 = 3. An axis scaled to 0 has no inverse and
// yields 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Vector3 s = m_localScale;
    Vector3 unrotated = glm::inverse(m_localRotation) * (inParent - m_localPosition);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, s.x), safeDiv(unrotated.y, s.y), safeDiv(unrotated.z, s.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::SetPosition(const Vector3& p) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Stamp();
}

void Transform::SetRotation(const Quaternion& q) {
    m_localRotation = glm::normalize(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
    Stamp(true);
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    // Multiplying on the right turns about the object's own axes; multiplying the world rotation
    // on the left turns about the world's.
    if (space == Space::Self) {
        SetLocalRotation(m_localRotation * math::AngleAxis(degrees, axis));
    } else {
        SetRotation(math::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::Rotate(const Vector3& e, Space space) {
    Quaternion q = math::Euler(e);
    if (space == Space::Self) {
        SetLocalRotation(m_localRotation * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    if (math::SqrMagnitude(dir) < 1e-12f) return;
    SetRotation(math::LookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_parent) return;
    // Refuse cycles: an object cannot become a child of its own descendant.
    for (Transform* p = parent; p; p = p->m_parent)
        if (p == this) return;
    // Activity and world values are read through the old parent, so they must be taken before
    // m_parent changes.
    const bool wasActive = m_owner->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (m_parent) {
        m_parent->CountWatchers(-m_watchedBelow);
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    GameObject::ActivityMayHaveChanged();
    if (parent) {
        parent->m_children.push_back(this);
        parent->CountWatchers(m_watchedBelow);
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3(1.0f);
        // A world scale of 3 under a parent scale of 2 becomes 1.5; under 0 it is kept as 3, since
        // no local value could restore it.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                        safeDiv(worldScale.z, ps.z)};
    }
    // Also announces m_localScale, written above without a stamp; with keepWorld, watchers called
    // by the two setters still saw the old scale.
    Stamp(); // a new chain above, even when the local values stay
    m_owner->HierarchyChanged(wasActive);
}

Transform* Transform::FindDirect(std::string_view name) const {
    for (Transform* c : m_children)
        if (c->name() == name) return c;
    return nullptr;
}

// Each round takes one name: "a/b" looks up a, then b below it. An empty path gives nullptr, a
// trailing slash is ignored, and among children of the same name the first wins.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (t && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        t = t->FindDirect(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &other) return true;
    return false;
}

void Transform::AddWatcher(TransformWatcher& w) {
    if (w.m_watched == this) return;
    if (w.m_watched) w.m_watched->RemoveWatcher(w);
    w.m_watched = this;
    w.m_nextWatcher = m_watchers;
    m_watchers = &w;
    CountWatchers(1);
}

void Transform::RemoveWatcher(TransformWatcher& w) {
    if (w.m_watched != this) return;
    for (TransformWatcher** link = &m_watchers; *link; link = &(*link)->m_nextWatcher) {
        if (*link != &w) continue;
        *link = w.m_nextWatcher;
        break;
    }
    w.m_watched = nullptr;
    w.m_nextWatcher = nullptr;
    CountWatchers(-1);
}

void Transform::NotifyOwnWatchers() const {
    NotifyOwnWatchers(false);
}

void Transform::NotifyOwnWatchers(bool turnOnly) const {
    // The next link is read after the call, so OnWatchedChange must not remove its watcher:
    // RemoveWatcher nulls that link and the walk would stop early.
    for (TransformWatcher* w = m_watchers; w; w = w->m_nextWatcher)
        if (!(turnOnly && w->m_ignoresOwnTurns)) w->OnWatchedChange();
}

// Below the changed transform everything moves, whatever changed.
void Transform::NotifyWatchersBelow(bool turnOnly) const {
    NotifyOwnWatchers(turnOnly);
    for (const Transform* c : m_children)
        if (c->m_watchedBelow != 0) c->NotifyWatchersBelow(false);
}

void Transform::CountWatchers(int64_t delta) {
    if (delta == 0) return;
    for (Transform* t = this; t; t = t->m_parent)
        t->m_watchedBelow += delta;
}

// A root reports 0, the same as a first child.
int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

} // namespace eng
