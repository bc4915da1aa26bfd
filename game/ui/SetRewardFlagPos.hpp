#pragma once
// The glows over the level selection's ready step boxes (on the "UI/StepReward" layout): one marker per
// step, shown on its box while that box can be opened.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

#include <array>

namespace eng {
class GameObject;
}

class SetRewardFlagPos : public eng::Behaviour {
public:
    static constexpr int kFlagCount = 3;
    static inline eng::Handle<SetRewardFlagPos> instance;
    static void ResetClassState() { instance.reset(); }

    void Awake() override;
    void OnDestroy() override;
    // Shows marker `index` at `pos`: x and y in screen fractions, z its depth.
    void SetStepPos(int index, const eng::Vector3& pos);
    // Hides marker `index`; an index outside the markers does nothing.
    void DisableFlag(int index);
    // Marker `index`, or none.
    eng::GameObject* Flag(int index) const;

private:
    std::array<eng::Handle<eng::GameObject>, kFlagCount> oFlag;
};
