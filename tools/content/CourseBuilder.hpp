#pragma once
// Lays out one level's course table, lap by lap, from its difficulty profile: obstacle rows at a
// chapter-dependent spacing, drawn from patterns that unlock tier by tier (single bars first, then
// bar lines and hazards, cross bars, fences and water, vertical-bar gates and long water, wooden
// walls, and finally mixed rows), with coin trails, coin arcs over jumps, pickups above obstacles
// and boosters at a steady spacing in between.
//
// Every course obeys the same fairness rules (checked again by the content test):
// - nothing in rows 0..6 of a lap (never met) and nothing in laps beyond the race distance;
// - obstacle rows at least kMinObstacleGap rows apart, across lap ends too;
// - a row holds at most three bars or walls that must be steered round, and always leaves two
//   neighbouring lanes without one;
// - after such a row, the next one leaves a free lane within one lane per two rows of travel of a
//   free lane of the first, so a rider can always steer through.
#include "tools/content/CourseTable.hpp"
#include "tools/content/LevelDesign.hpp"

#include <array>

namespace content {

constexpr int kMinObstacleGap = 4;

struct CourseProfile {
    int gapMin = 15;
    int gapMax = 18;
    int tier = 0; // 0 .. 5
    bool bonus = false;
    double pickupAboveChance = 0.15;
    double arcChance = 0.3;
    double trailChance = 0.5;
    int trailMin = 3;
    int trailMax = 6;
    int trailsPerGap = 1;
    int boosterSpacing = 26;
};

CourseProfile ProfileFor(const LevelPlan& level);

CourseTable BuildCourse(const LevelPlan& level);

// What a rider meets over the first `laps` laps.
CourseStats MeasureCourse(const CourseTable& table, int laps);

// Run length of row `row` of lap `lap` (5 units a row, the start line between rows 6 and 7).
constexpr int RunLengthOfRow(int lap, int row) {
    return kLapLength * lap + 5 * row - 32;
}

} // namespace content
