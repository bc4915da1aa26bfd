/*
 * Folds the state of the race into one 64-bit number, so that two runs can be compared at the same
 * moment. Horses go in first, then the course objects, then the race state, its start time and the
 * clock, all through one running hash. Order counts: adding, dropping or moving a value makes new
 * results incomparable with earlier ones.
 */
#include "scenes/RaceStateHash.hpp"
#include "common/RaceContext.hpp"

#include "common/GameLogicState.hpp"
#include "course/BaseEquipment.hpp"
#include "course/CManagerPool.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"

#include <cstring>
#include <string>
#include <type_traits>

namespace race_hash {
namespace {

class Fnv1a {
public:
    // Hashes the raw bytes, so floats must match bit for bit: 0.0f and -0.0f differ. Padding bytes
    // would count too, so feed a padded struct field by field.
    template <class T> void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes)
            m_h = (m_h ^ b) * kPrime;
    }
    void Add(const std::string& s) {
        for (char c : s)
            Add(c);
        // The end mark keeps neighbouring strings apart: without it "ab" then "c" would hash like
        // "a" then "bc".
        Add('\0');
    }
    void Add(const eng::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t Value() const { return m_h; }

private:
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t m_h = kOffset;
};

void AddHorses(Fnv1a& h) {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return;
    for (int id = 0; id < lineUp->Count(); ++id) {
        // The id goes in even when the slot has no transform or horse, so an empty slot still
        // counts.
        h.Add(id);
        if (const eng::Transform* t = lineUp->HorsePos(id)) {
            h.Add(t->position());
            h.Add(t->eulerAngles());
        }
        if (const CHorse* horse = lineUp->Horse(id)) {
            h.Add(horse->m_fCurSpeed);
            h.Add(horse->m_fCurStamina);
            h.Add(horse->m_fCurPower);
            h.Add(horse->m_iLapCount);
            h.Add(horse->m_fTotalRunLength);
            h.Add(horse->m_iRank);
            h.Add(horse->m_euRaceState);
            h.Add(horse->m_euState);
            h.Add(horse->m_iCoinCount);
            h.Add(horse->m_iHitCount);
        }
    }
}

void AddCourse(Fnv1a& h) {
    const CManagerPool* pool = CManagerPool::TryInstance();
    const eng::GameObject* parent = pool ? pool->oToolParent.get() : nullptr;
    if (!parent) return;
    h.Add(parent->activeSelf());
    // Children count in their stored order, and only two levels deep: nothing below a part is
    // hashed.
    for (const eng::Transform* child : parent->transform().children()) {
        const eng::GameObject& o = child->gameObject();
        h.Add(o.name());
        h.Add(o.activeSelf());
        h.Add(child->position());
        h.Add(child->eulerAngles());
        for (const eng::Transform* part : child->children()) {
            // A pickup's cover shows while a camera sees it: the view's, not the race's.
            if (part->gameObject().name() == BaseEquipment::COVER_NAME) continue;
            h.Add(part->gameObject().activeSelf());
            h.Add(part->localPosition());
            h.Add(part->localEulerAngles());
        }
    }
}

} // namespace

uint64_t CurrentRaceHash() {
    Fnv1a h;
    AddHorses(h);
    AddCourse(h);
    h.Add(game::Race().m_euRaceState);
    h.Add(game::Race().fStartRacingTime);
    h.Add(eng::Time::timeAsDouble());
    return h.Value();
}

} // namespace race_hash
