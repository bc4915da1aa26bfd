#pragma once
// The computer horses of one level.
#include "progress/HorseData.hpp"

#include <cstdint>
#include <vector>

class LevelHorse {
public:
    explicit LevelHorse(int16_t level) : idLevel(level) {}

    // Appends a copy. The count stops at the top of its range rather than wrapping negative (a table
    // that long is broken, but its count must still never index backwards).
    void AddHorse(const HorseData& horseData) {
        arrHorseData.push_back(horseData);
        if (aiCount < INT16_MAX) aiCount = static_cast<int16_t>(aiCount + 1);
    }

    int16_t idLevel = 0;
    int16_t aiCount = 0;
    std::vector<HorseData> arrHorseData;
};
