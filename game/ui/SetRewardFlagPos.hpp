#pragma once
// The glow markers of the level selection's step reward boxes (layout "UI/StepReward"): one per box,
// shown over a box that may be opened and hidden otherwise.
//
// Design: the markers are screen-space elements, so a screen-relative point is their position as it
// stands; they are the layout's children "stepEffect0".."stepEffect2".
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

#include <vector>

namespace eng {
class GameObject;
}

class SetRewardFlagPos : public eng::Behaviour {
public:
    static constexpr int kFlagCount = 3;
    std::vector<eng::Handle<eng::GameObject>> oFlag;

    void Awake() override;
    // Shows marker `index` at pos (x, y screen-relative 0..1, z its depth).
    void SetStepPos(int index, const eng::Vector3& pos);
    // Hides marker `index`; an index outside the markers does nothing.
    void DisableFlag(int index);
};
