/*
 * Measures real elapsed seconds on a monotonic clock.
 */
#include "engine/core/Time.hpp"

#include <chrono>

namespace eng {

double Time::realtimeSinceStartup() {
    // Set during the first call, so counting begins there, near zero.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace eng
