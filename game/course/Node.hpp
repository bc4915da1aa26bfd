#pragma once
// One planned course object: its kind, where it stands in the position table and at what height.
#include "course/EuToolName.hpp"

#include <cstdint>

struct Node {
    EuToolName toolName = EuToolName::enum_default;
    // Index of the position's x in CPosSet::arrToolPos; its z is at iIndexPos + 1.
    int32_t iIndexPos = 0;
    float fHeight = 0.0f;

    bool operator==(const Node&) const = default;
};
