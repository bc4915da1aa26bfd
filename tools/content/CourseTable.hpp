#pragma once
// One level's course table as the content tool builds it: 240 rows, each with 30 fields (5 laps of 6
// lanes). Field lap * 6 + lane of row r is the code at that lane of row r in that lap; 0 is empty.
#include <array>
#include <string>

namespace content {

constexpr int kCourseRows = 240;
constexpr int kCourseLaps = 5;
constexpr int kLanes = 6;
constexpr int kCourseFields = kCourseLaps * kLanes;
// Rows 0..6 of every lap lie behind the start line: the pool lays them out and takes them away again
// before any horse reaches them, so nothing is put there.
constexpr int kFirstLiveRow = 7;
// Run length covered by one lap of the table.
constexpr int kLapLength = 1200;

class CourseTable {
public:
    int& At(int lap, int row, int lane) { return m_cells[row][lap * kLanes + lane]; }
    int At(int lap, int row, int lane) const { return m_cells[row][lap * kLanes + lane]; }

    // The resource text: a record per row, fields joined by ',' with trailing empty fields left
    // out, every record closed by '|' (the last one too, or the pool would drop it).
    std::string ToText() const;

private:
    std::array<std::array<int, kCourseFields>, kCourseRows> m_cells{};
};

} // namespace content
