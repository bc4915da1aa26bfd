// Any text given to the level table reader is either read into 60 records or refused with a
// TableError; nothing else may happen (no crash, no other exception, no undefined behaviour).
#include "progress/LevelTableFormat.hpp"
#include "progress/TableError.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the screen: narrow or wide.
    const int width = data[0] & 1 ? 480 : 800;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const auto levels = LevelTableFormat::Parse(text, width);
        if (levels.size() != LevelTableFormat::LEVEL_COUNT) std::abort();
        for (const Level& l : levels)
            if (width < 500 && l.sPersonCount > 5) std::abort();
    } catch (const TableError&) {
    }
    return 0;
}
