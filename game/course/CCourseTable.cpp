/*
 * Turns the course text of a level into five lists of nodes, one per lap. Parse cuts the text into
 * records and fields, checks each filled field with ParseInt, and passes its code to AppendCode
 * with the position from PositionIndex. AppendCode looks the code up in the constant tables and
 * adds one or two nodes. Nothing is kept between calls, so the result depends on the arguments
 * alone.
 */
#include "course/CCourseTable.hpp"

#include "progress/TableError.hpp"

#include <charconv>

namespace {

using K = EuToolName;

// Pickups by the last digit of a code: 1 coin, 2 power, 3 speed, 4 shield, 5 auto-jump, 6 magnet.
constexpr std::array<K, 7> kPickupByDigit = {K::enum_default,    K::enum_skillCoin, K::enum_skillPower,
                                             K::enum_skillSpeed, K::enum_shield,    K::enum_autoJump,
                                             K::enum_magnet};
// Obstacles that carry a pickup above them, by the tens digit 3..6.
constexpr std::array<K, 4> kCarrierByTens = {K::enum_obstHorizon, K::enum_obstCross, K::enum_obstWater,
                                             K::enum_obstSand};
// Single-object codes 1..8.
constexpr std::array<K, 9> kObstacleByCode = {
    K::enum_default,   K::enum_obstHorizon, K::enum_obstVertical, K::enum_obstCross,    K::enum_obstLongFence,
    K::enum_obstWater, K::enum_obstSand,    K::enum_obstWoodWall, K::enum_obstLongWater};

K PickupOfDigit(int u) {
    // The range check keeps the table index valid; 0, 7 to 9 and negative digits give the
    // placeholder enum_default.
    return u >= 1 && u <= 6 ? kPickupByDigit[static_cast<size_t>(u)] : K::enum_default;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    const char* first = s.data();
    const char* last = first + s.size();
    // std::from_chars accepts a minus but no plus, so a plus is skipped by hand. "+-5" is refused
    // here, as it would otherwise be read as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return false;
    }
    const auto [ptr, ec] = std::from_chars(first, last, out);
    // Text left over, as in "12a", leaves ptr short of last; a number too large for int shows up
    // in ec.
    return ec == std::errc() && ptr == last && first != last;
}

} // namespace

std::string CCourseTable::ResourceName(int levelNum) {
    return RESOURCE_PREFIX + std::to_string(levelNum + 1);
}

int CCourseTable::PositionIndex(int record, int field, bool bLineSite) {
    const int lap = field / LANE_COUNT;
    // Record 2, field 8 is lap 1, lane 2: 12 * 2 + 2 * 2 = 28 on the ring, where every lap shares
    // the same positions, and 28 + 2880 = 2908 on the straight track.
    return ROW_ENTRIES * record + 2 * (field % LANE_COUNT) + (bLineSite ? LINE_LAP_ENTRIES * lap : 0);
}

void CCourseTable::AppendCode(int code, int indexPos, std::vector<Node>& list) {
    auto add = [&](K kind, float height) { list.push_back(Node{kind, indexPos, height}); };
    if (code >= 1 && code <= 8) {
        add(kObstacleByCode[static_cast<size_t>(code)], 0.0f);
    } else if (code >= 11 && code <= 16) {
        add(PickupOfDigit(code - 10), NORMAL_HEIGHT);
    } else if (code == 9 || code == 10 || (code >= 17 && code <= 19)) {
        // Codes that name no object still add a node, so the list keeps an entry for them.
        add(K::enum_default, 0.0f);
    } else if (code >= 22 && code <= 26) {
        add(PickupOfDigit(code - 20), JUMP_HEIGHT);
    } else if (code >= 27 && code <= 29) {
        add(K::enum_default, JUMP_HEIGHT);
    } else {
        // 10 t + u: an obstacle for t = 3..6, otherwise a placeholder; then the pickup of u above it.
        // Negative codes keep a negative last digit, which names no pickup.
        const int t = code / 10, u = code % 10;
        // Code 34 gives t = 3, u = 4: a horizontal bar at height 0 and a shield at 3.0. Code 21
        // has no carrier, so a placeholder at 0 comes before the coin at 3.0.
        const bool carrier = code > 0 && t >= 3 && t <= 6;
        add(carrier ? kCarrierByTens[static_cast<size_t>(t - 3)] : K::enum_default, 0.0f);
        add(PickupOfDigit(u), JUMP_HEIGHT);
    }
}

CCourseTable::LapLists CCourseTable::Parse(std::string_view text, bool bLineSite, std::string_view file) {
    LapLists lists;
    int record = 0;
    size_t start = 0;
    // The record number advances for empty records too, so "||" still uses up rows and later
    // records keep their place.
    for (size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', start), ++record) {
        const std::string_view rec = text.substr(start, bar - start);
        start = bar + 1;
        size_t fieldStart = 0;
        // After a trailing comma fieldStart equals rec.size(), which substr accepts, giving an
        // empty last field.
        for (int field = 0; field < MAX_FIELDS && fieldStart <= rec.size(); ++field) {
            const size_t comma = rec.find(',', fieldStart);
            const size_t end = comma == std::string_view::npos ? rec.size() : comma;
            const std::string_view value = Trim(rec.substr(fieldStart, end - fieldStart));
            fieldStart = end + 1;
            if (!value.empty()) {
                int code = 0;
                if (!ParseInt(value, code))
                    throw TableError(file, record, std::to_string(field),
                                     "\"" + std::string(value) + "\" is not a decimal integer");
                // Checked only for filled fields, and after the number itself. With 2880 / 12 =
                // 240 rows, records 0 to 239 may place something.
                if (record >= ROW_COUNT)
                    throw TableError(file, record, std::to_string(field),
                                     "the track has " + std::to_string(ROW_COUNT) +
                                         " rows; nothing can stand here");
                // field stays below 30, so field / 6 is at most 4 and always names one of the five
                // lists.
                AppendCode(code, PositionIndex(record, field, bLineSite),
                           lists[static_cast<size_t>(field / LANE_COUNT)]);
            }
            if (comma == std::string_view::npos) break;
        }
    }
    return lists;
}
