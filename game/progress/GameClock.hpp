#pragma once
// Saved times: counts of 100-nanosecond ticks since midnight at the start of 1 January of year 1
// (proleptic Gregorian calendar), on the device's LOCAL clock, or those counts in whole seconds.
// Both are written as plain decimal text.
#include "engine/core/Device.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GameClock {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_HOUR = 3600 * TICKS_PER_SECOND;

    static int64_t ToTicks(const eng::LocalDateTime& t);
    static int64_t NowTicks();
    static int64_t NowSeconds() { return NowTicks() / TICKS_PER_SECOND; }

    // A signed 64-bit decimal ("-12", " 42 "); nothing for anything else.
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::string Format(int64_t value) { return std::to_string(value); }
};
