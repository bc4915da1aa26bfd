// The step reward reader either reads pairs of numbers or refuses the text with a TableError.
#include "progress/StepBoxFormat.hpp"
#include "progress/TableError.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const StepBoxTable table = StepBoxFormat::Parse(text);
        if (table.stars.size() != table.rewards.size()) std::abort();
    } catch (const TableError&) {
    }
    return 0;
}
