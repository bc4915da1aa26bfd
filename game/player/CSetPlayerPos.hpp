#pragma once
// On the player's walk-in object ("PlayerHorseParent"): when the player skips the intro it puts the
// object at its line-up place at once and stops its walk-in, then switches itself off. Without a skip
// the walk-in ends at that place by itself.
#include "engine/core/Behaviour.hpp"
#include "engine/math/Math.hpp"

class CSetPlayerPos : public eng::Behaviour {
public:
    // The line-up place, recorded before the first frame (the line-up has placed the object by then).
    eng::Vector3 vtPos{0.0f};
    bool bDone = false;

    void Start() override;
    void Update() override;
};
