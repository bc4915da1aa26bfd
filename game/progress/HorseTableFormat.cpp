/*
 * Turns the text of the two tables into rows: the text is split into records, each record is
 * wrapped with its file name and index for error reports, and its cells are read by fixed column.
 * Horses map one to one to records, while equipment takes four consecutive records per horse.
 * Those four are first collected, then have their empty cells filled, and only then are parsed.
 */
#include "progress/HorseTableFormat.hpp"

#include "progress/TableRecord.hpp"

#include <algorithm>

namespace {

HorseRow ParseHorse(const TableRecord& r) {
    r.RequireCells(HorseTableFormat::HORSE_CELL_COUNT);
    HorseRow h;
    h.fMaxSpeed = r.Float(0, "fMaxSpeed");
    h.fMaxStamina = r.Float(1, "fMaxStamina");
    h.fInitPower = r.Float(2, "fInitPower");
    h.fInitSpeed = r.Float(3, "fInitSpeed");
    // Read as a whole number, unlike the other four stats, and then stored as a float.
    h.fInitStamina = static_cast<float>(r.Int32(4, "fInitStamina"));
    h.iStarCount = r.Int32(5, "iStarCount");
    h.iPrice = r.Int32(6, "iPrice");
    h.iUnlockLevelCount = r.Int32(7, "iUnlockLevelCount");
    h.strName = r.Text(8);
    return h;
}

// The file lists power first; the record keeps speed first.
Equip ParseEquip(const TableRecord& r) {
    r.RequireCells(HorseTableFormat::EQUIP_CELL_COUNT);
    Equip e;
    e.arisePowerFactor = r.Float(0, "arisePowerFactor");
    e.ariseSpeedFactor = r.Float(1, "ariseSpeedFactor");
    e.ariseStaminaFactor = r.Float(2, "ariseStaminaFactor");
    // Prices follow the three gains: level 0 is in cell 3 and level 4 in cell 7, the last of the
    // eight.
    for (int l = 0; l < EQUIP_MAX_LEVEL; ++l)
        e.arisePrice[l] = r.Int32(3 + l, "arisePrice[" + std::to_string(l) + "]");
    return e;
}

} // namespace

std::vector<HorseRow> HorseTableFormat::ParseHorses(std::string_view text, std::string_view file) {
    const auto records = TableRecord::Records(text);
    std::vector<HorseRow> rows;
    for (std::size_t h = 0; h < records.size() && h < HORSE_COUNT; ++h)
        rows.push_back(ParseHorse(TableRecord(file, static_cast<int>(h), records[h])));
    return rows;
}

std::vector<HorseEquips> HorseTableFormat::ParseEquips(std::string_view text, int horseCount,
                                                       std::string_view file) {
    const auto records = TableRecord::Records(text);
    std::vector<HorseEquips> horses;
    // A negative count gives an empty result, and a count above six reads six horses.
    horseCount = std::clamp(horseCount, 0, HORSE_COUNT);
    for (int h = 0; h < horseCount; ++h) {
        std::vector<TableRecord> pieces;
        for (int e = 0; e < EQUIP_COUNT; ++e) {
            // The shoe (2) of horse 2 is record 4 * 2 + 2 = 10.
            const int index = EQUIP_COUNT * h + e;
            if (index >= static_cast<int>(records.size()))
                TableRecord(file, index, {})
                    .Fail("record", "missing: the table must list 4 pieces per horse");
            pieces.emplace_back(file, index, records[index]);
        }
        // The rein record decides how many leading cells of the horse's four records default to "0".
        const std::size_t zeroCells = pieces[0].CellCount();
        // Must come before ParseEquip, which reads these cells as numbers. The same count applies
        // to all four pieces, whatever their own lengths.
        for (auto& p : pieces)
            for (std::size_t k = 0; k < zeroCells; ++k)
                p.ReplaceEmptyWithZero(k);
        HorseEquips equips;
        for (int e = 0; e < EQUIP_COUNT; ++e)
            equips[e] = ParseEquip(pieces[e]);
        horses.push_back(equips);
    }
    return horses;
}
