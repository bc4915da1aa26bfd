#pragma once
// Number formatting of the shipped tables: plain decimal, '.' as the point whatever the locale,
// at most three decimals and no trailing zeros ("12", "0.62", "-130.001").
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

namespace content {

// Trimmed inside the buffer: GCC 12 reports false overlaps for pop_back chains on std::string.
inline std::string Decimal(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    if (ec != std::errc()) return "0";
    const char* last = end;
    while (last > buf && last[-1] == '0')
        --last;
    if (last > buf && last[-1] == '.') --last;
    const std::string_view s(buf, static_cast<size_t>(last - buf));
    if (s.empty() || s == "-0") return "0";
    return std::string(s);
}

} // namespace content
