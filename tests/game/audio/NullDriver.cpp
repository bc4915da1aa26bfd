// Before main, and so before OpenAL Soft reads its configuration (on the first device call): use the
// null backend unless the environment already names a driver.
#include <cstdlib>

namespace {
const bool kNullDriver = [] {
    setenv("ALSOFT_DRIVERS", "null", 0);
    return true;
}();
} // namespace
