#pragma once
// The shipped tables of the game, generated: level and step-reward tables, horses and equipment, the
// computer horses of every level, the 60 course tables, the ring track's curve data and the user-name
// list. Generation is deterministic: the same program writes the same bytes every time, and the
// content test checks that the committed files are exactly what it writes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

// Difficulty of one chapter, averaged over its six levels.
struct ChapterSummary {
    int chapter = 0;
    double obstaclesPerKm = 0;
    double horses = 0;
    double distance = 0;
    double obstacleKinds = 0;
    double coinsPerKm = 0;
    double aiCruise = 0; // mean of 2 x base speed x normal share of its computer horses
};

struct ContentSummary {
    std::vector<ChapterSummary> chapters;
    int files = 0;
};

// Every file by its path below the Data folder ("LevelTaskInfo.txt", "LevelToolData/levelTool_1.txt").
// Throws std::runtime_error when the content breaks one of its own design rules.
std::map<std::string, std::string> BuildContentFiles(ContentSummary* summary = nullptr);

// Writes every file below `dataDir` (the assets' Data folder), creating folders as needed.
ContentSummary GenerateContent(const std::filesystem::path& dataDir);

// The per-chapter table: obstacles per 1000 m, horses, distance, and more.
std::string FormatSummary(const ContentSummary& summary);

} // namespace content
