#pragma once
// The course position table: every obstacle and pickup stands at one of these positions. Rows of six
// lanes, 5 units apart on the straights; entry 12 r + 2 c is the x and entry 12 r + 2 c + 1 the z of
// lane c in row r.
//
// Ring track: one lap of 240 rows (right-hand straight, far curve, left-hand straight, near curve),
// the curve rows read from the shipped curve data. Straight track: 1440 rows along +z, 240 per lap.
//
// Design: one table per process (GetInstance), rebuilt for each race's track kind by InitData; Reset()
// drops it so that tests start from nothing. A malformed curve resource is reported as a
// ResourceError naming the resource and the value's index, row, lane and coordinate.
#include "common/TrackGeometry.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CPosSet {
public:
    static constexpr int LAP_COUNT = 2880;
    static constexpr int TOOL_LEN = 17280;
    // Values of one curve: 69 rows x 6 lanes x 2 coordinates.
    static constexpr int length = 828;
    static constexpr int CURVE_ROWS = 69;
    static constexpr int LANE_COUNT = track::LANE_COUNT;
    // Distance of each lane from the track axis, lane 0 innermost.
    static constexpr std::array<float, LANE_COUNT> arrLaneOffset = track::LANE_OFFSETS;
    static constexpr const char* RING_TOP_DATA = "Data/PosData/RingTopData";
    static constexpr const char* RING_BOTTOM_DATA = "Data/PosData/RingBottomData";

    std::vector<float> arrToolPos;
    // Curve data, held only while the ring table is built.
    std::vector<float> arrPointRingTop;
    std::vector<float> arrPointRingBottom;

    static CPosSet& GetInstance();
    static void Reset();

    // Builds arrToolPos for the chosen level (ChooseLevel's m_iLevelNum), loading the level table
    // when it is absent. An index outside 0..59 is no level: it gets the ring table.
    void InitData();
    // Builds arrToolPos for a level's track kind (its euSite): 1 or 2 is the straight track,
    // anything else the ring track.
    void InitData(int euSite);
    void InitDataOfLineSite();
    void InitDataOfRingSite();
    // Reads both curve resources into arrPointRingTop / arrPointRingBottom.
    void InitRingData();

    // The first `length` values of a curve resource's text; missing values are 0, extra ones ignored.
    // Throws eng::ResourceError naming `resource` when a value is not a number.
    static std::vector<float> ParseCurveData(const std::string& text, const std::string& resource);

private:
    static std::unique_ptr<CPosSet> instance;
};
