#pragma once
// Every horse of a race by id: its motion model and its scene transform. AI horses are ids
// 0 .. m_AiCount - 1, the player's horse is id m_AiCount.
//
// Design: the line-up (CInstantiateHorses) derives from this and fills both arrays once the horses stand
// behind the gate; the arrays do not change during the race. Models are shared: the line-up creates the
// AI horses' models and hands them to their actors, the player controller creates its own, and each is
// listed here, so neither side can outlive the other's reference. Transforms are weak handles because
// the scene owns the objects.
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <vector>

class CHorse;

class CHorseLineUp {
public:
    virtual ~CHorseLineUp() = default;

    std::vector<std::shared_ptr<CHorse>> m_arrHorse;
    std::vector<eng::Handle<eng::Transform>> m_arrHorsePos;

    int Count() const { return static_cast<int>(m_arrHorsePos.size()); }
    // The model / transform of horse `id`, or none for an id outside the line-up or a destroyed object.
    CHorse* Horse(int id) const;
    eng::Transform* HorsePos(int id) const;
    // The id of the horse whose transform is `ts` or one of its ancestors (a collider may sit on a
    // child of the horse object); -1 when it is not a horse of this line-up.
    int FindId(const eng::Transform& ts) const;
};
