#pragma once
// The AI horse table ("Data/AiData"): for every level, the stats of its computer horses, in file order.
//
// One of the long-lived services (game::Services().levelOfAiHorse): loaded once, read by every race.
#include "progress/LevelHorse.hpp"

#include <string_view>
#include <vector>

class LevelOfAiHorse {
public:
    static constexpr int LEVEL_COUNT = 60;
    static constexpr int FIELD_COUNT = 11;
    static constexpr const char* RESOURCE = "Data/AiData";

    // LEVEL_COUNT records once loaded, index = level number - 1; empty before.
    std::vector<LevelHorse> arrLevelHorse;

    // Loads the resource. A malformed table throws TableError (file, record, field) and leaves the
    // previous table in place.
    void Init();
    void InitFromText(std::string_view text, std::string_view file = RESOURCE);
    bool IsLoaded() const { return !arrLevelHorse.empty(); }
    void EnsureLoaded();

    // The records of a table text, parsed into a fresh array (the loaded table is not touched).
    static std::vector<LevelHorse> Parse(std::string_view text, std::string_view file = RESOURCE);
};
