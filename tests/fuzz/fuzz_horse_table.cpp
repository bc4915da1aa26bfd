// The horse table reader gives at most six horses or refuses the text with a TableError.
#include "progress/HorseTableFormat.hpp"
#include "progress/TableError.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (HorseTableFormat::ParseHorses(text).size() > HorseTableFormat::HORSE_COUNT) std::abort();
    } catch (const TableError&) {
    }
    return 0;
}
