#pragma once
// The AI horse table ("Data/AiData"): for every level, the stats of its computer horses, in file order.
#include "progress/LevelHorse.hpp"

#include <string_view>
#include <vector>

class LevelOfAiHorse {
public:
    static constexpr int LEVEL_COUNT = 60;
    static constexpr int FIELD_COUNT = 11;
    static constexpr const char* RESOURCE = "Data/AiData";

    // LEVEL_COUNT records once loaded, index = level number - 1; empty before.
    static std::vector<LevelHorse> arrLevelHorse;

    // Loads the resource. A malformed table throws TableError (file, record, field) and leaves the
    // previous table in place.
    static void Init();
    static void InitFromText(std::string_view text, std::string_view file = RESOURCE);
    static bool IsLoaded() { return !arrLevelHorse.empty(); }
    static void EnsureLoaded();
    static void Reset();

    // The records of a table text, parsed into a fresh array (no class-wide state touched).
    static std::vector<LevelHorse> Parse(std::string_view text, std::string_view file = RESOURCE);
};
