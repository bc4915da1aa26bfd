// The ring curve reader either reads its values or refuses the text with a ResourceError.
#include "course/CPosSet.hpp"

#include "engine/resources/Resources.hpp"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        CPosSet::ParseCurveData(text, "Data/PosData/RingTopData");
    } catch (const eng::ResourceError&) {
    }
    return 0;
}
