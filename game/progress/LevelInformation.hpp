#pragma once
// The level table: 60 levels in 10 chapters of 6, read from "Data/LevelTaskInfo".
//
// One of the long-lived services (game::Services().levelInformation): loaded once, read by every race.
#include "progress/Level.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelInformation {
public:
    static constexpr int LEVEL_COUNT = 60;
    static constexpr int LEVELS_PER_CHAPTER = 6;
    static constexpr int TASK_TEXT_COUNT = 8;
    static constexpr const char* RESOURCE = "Data/LevelTaskInfo";

    // Empty until the table is first loaded ("absent"); LEVEL_COUNT records afterwards.
    std::vector<Level> arrLevel;
    // Long texts (level panel, result screen) and short texts (race display), index = task value.
    // Trailing blanks are part of the texts.
    static const std::array<std::string, TASK_TEXT_COUNT> arrTaskDesc;
    static const std::array<std::string, TASK_TEXT_COUNT> arrGamingTaskDesc;

    // Loads the resource, applying the narrow-screen rule with the current screen width. A malformed
    // table throws TableError and leaves the previous table in place.
    void Init();
    // The same from text (tests, fuzzing, tools).
    void InitFromText(std::string_view text, int screenWidth, std::string_view file = RESOURCE);
    bool IsLoaded() const { return !arrLevel.empty(); }
    void EnsureLoaded();
    static bool IsValidLevel(int levelNum) { return levelNum >= 0 && levelNum < LEVEL_COUNT; }
    static bool IsRewardLevel(int levelNum) { return (levelNum + 1) % LEVELS_PER_CHAPTER == 0; }

    // Long task texts; no text at all for "no task" (and for any value that has no text).
    std::optional<std::string> GetTaskOneDesc(int levelNum);
    std::optional<std::string> GetTaskTwoDesc(int levelNum);
    std::optional<std::string> GetTaskThreeDesc(int levelNum);
    // Short task texts; empty for "no task".
    std::string GetTaskOne(int levelNum);
    std::string GetTaskTwo(int levelNum);
    std::string GetTaskThree(int levelNum);

    static std::optional<std::string> TaskDesc(EuTaskType task, int param);
    static std::string GamingTaskDesc(EuTaskType task, int param);

private:
    const Level* Find(int levelNum);
};
