/*
 * Parses the horse and equipment tables into locals and moves the finished records into
 * arrHorseInformation as the last step. An empty list is what EnsureLoaded takes as not yet
 * loaded.
 */
#include "progress/PlayerHorseData.hpp"

#include "progress/CFileData.hpp"
#include "progress/HorseTableFormat.hpp"

#include "engine/resources/Resources.hpp"

void PlayerHorseData::Init() {
    const std::string horses = eng::Resources::LoadText(HORSE_RESOURCE);
    const std::string equips = eng::Resources::LoadText(EQUIP_RESOURCE);
    InitFromText(horses, equips);
}

void PlayerHorseData::InitFromText(std::string_view horseText, std::string_view equipText) {
    const auto rows = HorseTableFormat::ParseHorses(horseText, HORSE_RESOURCE);
    const auto equips =
        HorseTableFormat::ParseEquips(equipText, static_cast<int>(rows.size()), EQUIP_RESOURCE);
    m_fileData.EnsureLoaded(); // the equipment levels come from the saved state
    // Sized to HORSE_COUNT, not to the table: with four rows, records 4 and 5 keep their default
    // state.
    std::vector<HorseInformation> records(HORSE_COUNT);
    for (std::size_t h = 0; h < rows.size(); ++h)
        records[h] = HorseInformation(static_cast<int>(h), rows[h], equips[h], m_gameData);
    arrHorseInformation = std::move(records);
}

void PlayerHorseData::EnsureLoaded() {
    if (!IsLoaded()) Init();
}
