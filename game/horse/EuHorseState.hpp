#pragma once
// What a horse's legs are doing, written by its animation and read by the AI.
#include <cstdint>

enum class EuHorseState : int32_t {
    enum_stop = 0,
    enum_run = 1,
    enum_Jump = 2,
};
