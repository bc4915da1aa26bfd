#pragma once
// Every shipped clip: its name under "Audio/", how it is stored, and the function that makes it.
#include "Synth.hpp"

#include <string>
#include <vector>

namespace synth {

enum class Ground { Grass, Sand, Water };
enum class Gait { Walk, Jog, Run, Jump };

struct ClipSpec {
    std::string name; // "gold" is written as assets/Audio/gold.wav (or .ogg)
    bool ogg;         // long music loops are stored compressed
    Buffer (*make)();
};

const std::vector<ClipSpec>& AllClips();

// Makers, one file per family.
Buffer MakeGait(Gait gait, Ground ground);
Buffer MakeMenuMusic();
Buffer MakeRaceMusic();

} // namespace synth
