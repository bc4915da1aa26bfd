#pragma once
// The geometry of both race tracks, in world units, in one place.
//
// The ring: two straights along z at x = +-(113.9 .. 129.1), joined by two half-circle curves round
// (0, +-130); it is raced up the right-hand straight (+z) and down the left-hand one. The straight
// track is the right-hand straight run on along +z. Both start at z = -93 in the middle lane, x = 121.
#include <array>

namespace track {

// Straights end (and curves begin) at |z| = 130; the curves' centres are (0, +-130).
inline constexpr float HALF_STRAIGHT = 130.0f;
inline constexpr float CURVE_RADIUS = 110.0f; // the field inside the lanes
inline constexpr float FIELD_WIDTH = 18.0f;
// Track borders on a straight (|x|): the inner and outer guard bars' faces.
inline constexpr float INNER_BORDER = 113.9f;
inline constexpr float OUTER_BORDER = 129.1f;
inline constexpr float NEAR_INNER = 112.9f;
inline constexpr float NEAR_OUTER_VERTICAL = 127.1f;
// Just beyond the outer border: a horse past it has left the lanes.
inline constexpr float OUTER_LIMIT = 130.1f;
inline constexpr float FIELD_MID = 119.0f; // middle of the riding lanes (|x|)
// The start line (z) and the start gate's middle lane (x), which is also the finish line's x.
inline constexpr float START_LINE_Z = -93.0f;
inline constexpr float GATE_X = 121.0f;
inline constexpr float HORSE_Y = -0.03f;
// One lap of the ring in run-length units.
inline constexpr float LAP_LENGTH = 1200.0f;
// The six course lanes' distances from the track axis, lane 0 innermost.
inline constexpr int LANE_COUNT = 6;
inline constexpr std::array<float, LANE_COUNT> LANE_OFFSETS = {115.4f, 118.2f, 121.0f,
                                                               123.8f, 126.6f, 129.4f};

} // namespace track
