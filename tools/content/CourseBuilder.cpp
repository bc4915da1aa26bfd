/*
 * Lays out a level's obstacles, coins and boosters lane by lane, then measures what a rider meets
 * on the result. BuildCourse turns the level into a profile, seeds one random stream from the
 * level's index and runs a LapBuilder over each lap. The builder draws weighted row patterns,
 * rejects rows that cannot be steered through, and fills the rows up to the next one with pickups.
 * Stream, table and booster turn are shared by the laps, so an added, dropped or reordered draw
 * changes what the level draws after it. MeasureCourse only reads the finished table.
 */
#include "tools/content/CourseBuilder.hpp"

#include "tools/content/ContentRng.hpp"
#include "tools/content/CourseCodes.hpp"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace content {

namespace {

using Row = std::array<int, kLanes>;

// Lanes of a row that hold no bar or wall to steer round.
std::vector<int> OpenLanes(const Row& row) {
    std::vector<int> open;
    for (int lane = 0; lane < kLanes; ++lane)
        if (!IsBlocking(Classify(row[lane]).obstacle)) open.push_back(lane);
    return open;
}

bool HasBlocking(const Row& row) {
    return OpenLanes(row).size() < static_cast<size_t>(kLanes);
}

// Only vertical bars and wooden walls count against a row; one fenced across all lanes still
// passes because it is jumped. Walls in lanes 1, 3 and 5 fail: three are allowed, but open lanes
// 0, 2 and 4 have no neighbouring pair.
bool RowIsPassable(const Row& row) {
    const std::vector<int> open = OpenLanes(row);
    if (kLanes - static_cast<int>(open.size()) > 3) return false;
    for (size_t i = 1; i < open.size(); ++i)
        if (open[i] == open[i - 1] + 1) return true;
    return false;
}

// One reachable pair of open lanes is enough. A lane change costs two rows, so 4 rows apart allow
// a shift of two lanes, and from 10 rows on any lane can be reached from any other.
bool CanSteerBetween(const Row& from, const Row& to, int rowsApart) {
    for (int a : OpenLanes(from))
        for (int b : OpenLanes(to))
            if (2 * std::abs(a - b) <= rowsApart) return true;
    return false;
}

// --- obstacle row patterns -------------------------------------------------------------------

Row Filled(int code) {
    Row r;
    r.fill(code);
    return r;
}

Row SingleBar(ContentRng& rng) {
    Row r{};
    r[rng.Range(0, kLanes)] = kBar;
    return r;
}
Row DoubleBar(ContentRng& rng) {
    Row r{};
    const int lane = rng.Range(0, kLanes - 1);
    r[lane] = r[lane + 1] = kBar;
    return r;
}
Row BarLine(ContentRng&) {
    return Filled(kBar);
}
Row SingleHazard(ContentRng& rng) {
    Row r{};
    const int lane = rng.Range(0, kLanes);
    r[lane] = rng.Chance(0.5) ? kWater : kSand;
    return r;
}
Row CrossGroup(ContentRng& rng) {
    Row r{};
    const int width = rng.Range(2, 5), start = rng.Range(0, kLanes - width + 1);
    for (int i = 0; i < width; ++i)
        r[start + i] = kCross;
    return r;
}
Row FenceLine(ContentRng&) {
    return Filled(kLongFence);
}
Row WaterLine(ContentRng&) {
    return Filled(kWater);
}
Row SandLine(ContentRng&) {
    return Filled(kSand);
}
Row LongWaterLine(ContentRng&) {
    return Filled(kLongWater);
}

// Two or three blocking pieces outside a gap of `gapWidth` neighbouring lanes; the other lanes get
// `filler` (0 for none).
Row GateAround(ContentRng& rng, int blocker, int filler, int gapWidth) {
    Row r{};
    const int gap = rng.Range(0, kLanes - gapWidth + 1);
    std::vector<int> others;
    for (int lane = 0; lane < kLanes; ++lane)
        if (lane < gap || lane >= gap + gapWidth) others.push_back(lane);
    // A gap of two leaves four other lanes for 2 or 3 blockers, so the row never exceeds the three
    // that RowIsPassable allows.
    const int blockers = std::min<int>(static_cast<int>(others.size()), rng.Range(2, 4));
    for (int i = 0; i < blockers; ++i) {
        // Partial shuffle: picking from position i onward keeps lanes already given a blocker out
        // of the draw.
        const int pick = rng.Range(i, static_cast<int>(others.size()));
        std::swap(others[i], others[pick]);
        r[others[i]] = blocker;
    }
    for (size_t i = blockers; i < others.size(); ++i)
        r[others[i]] = filler;
    for (int lane = gap; lane < gap + gapWidth; ++lane)
        r[lane] = filler;
    return r;
}
Row VerticalGate(ContentRng& rng) {
    return GateAround(rng, kVertical, 0, 2 + rng.Range(0, 2));
}
Row BarsAndVerticals(ContentRng& rng) {
    return GateAround(rng, kVertical, kBar, 2);
}

// A run of two or three wooden walls side by side.
Row WallRun(ContentRng& rng, int filler) {
    Row r;
    r.fill(filler);
    const int width = rng.Range(2, 4), start = rng.Range(0, kLanes - width + 1);
    for (int i = 0; i < width; ++i)
        r[start + i] = kWoodWall;
    return r;
}
Row Walls(ContentRng& rng) {
    return WallRun(rng, 0);
}
Row WallsAndWater(ContentRng& rng) {
    return WallRun(rng, rng.Chance(0.5) ? kWater : kSand);
}

Row MixedLine(ContentRng& rng) {
    constexpr std::array<int, 5> kinds = {kBar, kCross, kWater, kSand, kLongFence};
    Row r;
    for (int& cell : r)
        cell = kinds[rng.Range(0, static_cast<int>(kinds.size()))];
    return r;
}

struct Pattern {
    int minTier;
    double weight;
    Row (*make)(ContentRng&);
};

// BarLine's second entry brings it back at tier 5: the first has faded to 1.0 by then, while the
// new one is doubled to 2.0, giving 3.0 together.
constexpr std::array<Pattern, 15> kPatterns = {{
    {0, 3.0, SingleBar},
    {0, 2.0, DoubleBar},
    {1, 2.0, BarLine},
    {1, 2.0, SingleHazard},
    {2, 2.0, CrossGroup},
    {2, 1.5, FenceLine},
    {2, 1.5, WaterLine},
    {3, 1.5, SandLine},
    {3, 2.0, VerticalGate},
    {3, 1.2, LongWaterLine},
    {4, 2.0, Walls},
    {4, 1.5, BarsAndVerticals},
    {5, 1.5, WallsAndWater},
    {5, 2.5, MixedLine},
    {5, 1.0, BarLine},
}};

// Bonus races: easy jumps that carry coins.
constexpr std::array<Pattern, 4> kBonusPatterns = {{
    {0, 3.0, SingleBar},
    {0, 2.0, DoubleBar},
    {1, 1.5, BarLine},
    {2, 1.0, WaterLine},
}};

// Weighted draw: pick walks down the weights until it falls inside one. At tier 0 SingleBar weighs
// 6 and DoubleBar 4, so a pick of 7 passes the first, leaves 1 and lands on DoubleBar. Locked
// patterns weigh 0 and cannot be hit.
template <size_t N> Row ChoosePattern(ContentRng& rng, const std::array<Pattern, N>& patterns, int tier) {
    std::vector<double> weights;
    double total = 0;
    for (const Pattern& p : patterns) {
        double w = p.minTier > tier ? 0.0 : p.weight;
        if (p.minTier == tier) w *= 2.0;     // what a chapter brings new, it shows often
        if (p.minTier + 3 <= tier) w *= 0.5; // the sparse early rows fade out
        weights.push_back(w);
        total += w;
    }
    double pick = rng.Unit() * total;
    for (size_t i = 0; i < N; ++i) {
        if (pick < weights[i]) return patterns[i].make(rng);
        pick -= weights[i];
    }
    // Reached only if rounding in the subtractions leaves pick at or above the last weight.
    return patterns[0].make(rng);
}

// --- pickups ---------------------------------------------------------------------------------

constexpr std::array<int, 8> kBoosterCycle = {kSpeed,    kPower, kSpeed,  kShield,
                                              kAutoJump, kSpeed, kMagnet, kPower};
constexpr std::array<int, 4> kBonusBoosterCycle = {kMagnet, kSpeed, kMagnet, kPower};

// Fills one lap of the table. The stream and the booster turn are references, so the next lap
// carries on where this one stopped.
class LapBuilder {
public:
    LapBuilder(CourseTable& table, int lap, const CourseProfile& profile, ContentRng& rng, int& boosterTurn)
        : m_table(table), m_lap(lap), m_profile(profile), m_rng(rng), m_boosterTurn(boosterTurn) {}

    void Build(int firstRow, int lastRow) {
        int row = firstRow;
        // Far enough back, with an all-open row, that the first row passes the steering check.
        // Starting each lap anew loses nothing: a wall in row 236 is 13 rows before row 9 of the
        // next lap, enough to cross all lanes.
        int lastBlockingRow = -1000;
        Row lastBlocking{};
        // Half the spacing is credited at the start, so a lap's first booster comes early.
        int sinceBooster = m_profile.boosterSpacing / 2;
        while (row <= lastRow) {
            Row obstacles = PickObstacleRow(row, lastBlockingRow, lastBlocking);
            if (HasBlocking(obstacles)) {
                lastBlockingRow = row;
                lastBlocking = obstacles;
            }
            const int gap = m_rng.Range(m_profile.gapMin, m_profile.gapMax + 1);
            PutObstacleRow(row, obstacles);
            // Caps the last gap at row 240 so trails and boosters stay inside the table.
            const int gapEnd = std::min(row + gap, lastRow + kMinObstacleGap);
            FillGap(row, gapEnd, obstacles);
            sinceBooster += gap;
            if (sinceBooster >= m_profile.boosterSpacing && gapEnd - row >= 3) {
                PutBooster(row + (gapEnd - row) / 2);
                sinceBooster = 0;
            }
            row += gap;
        }
    }

private:
    int& Cell(int row, int lane) { return m_table.At(m_lap, row, lane); }

    // Redraws until a row is passable and, if it has blockers, reachable from the last row that
    // had some. Jumpable rows in between are ignored, so the distance counts from that earlier
    // row.
    Row PickObstacleRow(int row, int lastBlockingRow, const Row& lastBlocking) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            Row r = m_profile.bonus ? ChoosePattern(m_rng, kBonusPatterns, m_profile.tier)
                                    : ChoosePattern(m_rng, kPatterns, m_profile.tier);
            if (!RowIsPassable(r)) continue;
            if (HasBlocking(r) && !CanSteerBetween(lastBlocking, r, row - lastBlockingRow)) continue;
            return r;
        }
        // A single bar blocks no lane, so the fallback meets both checks without being tested.
        return SingleBar(m_rng);
    }

    int PickupAbove() {
        if (m_rng.Chance(0.7)) return kCoin;
        return m_rng.Range(kPower, kMagnet + 1);
    }

    void PutObstacleRow(int row, const Row& obstacles) {
        int single = -1, count = 0;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (obstacles[lane] == kEmpty) continue;
            ++count;
            single = lane;
            int code = obstacles[lane];
            // WithPickupAbove gives 0 for obstacles that cannot carry, which leaves the bare code
            // in place; water (5) with a speed pickup (3) becomes 53.
            const int above = WithPickupAbove(code, PickupAbove());
            if (above != kEmpty && m_rng.Chance(m_profile.pickupAboveChance)) code = above;
            Cell(row, lane) = code;
        }
        // A lone jump gets a coin arc: a floating coin before and after, one above it.
        if (count == 1 && IsJumpable(obstacles[single]) && m_rng.Chance(m_profile.arcChance)) {
            const int above = WithPickupAbove(obstacles[single], kCoin);
            if (above != kEmpty) Cell(row, single) = above;
            // FillGap leaves the row on each side of an obstacle row clear, so the arc overwrites
            // no trail coin.
            Cell(row - 1, single) = HighPickup(kCoin);
            Cell(row + 1, single) = HighPickup(kCoin);
        }
    }

    // Coin trails in the rows after an obstacle row, away from the next one.
    void FillGap(int row, int gapEnd, const Row& obstacles) {
        const int first = row + 2, last = gapEnd - 2;
        if (last < first) return;
        std::vector<int> lanes = OpenLanes(obstacles);
        for (int t = 0; t < m_profile.trailsPerGap && !lanes.empty(); ++t) {
            if (!m_rng.Chance(m_profile.trailChance)) continue;
            const int pick = m_rng.Range(0, static_cast<int>(lanes.size()));
            const int lane = lanes[pick];
            lanes.erase(lanes.begin() + pick);
            const int length =
                std::min(m_rng.Range(m_profile.trailMin, m_profile.trailMax + 1), last - first + 1);
            // Keeps the whole trail in range: with rows 22 to 28 and length 5 the offset is 0 to
            // 2, so the trail ends at row 28 at the latest.
            const int start = first + m_rng.Range(0, last - first + 2 - length);
            for (int r = start; r < start + length; ++r)
                if (Cell(r, lane) == kEmpty) Cell(r, lane) = GroundPickup(kCoin);
        }
    }

    // The turn advances even when six random tries find no empty lane, and that booster is then
    // dropped.
    void PutBooster(int row) {
        const int* cycle = m_profile.bonus ? kBonusBoosterCycle.data() : kBoosterCycle.data();
        const int cycleLength =
            static_cast<int>(m_profile.bonus ? kBonusBoosterCycle.size() : kBoosterCycle.size());
        const int kind = cycle[m_boosterTurn++ % cycleLength];
        for (int attempt = 0; attempt < kLanes; ++attempt) {
            const int lane = m_rng.Range(0, kLanes);
            if (Cell(row, lane) != kEmpty) continue;
            Cell(row, lane) = m_rng.Chance(0.3) ? HighPickup(kind) : GroundPickup(kind);
            return;
        }
    }

    CourseTable& m_table;
    int m_lap;
    const CourseProfile& m_profile;
    ContentRng& m_rng;
    int& m_boosterTurn;
};

} // namespace

CourseProfile ProfileFor(const LevelPlan& l) {
    CourseProfile p;
    const int c = l.chapter;
    if (l.bonus) {
        p.bonus = true;
        p.gapMin = 10;
        p.gapMax = 13;
        p.tier = std::min(2, c / 2);
        p.pickupAboveChance = 0.8;
        p.arcChance = 0.8;
        p.trailChance = 1.0;
        p.trailMin = 6;
        p.trailMax = 10;
        p.trailsPerGap = 3;
        p.boosterSpacing = 14;
        return p;
    }
    // Integer division throughout: chapter 5, position 3 gives 15 - 6 - 1 = 8, while chapter 9,
    // position 4 would give 2 and is raised to 4.
    p.gapMin = std::max(kMinObstacleGap, 15 - (11 * c) / 9 - l.position / 2);
    p.gapMax = p.gapMin + 3;
    p.tier = std::min(5, c + (l.position >= 3 ? 1 : 0));
    p.pickupAboveChance = 0.15 + 0.02 * c;
    p.boosterSpacing = 26 - c;
    return p;
}

// Seeding by index alone makes a level's course independent of the other levels. level.laps must
// not exceed kCourseLaps, the number of laps a table row has fields for.
CourseTable BuildCourse(const LevelPlan& level) {
    CourseTable table;
    const CourseProfile profile = ProfileFor(level);
    ContentRng rng(0xC0DE0000ull + static_cast<uint64_t>(level.index) * 7919ull);
    int boosterTurn = 0;
    for (int lap = 0; lap < level.laps; ++lap) {
        // The first lap leaves the field a run-up from the gate.
        const int firstRow = lap == 0 ? 16 : kFirstLiveRow + 2;
        LapBuilder(table, lap, profile, rng, boosterTurn).Build(firstRow, kCourseRows - kMinObstacleGap);
    }
    return table;
}

// Rows count once however many lanes match: coins in two lanes add 2 to coins and 1 to coinRows.
// jumpAt comes out in running order; row 16 of lap 0 lies at 5 * 16 - 32 = 48.
CourseStats MeasureCourse(const CourseTable& table, int laps) {
    CourseStats s;
    std::set<int> kinds;
    for (int lap = 0; lap < laps; ++lap) {
        for (int row = kFirstLiveRow; row < kCourseRows; ++row) {
            int obstacles = 0, coins = 0;
            bool jump = false;
            for (int lane = 0; lane < kLanes; ++lane) {
                // Splits a combined code, so 31 counts both as a bar and as a coin.
                const CodeInfo info = Classify(table.At(lap, row, lane));
                if (info.obstacle != kEmpty) {
                    ++obstacles;
                    kinds.insert(info.obstacle);
                    jump = jump || IsJumpable(info.obstacle);
                }
                if (info.pickup == kCoin) ++coins;
                if (info.pickup == kSpeed) ++s.speedPickups;
            }
            s.obstacles += obstacles;
            s.obstacleRows += obstacles > 0;
            s.coins += coins;
            s.coinRows += coins > 0;
            if (jump) {
                ++s.jumpRows;
                s.jumpAt.push_back(RunLengthOfRow(lap, row));
            }
        }
    }
    s.kinds = static_cast<int>(kinds.size());
    return s;
}

} // namespace content
