// Linked into every test program: invoking a method name a class never registered stops the test at
// once with the class and the name, even in an optimised build.
#include "engine/core/Behaviour.hpp"

namespace {
const bool g_strict = [] {
    eng::Behaviour::SetUnknownNamesFatal(true);
    return true;
}();
} // namespace
