#pragma once
// Design rules of the shipped content, checked on the files as read by the content check's own
// reader. Each check returns the list of broken rules (empty when the content is sound), so a test
// can show every problem at once and the checks themselves can be tried on broken content.
#include "ContentReader.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

struct Content {
    std::vector<LevelRow> levels;
    std::vector<StepRow> steps;
    std::vector<HorseRow> horses;
    std::vector<EquipRow> equipment;
    std::vector<AiRow> ai;
    std::vector<CourseRows> courses; // index = level index
    std::vector<double> curveTop, curveBottom;
    std::vector<std::string> names;
};

// Reads every shipped table below `dataDir` (the assets' Data folder). Throws FormatError.
Content LoadContent(const std::filesystem::path& dataDir);

// Course codes: what a code places, by the course code table.
struct CodeFacts {
    bool known = false;
    int obstacle = 0; // obstacle code 1..8 or 0
    int pickup = 0;   // 1 coin, 2 power, 3 speed, 4 shield, 5 auto-jump, 6 magnet, or 0
};
CodeFacts ClassifyCode(int code);

// What a rider meets on a course over its first `laps` laps.
struct CourseFacts {
    int obstacles = 0;
    int jumpRows = 0;
    int coinRows = 0;
    int coins = 0;
    int speedPickups = 0;
    std::vector<int> jumpAt; // run lengths of the jump rows
};
CourseFacts AnalyseCourse(const CourseRows& course, int laps);

// Per-chapter means over the six levels.
struct ChapterFacts {
    double obstaclesPerKm = 0, horses = 0, distance = 0, aiPace = 0;
};
std::vector<ChapterFacts> ChapterDifficulty(const Content& c);

std::vector<std::string> CheckLevels(const Content& c);
std::vector<std::string> CheckSteps(const Content& c);
std::vector<std::string> CheckHorses(const Content& c);
std::vector<std::string> CheckAi(const Content& c);
std::vector<std::string> CheckCourses(const Content& c);
std::vector<std::string> CheckTasks(const Content& c);
std::vector<std::string> CheckDifficulty(const Content& c);
std::vector<std::string> CheckCurves(const Content& c);
std::vector<std::string> CheckNames(const Content& c);

} // namespace contentcheck
