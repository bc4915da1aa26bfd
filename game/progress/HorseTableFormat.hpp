#pragma once
// Readers of the horse table ("Data/unlockHorseInfo") and the equipment table ("Data/equipData").
// Free of the engine so tests and fuzz targets can feed them text.
#include "progress/Equip.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One record of the horse table, as listed (no equipment bonus).
struct HorseRow {
    float fMaxSpeed = 0.0f;
    float fMaxStamina = 0.0f;
    float fInitPower = 0.0f;
    float fInitSpeed = 0.0f;
    float fInitStamina = 0.0f;
    int32_t iStarCount = 0;
    int32_t iPrice = 0;
    int32_t iUnlockLevelCount = 0;
    std::string strName;
};

// The four pieces of one horse, in EQUIP_NAME order.
using HorseEquips = std::array<Equip, EQUIP_COUNT>;

class HorseTableFormat {
public:
    static constexpr int HORSE_COUNT = 6;
    static constexpr int HORSE_CELL_COUNT = 9;
    static constexpr int EQUIP_CELL_COUNT = 8;

    // At most HORSE_COUNT rows: fewer when the text holds fewer records. Empty cells are errors here.
    static std::vector<HorseRow> ParseHorses(std::string_view text,
                                             std::string_view file = "Data/unlockHorseInfo");
    // The pieces of horses 0 .. horseCount - 1 (records 4h .. 4h + 3). Empty cells read as "0" up to the
    // cell count of the horse's rein record. Every one of those records must exist.
    static std::vector<HorseEquips> ParseEquips(std::string_view text, int horseCount,
                                                std::string_view file = "Data/equipData");
};
