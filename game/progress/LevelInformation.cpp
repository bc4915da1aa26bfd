/*
 * Holds the level table and turns a level's tasks into display text. The table is loaded on the
 * first lookup of a valid level, so callers need not load it themselves. Each of the six getters
 * finds the level, picks one task with its parameter, and passes both to the shared long or short
 * text builder. The getters differ for a missing text: the long ones return no value, the short
 * ones an empty string.
 */
#include "progress/LevelInformation.hpp"

#include "progress/LevelTableFormat.hpp"

#include "engine/core/Device.hpp"
#include "engine/resources/Resources.hpp"

// The position in this list is the numeric value of EuTaskType, so the order here and in the short
// list below must follow that enumeration.
const std::array<std::string, LevelInformation::TASK_TEXT_COUNT> LevelInformation::arrTaskDesc = {
    "Complete a full race",    "Across the barriers ",          "Collect coins  ",
    "Gain speed up tools ",    "Complete the race within ",     "Get the top ",
    "Across all the barriers", "Excellent across the barrier ",
};

const std::array<std::string, LevelInformation::TASK_TEXT_COUNT> LevelInformation::arrGamingTaskDesc = {
    "Race completed", "Cross barriers ", "Collect coins  ",         "Gain speed up tools ",
    "Completed in ",  "Rank top ",       "Across all the barriers", "Excellent cross ",
};

namespace {

// Task values that have texts: 0..7. "No task" (-1), "default" (8) and anything else show nothing.
bool HasText(EuTaskType task) {
    const int v = static_cast<int>(task);
    return v >= 0 && v < LevelInformation::TASK_TEXT_COUNT;
}

} // namespace

// The range check comes first, so a wrong number neither loads the table nor indexes it. The
// pointer refers into arrLevel and is valid only until the table is next loaded or changed.
const Level* LevelInformation::Find(int levelNum) {
    if (!IsValidLevel(levelNum)) return nullptr;
    EnsureLoaded();
    return &arrLevel[levelNum];
}

void LevelInformation::Init() {
    const std::string text = eng::Resources::LoadText(RESOURCE);
    InitFromText(text, eng::Device::Get().ScreenWidth(), RESOURCE);
}

void LevelInformation::InitFromText(std::string_view text, int screenWidth, std::string_view file) {
    // Parsing finishes before the assignment, so an exception from it leaves arrLevel as it was.
    arrLevel = LevelTableFormat::Parse(text, screenWidth, file);
}

void LevelInformation::EnsureLoaded() {
    if (!IsLoaded()) Init();
}

std::optional<std::string> LevelInformation::TaskDesc(EuTaskType task, int param) {
    if (!HasText(task)) return std::nullopt;
    const std::string& text = arrTaskDesc[static_cast<int>(task)];
    // A parameter below 1 means there is no number to show. Otherwise it is appended, with "s" for
    // the time task: 30 gives "Complete the race within 30s".
    if (param < 1) return text;
    if (task == EuTaskType::enum_tasktype_completeontime) return text + std::to_string(param) + "s";
    return text + std::to_string(param);
}

std::string LevelInformation::GamingTaskDesc(EuTaskType task, int param) {
    if (!HasText(task)) return {};
    const std::string& text = arrGamingTaskDesc[static_cast<int>(task)];
    // Only the rank task shows its number in the short text: 3 gives "Rank top 3".
    if (task == EuTaskType::enum_tasktype_morethanrank) return text + std::to_string(param);
    return text;
}

std::optional<std::string> LevelInformation::GetTaskOneDesc(int levelNum) {
    const Level* l = Find(levelNum);
    return l ? TaskDesc(l->euTaskOne, l->sParamTaskOne) : std::nullopt;
}
std::optional<std::string> LevelInformation::GetTaskTwoDesc(int levelNum) {
    const Level* l = Find(levelNum);
    return l ? TaskDesc(l->euTaskTwo, l->sParamTaskTwo) : std::nullopt;
}
std::optional<std::string> LevelInformation::GetTaskThreeDesc(int levelNum) {
    const Level* l = Find(levelNum);
    return l ? TaskDesc(l->euTaskThree, l->sParamTaskThree) : std::nullopt;
}
std::string LevelInformation::GetTaskOne(int levelNum) {
    const Level* l = Find(levelNum);
    return l ? GamingTaskDesc(l->euTaskOne, l->sParamTaskOne) : std::string();
}
std::string LevelInformation::GetTaskTwo(int levelNum) {
    const Level* l = Find(levelNum);
    return l ? GamingTaskDesc(l->euTaskTwo, l->sParamTaskTwo) : std::string();
}
std::string LevelInformation::GetTaskThree(int levelNum) {
    const Level* l = Find(levelNum);
    return l ? GamingTaskDesc(l->euTaskThree, l->sParamTaskThree) : std::string();
}
