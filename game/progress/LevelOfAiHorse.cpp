#include "progress/LevelOfAiHorse.hpp"

#include "engine/resources/Resources.hpp"
#include "progress/TableRecord.hpp"

#include <string>

namespace {

// Column order of the table; fields 1 and 2 are not read.
HorseData ReadHorse(const TableRecord& r) {
    return HorseData(r.Float(3, "top speed limit"), r.Float(4, "stamina limit"), r.Float(5, "initial power"),
                     r.Float(6, "initial speed"), r.Float(7, "initial stamina"),
                     r.Float(8, "normal speed share"), r.Float(9, "sprint speed share"),
                     r.Float(10, "jump probability"));
}

} // namespace

std::vector<LevelHorse> LevelOfAiHorse::Parse(std::string_view text, std::string_view file) {
    std::vector<LevelHorse> levels;
    levels.reserve(LEVEL_COUNT);
    for (int i = 0; i < LEVEL_COUNT; ++i)
        levels.emplace_back(static_cast<int16_t>(i));

    const auto records = TableRecord::Split(text, '|');
    for (size_t i = 0; i < records.size(); ++i) {
        TableRecord r(file, static_cast<int>(i), records[i]);
        // Reading stops at the first record whose first field is empty, so a trailing '|' is harmless.
        if (TableRecord::IsBlank(r.Cell(0))) break;
        r.RequireCells(FIELD_COUNT);
        const int level = r.Int32(0, "level number");
        // A level outside the table would index past it; the table is ours, so say where it is wrong.
        if (level < 1 || level > LEVEL_COUNT)
            r.Fail("level number", "must be 1.." + std::to_string(LEVEL_COUNT));
        levels[static_cast<size_t>(level - 1)].AddHorse(ReadHorse(r));
    }
    return levels;
}

void LevelOfAiHorse::InitFromText(std::string_view text, std::string_view file) {
    arrLevelHorse = Parse(text, file);
}

void LevelOfAiHorse::Init() {
    const std::string text = eng::Resources::LoadText(RESOURCE);
    InitFromText(text);
}

void LevelOfAiHorse::EnsureLoaded() {
    if (!IsLoaded()) Init();
}
