#include "tools/content/ContentGenerator.hpp"

#include "tools/content/AiDesign.hpp"
#include "tools/content/CourseBuilder.hpp"
#include "tools/content/CourseCodes.hpp"
#include "tools/content/CurveData.hpp"
#include "tools/content/HorseDesign.hpp"
#include "tools/content/LevelDesign.hpp"
#include "tools/content/NameLists.hpp"

#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>

namespace content {

namespace {

// Every code the courses are meant to use, so that each kind of object and each pickup placement
// shows up somewhere in the game.
std::set<int> AllCodes() {
    std::set<int> codes;
    for (int code = 1; code <= 70; ++code)
        if (Classify(code).valid) codes.insert(code);
    return codes;
}

void CollectCodes(const CourseTable& table, std::set<int>& used) {
    for (int lap = 0; lap < kCourseLaps; ++lap)
        for (int row = 0; row < kCourseRows; ++row)
            for (int lane = 0; lane < kLanes; ++lane)
                if (int code = table.At(lap, row, lane)) used.insert(code);
}

// `slack` is the share by which a chapter may fall below the one before.
void RequireGrowth(const std::vector<ChapterSummary>& chapters, double ChapterSummary::*field,
                   const char* what, double slack = 0.0) {
    for (size_t c = 1; c < chapters.size(); ++c)
        if (chapters[c].*field < (1.0 - slack) * chapters[c - 1].*field)
            throw std::runtime_error(std::string("content: ") + what + " falls from chapter " +
                                     std::to_string(c) + " to " + std::to_string(c + 1));
    if (!(chapters.back().*field > chapters.front().*field))
        throw std::runtime_error(std::string("content: ") + what + " does not grow over the chapters");
}

// A player's horse cruises at 1.5 x its base speed where stamina holds: no computer horse may cruise
// faster than that on the horse the player is expected to own, or the level could not be won.
void RequireCatchable(const std::vector<AiSpec>& ai) {
    for (const AiSpec& a : ai)
        if (2 * a.speed * a.normalShare >= 1.5 * Horses()[ExpectedHorse(a.chapter)].speed)
            throw std::runtime_error("content: a computer horse of level " + std::to_string(a.level) +
                                     " outpaces the horse a player is expected to own");
}

std::string UserNameText() {
    std::string text;
    // One name per line and no line feed after the last: the game cuts at every line feed, so a
    // trailing one would add an empty name.
    for (const std::string& name : UserNames())
        text += (text.empty() ? "" : "\n") + name;
    return text;
}

} // namespace

std::map<std::string, std::string> BuildContentFiles(ContentSummary* summary) {
    std::vector<LevelPlan> levels = PlanLevels();
    std::map<std::string, std::string> files;
    std::vector<ChapterSummary> chapters(kChapterCount);
    std::set<int> used;
    for (LevelPlan& level : levels) {
        const CourseTable course = BuildCourse(level);
        const CourseStats stats = MeasureCourse(course, level.laps);
        AssignTasks(level, stats);
        CollectCodes(course, used);
        files["LevelToolData/levelTool_" + std::to_string(level.index + 1) + ".txt"] = course.ToText();
        ChapterSummary& ch = chapters[level.chapter];
        const double km = level.distance / 1000.0;
        ch.chapter = level.chapter;
        ch.obstaclesPerKm += stats.obstacles / km / kLevelsPerChapter;
        ch.coinsPerKm += stats.coins / km / kLevelsPerChapter;
        ch.horses += static_cast<double>(level.horses) / kLevelsPerChapter;
        ch.distance += static_cast<double>(level.distance) / kLevelsPerChapter;
        ch.obstacleKinds += static_cast<double>(stats.kinds) / kLevelsPerChapter;
    }
    const std::vector<AiSpec> ai = PlanAi(levels);
    std::vector<int> aiPerChapter(kChapterCount, 0);
    for (const AiSpec& a : ai) {
        chapters[a.chapter].aiCruise += 2 * a.speed * a.normalShare;
        ++aiPerChapter[a.chapter];
    }
    for (int c = 0; c < kChapterCount; ++c)
        chapters[c].aiCruise /= aiPerChapter[c];

    if (used != AllCodes()) throw std::runtime_error("content: the courses leave some object codes unused");
    RequireGrowth(chapters, &ChapterSummary::obstaclesPerKm, "obstacles per 1000 m");
    RequireGrowth(chapters, &ChapterSummary::horses, "the number of horses");
    RequireGrowth(chapters, &ChapterSummary::distance, "the race distance");
    // The field may ease a little where a chapter's courses get much denser (the report shows the
    // chapter still plays harder); it never eases by more.
    RequireGrowth(chapters, &ChapterSummary::aiCruise, "the computer horses' pace", 0.03);
    RequireCatchable(ai);

    files["LevelTaskInfo.txt"] = LevelTableText(levels);
    files["stepBox.txt"] = StepBoxText();
    files["unlockHorseInfo.txt"] = HorseTableText();
    files["equipData.txt"] = EquipTableText();
    files["AiData.txt"] = AiTableText(ai);
    const CurveTexts curves = CurveDataTexts();
    files["PosData/RingTopData.txt"] = curves.top;
    files["PosData/RingBottomData.txt"] = curves.bottom;
    files["username.txt"] = UserNameText();
    if (summary) {
        summary->chapters = chapters;
        summary->files = static_cast<int>(files.size());
    }
    return files;
}

ContentSummary GenerateContent(const std::filesystem::path& dataDir) {
    ContentSummary summary;
    for (const auto& [name, text] : BuildContentFiles(&summary)) {
        const std::filesystem::path path = dataDir / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) throw std::runtime_error("content: cannot write " + path.string());
    }
    return summary;
}

std::string FormatSummary(const ContentSummary& summary) {
    std::string text =
        "chapter  obstacles/1000m  horses  distance(m)  obstacle kinds  coins/1000m  AI pace\n";
    char line[160];
    for (const ChapterSummary& c : summary.chapters) {
        std::snprintf(line, sizeof line, "%7d  %15.1f  %6.2f  %11.0f  %14.2f  %11.1f  %7.2f\n", c.chapter + 1,
                      c.obstaclesPerKm, c.horses, c.distance, c.obstacleKinds, c.coinsPerKm, c.aiCruise);
        text += line;
    }
    return text;
}

} // namespace content
