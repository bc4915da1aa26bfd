// The course table reader either lays out nodes that all stand in the position table of their track
// kind, or refuses the text with a TableError. The pool reads a node's x and z straight from that table,
// so a node outside it would be a read past its end.
#include "course/CCourseTable.hpp"
#include "course/CPosSet.hpp"
#include "progress/TableError.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the track: straight or ring.
    const bool line = (data[0] & 1) != 0;
    const int entries = line ? CPosSet::TOOL_LEN : CPosSet::LAP_COUNT;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        for (const auto& lap : CCourseTable::Parse(text, line, "Data/LevelToolData/levelTool_1"))
            for (const Node& n : lap)
                if (n.iIndexPos < 0 || n.iIndexPos + 1 >= entries) std::abort();
    } catch (const TableError&) {
    }
    return 0;
}
