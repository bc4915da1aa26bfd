#pragma once
// The content check's own reader of the shipped table formats. It is stricter than the game's
// loaders (every cell present, exact record counts, no stray characters), because the content tool
// writes these files and any slack would hide a generator fault. Every error names the file, the
// record and the field.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace contentcheck {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelRow {
    int unlockStars = 0;
    std::string name, venue;
    int scenery = 0, sky = 0, trees = 0, snowing = 0, site = 0, distance = 0, horses = 0;
    std::array<int, 3> task{}, param{}, reward{}; // task holds the table value (kind + 1)
    int tool = 0, toolCount = 0;
    double adShare = 0;
};

struct StepRow {
    int stars = 0, coins = 0;
};

struct HorseRow {
    double maxSpeed = 0, maxStamina = 0, power = 0, speed = 0;
    int recovery = 0, stars = 0, price = 0, unlockLevels = 0;
    std::string name;
};

struct EquipRow {
    double power = 0, speed = 0, stamina = 0;
    std::array<int, 5> prices{};
};

struct AiRow {
    int level = 0;
    double speedLimit = 0, staminaLimit = 0, power = 0, speed = 0, stamina = 0, normalShare = 0,
           sprintShare = 0, jumpProbability = 0;
};

// A course table: cells[row][field], 0 for an empty field.
struct CourseRows {
    std::vector<std::array<int, 30>> cells;
};

std::vector<LevelRow> ReadLevels(const std::string& text, const std::string& file);
std::vector<StepRow> ReadSteps(const std::string& text, const std::string& file);
std::vector<HorseRow> ReadHorses(const std::string& text, const std::string& file);
std::vector<EquipRow> ReadEquipment(const std::string& text, const std::string& file);
std::vector<AiRow> ReadAi(const std::string& text, const std::string& file);
CourseRows ReadCourse(const std::string& text, const std::string& file);
std::vector<double> ReadCurve(const std::string& text, const std::string& file);
std::vector<std::string> ReadNames(const std::string& text, const std::string& file);

} // namespace contentcheck
