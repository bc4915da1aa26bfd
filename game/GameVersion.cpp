#include "GameVersion.hpp"

// The version a race recording names.
namespace trotvale {
const char* Version() {
    return "0.1.0";
}
} // namespace trotvale
