#pragma once
// The race scene's owner of its RaceContext: bound as the current race from the moment it is added
// (before any other race object wakes) until it is deleted with the scene, after every object of the
// scene has had its OnDestroy.
#include "common/RaceContext.hpp"
#include "engine/core/Behaviour.hpp"

class RaceContextHolder : public eng::Behaviour {
public:
    RaceContextHolder() { game::BindRace(&m_race); }
    ~RaceContextHolder() override { game::UnbindRace(&m_race); }
    RaceContext& race() { return m_race; }

private:
    RaceContext m_race;
};
