#pragma once
// The course table of a level: for every lap, which obstacle or pickup stands at which course position.
//
// Format ("Data/LevelToolData/levelTool_" + one-based level number): records separated by '|' (every
// record ends with one, so the text after the last '|' is ignored), one record per row of the position
// table; fields separated by ','; field i (at most the first 30) is lap i / 6, lane i % 6; an empty field
// places nothing, any other field is a decimal code (AppendCode).
//
// Design: parsing is a pure function from text to the five lap lists, so the table rules are tested
// without a scene. The table is shipped data, so a field that is not a decimal integer is a content
// fault: it stops the load with a TableError naming the file, the record and the field, rather than
// quietly dropping an obstacle from the course.
#include "course/Node.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CCourseTable {
public:
    static constexpr int LAP_COUNT = 5;
    static constexpr int LANE_COUNT = 6;
    static constexpr int MAX_FIELDS = LAP_COUNT * LANE_COUNT;
    // Position-table entries per row (six lanes, x and z each) and per lap of the straight track.
    static constexpr int ROW_ENTRIES = 12;
    static constexpr int LINE_LAP_ENTRIES = 2880;
    // Rows of one lap: a record past them would stand outside the position table.
    static constexpr int ROW_COUNT = LINE_LAP_ENTRIES / ROW_ENTRIES;
    // Heights: a pickup on the ground, and one above an obstacle or on its own "high" code.
    static constexpr float NORMAL_HEIGHT = 1.7f;
    static constexpr float JUMP_HEIGHT = 3.0f;
    static constexpr const char* RESOURCE_PREFIX = "Data/LevelToolData/levelTool_";

    using LapLists = std::array<std::vector<Node>, LAP_COUNT>;

    // The resource of the zero-based level `levelNum`.
    static std::string ResourceName(int levelNum);

    // Position index of field `field` of record `record`.
    static int PositionIndex(int record, int field, bool bLineSite);

    // Appends the nodes of one code, all at position `indexPos`, in the order the code table gives.
    static void AppendCode(int code, int indexPos, std::vector<Node>& list);

    // Throws TableError (file, record, field) when a field is not a decimal integer, or when a record past
    // ROW_COUNT places anything (empty records there are ignored).
    static LapLists Parse(std::string_view text, bool bLineSite, std::string_view file);
};
