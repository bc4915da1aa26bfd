/*
 * Fills one flat array of lane positions for the race's track and keeps it in a single shared
 * object. InitData picks the straight or the ring layout from the level's site. The straight
 * layout is pure arithmetic, while the ring layout joins two computed straights to two curves
 * parsed from comma-separated text. An InitData call has to come before arrToolPos is read, since
 * a new instance starts with an empty table.
 */
#include "course/CPosSet.hpp"

#include "engine/resources/Resources.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "services/GameServices.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

std::unique_ptr<CPosSet> CPosSet::instance;

namespace {

constexpr int kRingRows = 240;
constexpr int kStraightRows = 51; // rows 0-50 and 120-170
// Entry offsets are 12 times the row: the far curve starts at row 51 (12 * 51 = 612) and the near
// curve at row 171 (12 * 171 = 2052).
constexpr int kFarCurveFirstEntry = 612;
constexpr int kLeftStraightFirstRow = 120;
constexpr int kNearCurveFirstEntry = 2052;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// One decimal float with '.' as the point, the whole text; false when it is not a finite number.
// from_chars does not depend on the process locale.
bool ParseFloat(const std::string& text, float& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no leading plus, so it is skipped here; the check after it keeps "+-5" from
    // passing as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return false;
    }
    float v = 0.0f;
    const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", hence the isfinite test. On failure `out` keeps its
    // old value.
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Rows count from the start of the curve, not of the lap: value 17 is row 1, lane 2, z.
std::string DescribeValue(int index) {
    const int row = index / 12;
    const int lane = (index % 12) / 2;
    return "value " + std::to_string(index) + " (row " + std::to_string(row) + ", lane " +
           std::to_string(lane) + ", " + (index % 2 == 0 ? "x" : "z") + ")";
}

void FillStraightRow(std::vector<float>& table, int row, float sign, float z) {
    for (int c = 0; c < CPosSet::LANE_COUNT; ++c) {
        table[12 * row + 2 * c] = sign * CPosSet::arrLaneOffset[c];
        table[12 * row + 2 * c + 1] = z;
    }
}

} // namespace

CPosSet& CPosSet::GetInstance() {
    if (!instance) instance = std::make_unique<CPosSet>();
    return *instance;
}

// References obtained from GetInstance before this call are dangling afterwards.
void CPosSet::Reset() {
    instance.reset();
}

void CPosSet::InitData() {
    const int level = game::Services().chooseLevel.m_iLevelNum;
    if (!LevelInformation::IsValidLevel(level)) {
        InitData(static_cast<int>(EuSiteType::enum_sitetype_ring));
        return;
    }
    // The table must be loaded before arrLevel is indexed.
    game::Services().levelInformation.EnsureLoaded();
    InitData(static_cast<int>(game::Services().levelInformation.arrLevel[level].euSite));
}

void CPosSet::InitData(int euSite) {
    if (euSite == 1 || euSite == 2)
        InitDataOfLineSite();
    else
        InitDataOfRingSite();
}

void CPosSet::InitDataOfLineSite() {
    arrToolPos.assign(TOOL_LEN, 0.0f);
    for (int i = 0; i < TOOL_LEN; i += 2) {
        arrToolPos[i] = arrLaneOffset[(i % 12) / 2];
        arrToolPos[i + 1] = 5.0f * static_cast<float>(i / 12) - 125.0f;
    }
}

// The curves are parsed first, so a malformed resource throws while arrToolPos still holds its
// previous contents. The right straight runs from z = -125 at row 0 to 125 at row 50; the left one
// has x mirrored and runs back from 125 at row 120 to -125 at row 170.
void CPosSet::InitDataOfRingSite() {
    InitRingData();
    arrToolPos.assign(LAP_COUNT, 0.0f);
    for (int r = 0; r < kStraightRows; ++r)
        FillStraightRow(arrToolPos, r, 1.0f, -125.0f + 5.0f * r);
    // ParseCurveData returns exactly `length` values, so this fills entries 612 to 1439 and stops
    // where row 120 begins.
    std::copy(arrPointRingTop.begin(), arrPointRingTop.end(), arrToolPos.begin() + kFarCurveFirstEntry);
    for (int r = kLeftStraightFirstRow; r < kLeftStraightFirstRow + kStraightRows; ++r)
        FillStraightRow(arrToolPos, r, -1.0f, 125.0f - 5.0f * (r - kLeftStraightFirstRow));
    std::copy(arrPointRingBottom.begin(), arrPointRingBottom.end(),
              arrToolPos.begin() + kNearCurveFirstEntry);
    static_assert(kNearCurveFirstEntry + length == 12 * kRingRows, "the near curve closes the lap");
    // The curve data is only needed while building.
    arrPointRingTop = {};
    arrPointRingBottom = {};
}

void CPosSet::InitRingData() {
    arrPointRingTop = ParseCurveData(eng::Resources::LoadText(RING_TOP_DATA), RING_TOP_DATA);
    arrPointRingBottom = ParseCurveData(eng::Resources::LoadText(RING_BOTTOM_DATA), RING_BOTTOM_DATA);
}

std::vector<float> CPosSet::ParseCurveData(const std::string& text, const std::string& resource) {
    std::vector<float> values(length, 0.0f);
    if (Trimmed(text).empty()) return values;
    size_t start = 0;
    for (int index = 0; index < length && start <= text.size(); ++index) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string cell = Trimmed(text.substr(start, end - start));
        const bool last = end == text.size();
        // A separator after the final value leaves an empty piece at the very end: not a value.
        if (cell.empty() && last) break;
        // An empty piece between two commas fails here and throws; only one at the very end of the
        // text is tolerated.
        if (!ParseFloat(cell, values[index]))
            throw eng::ResourceError(resource + ": " + DescribeValue(index) + " is not a number: \"" + cell +
                                     "\"");
        if (last) break;
        start = end + 1;
    }
    return values;
}
