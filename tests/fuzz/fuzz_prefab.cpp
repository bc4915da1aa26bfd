// Prefabs and screen layouts share one JSON reader: any text is either a prefab or refused with a
// ResourceError that names the file (a syntax error, a misspelt field, a value of the wrong kind).
#include "engine/resources/Prefab.hpp"
#include "engine/resources/Resources.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto prefab = eng::Prefab::Parse(text, "UI/Fuzzed.json");
        if (!prefab || prefab->root().CountNodes() == 0) std::abort();
    } catch (const eng::ResourceError& e) {
        if (std::string(e.what()).find("UI/Fuzzed.json") == std::string::npos) std::abort();
    }
    return 0;
}
