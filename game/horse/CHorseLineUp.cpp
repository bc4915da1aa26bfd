/*
 * Looks horses up by id, and finds a transform's id by climbing its parents.
 */
#include "horse/CHorseLineUp.hpp"

CHorse* CHorseLineUp::Horse(int id) const {
    if (id < 0 || id >= static_cast<int>(m_arrHorse.size())) return nullptr;
    return m_arrHorse[static_cast<size_t>(id)].get();
}

eng::Transform* CHorseLineUp::HorsePos(int id) const {
    if (id < 0 || id >= Count()) return nullptr;
    return m_arrHorsePos[static_cast<size_t>(id)].get();
}

int CHorseLineUp::FindId(const eng::Transform& ts) const {
    // A destroyed horse gives null, which never matches because t is non-null here.
    for (const eng::Transform* t = &ts; t; t = t->parent())
        for (int id = 0; id < Count(); ++id)
            if (HorsePos(id) == t) return id;
    return -1;
}
