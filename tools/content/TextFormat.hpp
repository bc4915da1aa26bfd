#pragma once
// Number formatting of the shipped tables: plain decimal, '.' as the point whatever the locale,
// at most three decimals and no trailing zeros ("12", "0.62", "-130.001").
#include <charconv>
#include <string>
#include <system_error>

namespace content {

inline std::string Decimal(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    std::string s = ec == std::errc() ? std::string(buf, end) : std::string("0");
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0" || s.empty()) s = "0";
    return s;
}

} // namespace content
