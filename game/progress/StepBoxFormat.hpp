#pragma once
// Reader of the step reward table text ("Data/stepBox"): per chapter, three records of
// "star threshold, coins". Free of the engine so tests and fuzz targets can feed it text.
#include <cstdint>
#include <string_view>
#include <vector>

struct StepBoxTable {
    std::vector<int32_t> stars;   // entry chapter * 3 + step
    std::vector<int32_t> rewards; // same index
};

class StepBoxFormat {
public:
    // The text ends with '|': whatever follows the last '|' is not read. Reading stops at the first
    // record with fewer than 2 cells or a blank first cell. Throws TableError on a bad number.
    static StepBoxTable Parse(std::string_view text, std::string_view file = "Data/stepBox");
};
