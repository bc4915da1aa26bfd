// The equipment reader gives four pieces for each horse asked for, or refuses with a TableError.
#include "progress/HorseTableFormat.hpp"
#include "progress/TableError.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks how many horses the horse table held (0..6, and a few out of range).
    const int horses = data[0] % 9 - 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        const auto equips = HorseTableFormat::ParseEquips(text, horses);
        const int expected = horses < 0 ? 0 : (horses > 6 ? 6 : horses);
        if (static_cast<int>(equips.size()) != expected) std::abort();
    } catch (const TableError&) {
    }
    return 0;
}
