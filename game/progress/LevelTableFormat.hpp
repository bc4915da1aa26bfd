#pragma once
// Reader of the level table text ("Data/LevelTaskInfo").
//
// Kept free of the engine (no resources, no device) so that tests and fuzz targets can feed it text
// directly; LevelInformation::Init supplies the resource text and the screen width.
#include "progress/Level.hpp"

#include <string_view>
#include <vector>

class LevelTableFormat {
public:
    static constexpr int LEVEL_COUNT = 60;
    static constexpr int CELL_COUNT = 22;
    // Screens narrower than this cannot show big fields: such levels race with 3 horses.
    static constexpr int NARROW_SCREEN_WIDTH = 500;

    // Always LEVEL_COUNT records; levels the text does not hold stay all zero. Records after the
    // sixtieth are ignored. Throws TableError naming `file`, the record and the field.
    static std::vector<Level> Parse(std::string_view text, int screenWidth,
                                    std::string_view file = "Data/LevelTaskInfo");
};
