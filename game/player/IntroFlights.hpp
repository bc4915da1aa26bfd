#pragma once
// The opening flights of a race's chase camera, as clips of its own Animation: a high sweep from the
// track ahead back over the gate, a low pass along the line-up, and the count-down flight that ends
// behind the player's horse, where the follow view takes over when the gate opens. Both tracks start at
// the same gate, so the flights are in world space, placed from the gate's middle lane.
//
// Design: each flight is a start and an end (camera position and the point it looks at), sampled into
// keys with an eased blend, so the tables below are the whole of the authoring. The last flight holds
// its end pose (the count-down runs on its clock and the gate opens after it has ended).
#include "engine/math/Math.hpp"

#include <array>
#include <memory>

namespace eng {
class Animation;
class AnimationClip;
} // namespace eng

namespace intro_flights {

inline constexpr int FLIGHT_COUNT = 3;
inline constexpr std::array<const char*, FLIGHT_COUNT> kNames{"FirstFrameMoveOfCame", "SecondFrameMoveOfCame",
                                                              "ThirdFrameMoveOfCame"};
inline constexpr float FLIGHT_LENGTH = 3.0f;

// The flight's clip, with the gate's middle lane at `gate` (its x and z; y is the ground).
std::shared_ptr<const eng::AnimationClip> Clip(int flight, const eng::Vector3& gate);
// Adds every flight to the camera's Animation, under its name.
void AddTo(eng::Animation& anim, const eng::Vector3& gate);

} // namespace intro_flights
