#pragma once
// The computer horses of one level.
#include "progress/HorseData.hpp"

#include <cstdint>
#include <vector>

class LevelHorse {
public:
    explicit LevelHorse(int16_t level) : idLevel(level) {}

    // Appends a copy.
    void AddHorse(const HorseData& horseData) {
        arrHorseData.push_back(horseData);
        aiCount = static_cast<int16_t>(aiCount + 1);
    }

    int16_t idLevel = 0;
    int16_t aiCount = 0;
    std::vector<HorseData> arrHorseData;
};
