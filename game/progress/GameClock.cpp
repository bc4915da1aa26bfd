/*
 * Turns a local calendar date and time into one tick count, going through whole days and then
 * seconds, and reads such counts back from decimal text.
 */
#include "progress/GameClock.hpp"

#include <charconv>

namespace {

// Days from 1 January of year 1 to the given date (proleptic Gregorian), after H. Hinnant's
// days-from-civil: exact for every date, no table, no time zone.
int64_t DaysFromYearOne(int64_t y, int64_t m, int64_t d) {
    // January and February count as months 10 and 11 of the preceding year, which puts a leap day
    // last in the counted year. 1 January 1970 becomes year 1969, day 306, and ends as 719162
    // days.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr int64_t kYearOneFromEpoch = 719162; // days from 0001-01-01 to 1970-01-01
    return era * 146097 + doe - 719468 + kYearOneFromEpoch;
}

} // namespace

int64_t GameClock::ToTicks(const eng::LocalDateTime& t) {
    const int64_t days = DaysFromYearOne(t.year, t.month, t.day);
    const int64_t seconds = days * 86400 + int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
    return seconds * TICKS_PER_SECOND + int64_t{t.millisecond} * 10'000;
}

int64_t GameClock::NowTicks() {
    return ToTicks(eng::Device::Get().LocalNow());
}

std::optional<int64_t> GameClock::ParseInt64(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // is therefore refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
