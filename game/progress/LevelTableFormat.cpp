/*
 * Turns the level table text into level records, one text record per level in order. Empty cells
 * are set to zero first, then the cell count is checked, then the columns are converted to the
 * game's own numbering. The screen width has a part in this, since it can lower the number of
 * horses.
 */
#include "progress/LevelTableFormat.hpp"

#include "progress/TableRecord.hpp"

namespace {

// The table counts scenery, sky and tasks from 1; the game from 0. The subtraction is 16-bit on
// purpose, so a 0 cell gives -1 ("none").
int16_t MinusOne(int16_t v) {
    return static_cast<int16_t>(v - 1);
}

// Cell 1 becomes task 0, the full race, and cell 0 becomes -1, no task.
EuTaskType Task(const TableRecord& r, std::size_t col, std::string_view field) {
    return static_cast<EuTaskType>(MinusOne(r.Int16(col, field)));
}

// 7 speed-up, 8 auto-jump, 9 shield; anything below 7 means no first-win booster.
EuFirstWinTool FirstWinTool(int16_t v) {
    return v >= 7 ? static_cast<EuFirstWinTool>(v - 7) : EuFirstWinTool::enum_tool_null;
}

Level ParseLevel(TableRecord& r, int screenWidth) {
    // Must precede the reads: an empty task cell then ends as "no task" and an empty booster cell
    // as no booster.
    r.ReplaceAllEmptyWithZero();
    r.RequireCells(LevelTableFormat::CELL_COUNT);
    Level l;
    l.sUnlockStarCount = r.Int16(0, "sUnlockStarCount");
    l.strLevelName = r.Text(1);
    l.strSiteName = r.Text(2);
    l.sIndexScence = MinusOne(r.Int16(3, "sIndexScence"));
    l.sIndexSky = MinusOne(r.Int16(4, "sIndexSky"));
    // Only the value 2 turns this flag or the snow flag on; 0 and 1 both leave it off.
    l.bExistTree = r.Int16(5, "bExistTree") == 2;
    l.bSnowing = r.Int16(6, "bSnowing") == 2;
    l.euSite = static_cast<EuSiteType>(r.Int32(7, "euSite"));
    l.sMatchLength = r.Int16(8, "sMatchLength");
    l.sPersonCount = r.Int16(9, "sPersonCount");
    // On a screen 480 wide, a field of 6 becomes 3, while a field of 5 stays 5.
    if (screenWidth < LevelTableFormat::NARROW_SCREEN_WIDTH && l.sPersonCount > 5) l.sPersonCount = 3;
    l.euTaskOne = Task(r, 10, "euTaskOne");
    l.sParamTaskOne = r.Int16(11, "sParamTaskOne");
    l.euTaskTwo = Task(r, 12, "euTaskTwo");
    l.sParamTaskTwo = r.Int16(13, "sParamTaskTwo");
    l.euTaskThree = Task(r, 14, "euTaskThree");
    l.sParamTaskThree = r.Int16(15, "sParamTaskThree");
    l.sRewardOne = r.Int16(16, "sRewardOne");
    l.sRewardTwo = r.Int16(17, "sRewardTwo");
    l.sRewardThree = r.Int16(18, "sRewardThree");
    l.euFirstWinTool = FirstWinTool(r.Int16(19, "euFirstWinTool"));
    l.sToolCount = r.Int16(20, "sToolCount");
    l.fADTime = r.Float(21, "fADTime");
    return l;
}

} // namespace

std::vector<Level> LevelTableFormat::Parse(std::string_view text, int screenWidth, std::string_view file) {
    // Created at full size with default records, so parsed levels overwrite their own slot and the
    // rest keep their defaults.
    std::vector<Level> levels(LEVEL_COUNT);
    const auto records = TableRecord::Records(text);
    for (std::size_t i = 0; i < records.size() && i < levels.size(); ++i) {
        TableRecord r(file, static_cast<int>(i), records[i]);
        levels[i] = ParseLevel(r, screenWidth);
    }
    return levels;
}
