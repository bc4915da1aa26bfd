#pragma once
// Which collider pairs touch, step to step, and the begin / stay / end reports to both objects.
//
// Design:
// - State is a flat vector of pairs sorted by a key made of the two colliders' serials. Each step the
//   pairs found by Bullet are sorted and merged with last step's: found in both is a stay, only now a
//   begin, only last step an end. The vectors keep their capacity, so a steady step allocates nothing,
//   and reports go out in key order whatever order Bullet found them in (same input, same race).
// - Ends go out first, then begins and stays: an object that leaves one contact and enters another in
//   the same step hears the end before the begin, so state it resets on an end is not undone later.
// - Reports reach every behaviour of each collider's object (each collider pair is its own contact; an
//   object with two colliders touching one other hears two). Begin and stay go to behaviours that are
//   active and enabled; end goes to enabled ones even on an object that has just been deactivated, so
//   a deactivated object hears its contacts end. Ends carry no points: the shapes no longer touch.
// - Callbacks may destroy anything, even at once: pairs hold Handles, and a pair whose collider goes
//   away while reports are out is marked dead and skipped, never erased under the loop. A removed
//   collider's contacts end at once, reported to each side that lives on and had heard the begin.
#include "engine/core/Contact.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

class Collider;
class Behaviour;

// One contact point as Bullet gives it: on each shape, the normal on b pointing towards a, and the
// signed distance (negative: penetration).
struct PairPoint {
    Vector3 onA{0.0f};
    Vector3 onB{0.0f};
    Vector3 normalOnB{0.0f};
    float distance = 0;
};

// A touching pair found this step; `a` has the lower serial.
struct FoundPair {
    uint64_t key = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    int count = 0;
    std::array<PairPoint, Contact::kMaxPoints> points{};

    void AddPoint(const PairPoint& p) {
        if (count < Contact::kMaxPoints) points[static_cast<size_t>(count++)] = p;
    }
};

uint64_t PairKey(uint32_t serialA, uint32_t serialB);

class ContactTracker {
public:
    // Pairs found this step, filled by the world before Update (any order, a key may repeat).
    std::vector<FoundPair>& found() { return m_found; }
    // Compares this step's pairs with the last step's and sends the reports.
    void Update();
    // `c` leaves now (destroyed): its contacts end at once; `report` false drops them unheard (a
    // collider deleted without being detached, whose object may be half gone).
    void Remove(const Collider& c, bool report = true);
    // Forgets every pair without reports (the world is going away).
    void Clear();
    // Room for this many pairs touching at once, so that steps up to it never grow a list.
    void Reserve(size_t pairs);

    size_t pairCount() const { return m_pairs.size(); }
    bool delivering() const { return m_depth > 0; }
    // Pairs in contact after the last step (tests and tools).
    bool Touching(const Collider& a, const Collider& b) const;

private:
    enum class Phase { Begin, Stay, End };
    struct Pair {
        uint64_t key = 0;
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
        int count = 0;
        std::array<PairPoint, Contact::kMaxPoints> points{};
        bool heardA = false; // side a was told the begin
        bool heardB = false;
        bool dead = false; // ended while reports were out; dropped once they are done
    };

    void SortFound();
    void Merge();
    void Deliver();
    void EndPair(Pair& p, bool removing);
    void Notify(Pair& p, bool sideA, Phase phase, bool removing);
    static Contact MakeContact(const Pair& p, bool sideA, Phase phase);
    static bool Accepts(const Behaviour& b, Phase phase, bool removing);
    static void Call(Behaviour& b, Phase phase, const Contact& c);
    void Finish();

    std::vector<FoundPair> m_found;
    std::vector<Pair> m_pairs; // sorted by key: the pairs touching as of the last step
    std::vector<Pair> m_next;
    std::vector<Pair> m_ended; // ends of the current step, while reports are out
    int m_depth = 0;
};

} // namespace eng
