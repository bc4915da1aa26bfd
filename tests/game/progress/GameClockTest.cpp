/*
 * Checks, against tables of hand-worked values, how GameClock turns a calendar date and time into
 * 64-bit ticks counted from 0001-01-01, and how strictly it reads a 64-bit count from decimal
 * text.
 */
#include "progress/GameClock.hpp"

#include <gtest/gtest.h>

// Hand-computed: 2025-01-01 is 739251 days after 0001-01-01 (1970-01-01 is 719162 days after it, and
// 2025 is 20089 days after 1970 with 14 leap days), times 864,000,000,000 ticks per day.
TEST(GameClock, TicksSinceYearOne) {
    struct Case {
        eng::LocalDateTime t;
        int64_t ticks;
    };
    // A millisecond is 10,000 ticks. 2026-03-03 13:45:30.250 is 61 days after New Year, plus
    // 49,530 s, plus 2,500,000 ticks. The two dates in 2000 lie one day apart across a leap day.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 0},
        {{1, 1, 2, 0, 0, 0, 0}, 864000000000},
        {{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000},
        {{2015, 1, 1, 0, 0, 0, 0}, 635556672000000000},
        {{2000, 2, 29, 0, 0, 0, 0}, 630873792000000000},
        {{2000, 3, 1, 0, 0, 0, 0}, 630873792000000000 + 864000000000},
        {{2025, 1, 1, 0, 0, 0, 0}, 638712864000000000},
        {{2026, 1, 1, 0, 0, 0, 0}, 639028224000000000},
        {{2026, 3, 3, 13, 45, 30, 250}, 639081423302500000},
        {{9999, 12, 31, 23, 59, 59, 999}, 3155378975999990000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameClock::ToTicks(c.t), c.ticks) << c.t.year << "-" << c.t.month << "-" << c.t.day;
}

TEST(GameClock, ParsesSigned64BitDecimalsOnly) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    // Outer blanks and a single sign are accepted, but the whole text must be the number. One
    // above INT64_MAX gives no value; it neither wraps nor clamps.
    const Case cases[] = {
        {"639028224000000000", 639028224000000000},
        {"0", 0},
        {"-5", -5},
        {"+5", 5},
        {" 12 ", 12},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12ab", std::nullopt},
        {"1.5", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameClock::ParseInt64(c.text), c.value) << '"' << c.text << '"';
}
