/*
 * Turns a ControlTimeline into text and back. Write emits a format line, five "key value" header
 * lines, one line per frame and an end line; Read takes them in that same order and gives up at
 * the first line that does not fit. FrameLine and ParseFrame must agree on the frame layout, as
 * Write and Read must on the header, so a change to one side needs the other.
 */
#include "player/ControlTimeline.hpp"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

constexpr const char* kMagic = "trotvale-controls";

// Copies the steer's bits into an integer and prints them as eight hex digits, so no decimal
// rounding occurs. A steer of 0.5 with only push set and booster 0 gives "3f000000 1000 0".
std::string FrameLine(const RacerControls& c) {
    uint32_t bits = 0;
    std::memcpy(&bits, &c.steer, sizeof bits);
    char line[64];
    std::snprintf(line, sizeof line, "%08" PRIx32 " %d%d%d%d %d\n", bits, c.push, c.brake, c.jump, c.pause,
                  static_cast<int>(c.booster));
    return line;
}

bool ParseFrame(const std::string& line, RacerControls& c) {
    uint32_t bits = 0;
    char flags[5] = {};
    int booster = 0;
    char rest = 0;
    // The final %c matches only if something other than white space follows the booster, which
    // makes the result 4; exactly 3 therefore means a complete line with nothing extra.
    if (std::sscanf(line.c_str(), "%8" SCNx32 " %4[01] %d %c", &bits, flags, &booster, &rest) != 3)
        return false;
    // %4[01] also accepts fewer than four digits, so "101" gets past sscanf and is refused here.
    // The range test keeps the later cast within the enumerators up to shield.
    if (std::strlen(flags) != 4 || booster < 0 || booster > static_cast<int>(EuBooster::shield)) return false;
    std::memcpy(&c.steer, &bits, sizeof bits);
    if (!(c.steer >= -1.0f && c.steer <= 1.0f)) return false; // also refuses NaN
    c.push = flags[0] == '1';
    c.brake = flags[1] == '1';
    c.jump = flags[2] == '1';
    c.pause = flags[3] == '1';
    c.booster = static_cast<EuBooster>(booster);
    return true;
}

// "key value" with the expected key; the value in `value`.
bool Field(std::istream& in, const char* key, std::string& value) {
    std::string line;
    if (!std::getline(in, line)) return false;
    const std::string prefix = std::string(key) + " ";
    if (line.rfind(prefix, 0) != 0) return false;
    value = line.substr(prefix.size());
    return !value.empty();
}

// Plain decimal digits that fit: a number past 2^64 - 1 is a bad file, not an exception.
bool Number(const std::string& s, unsigned long long& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

std::string ControlTimeline::Write() const {
    std::string out = std::string(kMagic) + " " + std::to_string(FORMAT) + "\n";
    out += "version " + version + "\n";
    out += "level " + std::to_string(level) + "\n";
    out += "seed " + std::to_string(seed) + "\n";
    out += "gate " + std::to_string(gate) + "\n";
    out += "frames " + std::to_string(frames.size()) + "\n";
    for (const RacerControls& c : frames)
        out += FrameLine(c);
    out += "end " + std::to_string(frames.size()) + "\n";
    return out;
}

// On failure `error` is written unconditionally, so it must point to a string; on success it is
// left untouched.
std::optional<ControlTimeline> ControlTimeline::Read(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<ControlTimeline> {
        *error = why;
        return std::nullopt;
    };
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != std::string(kMagic) + " " + std::to_string(FORMAT))
        return fail("not a control recording of this format (its first line is not \"" + std::string(kMagic) +
                    " " + std::to_string(FORMAT) + "\")");
    ControlTimeline t;
    std::string level, seed, gate, count;
    unsigned long long n = 0, lv = 0, sd = 0, gt = 0;
    if (!Field(in, "version", t.version)) return fail("no version line");
    if (!Field(in, "level", level) || !Number(level, lv) || lv < 1 || lv > 60) return fail("no level 1..60");
    if (!Field(in, "seed", seed) || !Number(seed, sd)) return fail("no seed");
    if (!Field(in, "gate", gate) || !Number(gate, gt)) return fail("no gate frame");
    if (!Field(in, "frames", count) || !Number(count, n)) return fail("no frame count");
    t.level = static_cast<int>(lv);
    t.seed = sd;
    t.gate = gt;
    // The count comes from the file, so the reservation is capped at 1048576 frames; a longer
    // recording still loads, with the vector growing as needed.
    t.frames.reserve(static_cast<size_t>(std::min<unsigned long long>(n, 1u << 20)));
    for (unsigned long long i = 0; i < n; ++i) {
        RacerControls c;
        if (!std::getline(in, line))
            return fail("truncated: " + std::to_string(i) + " of " + count + " frames");
        // A last line cut short is a file cut short.
        if (!ParseFrame(line, c))
            return fail(in.eof() ? "truncated: " + std::to_string(i) + " of " + count + " frames"
                                 : "frame " + std::to_string(i + 1) + " is not a control record");
        t.frames.push_back(c);
    }
    // Compared as text with the header's count, so both must be spelled alike: "frames 007" needs
    // "end 007". Surplus frame lines also fail here.
    if (!std::getline(in, line) || line != "end " + count)
        return fail("truncated: no end line after the frames");
    return t;
}
