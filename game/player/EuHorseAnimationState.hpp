#pragma once
// The horse animation's enumerations: the animation state (which is also the index of its clip and of
// its handler), what is playing (so a clip is not restarted), and the hoof sound.
#include "common/EuHorseSound.hpp"

#include <cstdint>

enum class EuHorseAnimationState : int32_t {
    enum_state_stay = 0,
    enum_state_walk = 1,
    enum_state_jogging = 2,
    enum_state_run = 3,
    enum_state_jump = 4,
    enum_state_left_collide = 5,
    enum_state_right_collide = 6,
    enum_state_default = 7, // no state yet
};

enum class EuCurPlayAnimation : int32_t {
    enum_animation_stay = 0,
    enum_animation_walk = 1,
    enum_animation_run = 2,
    enum_animation_jump = 3,
    enum_animation_default = 4,
};
