/*
 * Compares the touching pairs of this step with those of the step before and calls the behaviours
 * on both objects. Update runs SortFound, Merge and Deliver in that order, because Merge walks two
 * lists that must both be sorted by key and free of repeats. m_depth counts the report loops now
 * running: while it is above zero Update does nothing, and only the outermost Finish erases dead
 * pairs.
 */
#include "engine/physics/ContactTracker.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"

#include <algorithm>

namespace eng {

uint64_t PairKey(uint32_t serialA, uint32_t serialB) {
    // The lower serial goes into the high 32 bits, so serials (7, 3) and (3, 7) give the same key.
    if (serialA > serialB) std::swap(serialA, serialB);
    return (static_cast<uint64_t>(serialA) << 32) | serialB;
}

void ContactTracker::SortFound() {
    std::sort(m_found.begin(), m_found.end(),
              [](const FoundPair& x, const FoundPair& y) { return x.key < y.key; });
    // Bullet keeps one manifold per pair of objects, but nothing breaks if it ever gives two.
    size_t out = 0;
    for (size_t i = 0; i < m_found.size(); ++i) {
        // Keys 5, 5, 9 become 5, 9: the second 5 gives its points to the first, as far as there is
        // room, and 9 moves down one slot.
        if (out > 0 && m_found[out - 1].key == m_found[i].key) {
            for (int k = 0; k < m_found[i].count; ++k)
                m_found[out - 1].AddPoint(m_found[i].points[static_cast<size_t>(k)]);
            continue;
        }
        if (out != i) m_found[out] = m_found[i];
        ++out;
    }
    m_found.resize(out);
}

void ContactTracker::Merge() {
    m_next.clear();
    size_t i = 0, j = 0;
    while (i < m_pairs.size() || j < m_found.size()) {
        // With old keys 3, 5 and found keys 5, 8, pair 3 ends, 5 carries on and 8 is new. The
        // smaller key is always taken first, so m_next comes out sorted, as Touching's binary
        // search needs.
        if (j == m_found.size() || (i < m_pairs.size() && m_pairs[i].key < m_found[j].key)) {
            m_ended.push_back(std::move(m_pairs[i++]));
            continue;
        }
        const FoundPair& f = m_found[j++];
        if (i < m_pairs.size() && m_pairs[i].key == f.key) {
            // Moving the old pair keeps its heard flags, which is what makes Deliver report a
            // stay; a fresh pair has them false and gets a begin.
            m_next.push_back(std::move(m_pairs[i++]));
        } else {
            m_next.emplace_back();
            m_next.back().key = f.key;
            m_next.back().a = Handle<Collider>(f.a);
            m_next.back().b = Handle<Collider>(f.b);
        }
        Pair& p = m_next.back();
        p.trigger = f.trigger;
        p.count = f.count;
        p.points = f.points;
    }
    m_pairs.swap(m_next);
    m_next.clear();
    // The found pairs hold raw collider pointers, so they are dropped before any callback can
    // delete a collider.
    m_found.clear();
}

void ContactTracker::Reserve(size_t pairs) {
    for (std::vector<Pair>* list : {&m_pairs, &m_next, &m_ended})
        list->reserve(pairs);
    m_found.reserve(pairs);
}

void ContactTracker::Update() {
    if (m_depth > 0) return; // a callback asked for a step while reports were out: ignore it
    SortFound();
    Merge();
    Deliver();
}

// Indices, not iterators: callbacks never add pairs, but they may end them (mark dead).
void ContactTracker::Deliver() {
    ++m_depth;
    for (size_t i = 0; i < m_ended.size(); ++i)
        EndPair(m_ended[i], false);
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        Pair& p = m_pairs[i];
        // Read before the flag is set, since both sides need the same answer. Each flag is set
        // just before its own side is called: if a's callback ends the pair, a is owed an end,
        // while b, which never heard the begin, gets neither.
        const bool begin = !p.heardA;
        if (!p.dead && begin) p.heardA = true;
        if (!p.dead) Notify(p, true, begin ? Phase::Begin : Phase::Stay, false);
        if (!p.dead && begin) p.heardB = true;
        if (!p.dead) Notify(p, false, begin ? Phase::Begin : Phase::Stay, false);
    }
    Finish();
}

// Each side that heard the begin is owed one end; the flag is cleared before the call, so a removal
// from inside that call (which ends the pair again) owes only the sides not yet told.
void ContactTracker::EndPair(Pair& p, bool removing) {
    p.dead = true;
    if (p.heardA) {
        p.heardA = false;
        Notify(p, true, Phase::End, removing);
    }
    if (p.heardB) {
        p.heardB = false;
        Notify(p, false, Phase::End, removing);
    }
}

void ContactTracker::Remove(const Collider& c, bool report) {
    auto end = [&](Pair& p) {
        if (p.a.get() != &c && p.b.get() != &c) return;
        // With both flags cleared EndPair still marks the pair dead but calls nobody.
        if (!report) p.heardA = p.heardB = false;
        EndPair(p, true);
    };
    ++m_depth;
    // A callback may remove a collider while ends of this step are still waiting here, so this
    // list is searched as well as the live pairs.
    for (size_t i = 0; i < m_ended.size(); ++i)
        end(m_ended[i]);
    for (size_t i = 0; i < m_pairs.size(); ++i)
        end(m_pairs[i]);
    Finish();
}

void ContactTracker::Finish() {
    // A Remove made from inside a callback stops here, because the outer loop still holds a
    // reference into these lists.
    if (--m_depth > 0) return;
    std::erase_if(m_pairs, [](const Pair& p) { return p.dead; });
    m_ended.clear();
}

void ContactTracker::Clear() {
    m_found.clear();
    m_pairs.clear();
    m_next.clear();
    m_ended.clear();
}

bool ContactTracker::Touching(const Collider& a, const Collider& b) const {
    const uint64_t key = PairKey(a.serial(), b.serial());
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    // A dead pair stays in the list until the outermost Finish, so finding the key is not enough.
    return it != m_pairs.end() && it->key == key && !it->dead;
}

Contact ContactTracker::MakeContact(const Pair& p, bool sideA, Phase phase) {
    Collider* self = sideA ? p.a.get() : p.b.get();
    Collider* other = sideA ? p.b.get() : p.a.get();
    Contact c;
    c.other = &other->gameObject();
    c.otherCollider = other;
    c.thisCollider = self;
    c.isTrigger = p.trigger;
    c.pointCount = phase == Phase::End ? 0 : p.count;
    for (int k = 0; k < c.pointCount; ++k) {
        const PairPoint& src = p.points[static_cast<size_t>(k)];
        ContactPoint& dst = c.points[static_cast<size_t>(k)];
        // Each side is given the point on the other collider's surface and a normal pointing from
        // the other towards itself, hence the flipped sign for side b.
        dst.point = sideA ? src.onB : src.onA;
        dst.normal = sideA ? src.normalOnB : -src.normalOnB;
        dst.separation = src.distance;
    }
    return c;
}

// While an object is being deleted its behaviours have had OnDestroy: they hear nothing more.
bool ContactTracker::Accepts(const Behaviour& b, Phase phase, bool removing) {
    if (removing && b.destroyPending()) return false;
    return phase == Phase::End ? b.enabled() : b.isActiveAndEnabled();
}

void ContactTracker::Call(Behaviour& b, Phase phase, const Contact& c) {
    switch (phase) {
    case Phase::Begin:
        b.OnContactBegin(c);
        break;
    case Phase::Stay:
        b.OnContactStay(c);
        break;
    case Phase::End:
        b.OnContactEnd(c);
        break;
    }
}

void ContactTracker::Notify(Pair& p, bool sideA, Phase phase, bool removing) {
    Collider* self = sideA ? p.a.get() : p.b.get();
    if (!self || !(sideA ? p.b : p.a)) return;
    GameObject& obj = self->gameObject();
    if (removing && obj.destroyPending()) return; // dying in the same flush
    const Contact contact = MakeContact(p, sideA, phase);
    const Handle<GameObject> alive(&obj);
    // The handle is tested before obj is touched again, and the size is read anew each turn,
    // because a callback may delete the object or change its components.
    for (size_t i = 0; alive && i < obj.components().size(); ++i) {
        Behaviour* b = obj.components()[i]->asBehaviour();
        if (!b || !Accepts(*b, phase, removing)) continue;
        Call(*b, phase, contact);
        if (!p.a || !p.b) return; // a callback deleted one of the two colliders
        // An ending pair is already dead, so without the phase test only the first behaviour would
        // hear the end.
        if (phase != Phase::End && p.dead) return;
    }
}

} // namespace eng
