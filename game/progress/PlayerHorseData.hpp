#pragma once
// The six horses of the player's stable, read from "Data/unlockHorseInfo" and "Data/equipData", with
// the bonuses of the saved equipment levels added in.
#include "progress/HorseInformation.hpp"

#include <string_view>
#include <vector>

class PlayerHorseData {
public:
    static constexpr int HORSE_COUNT = 6;
    static constexpr const char* HORSE_RESOURCE = "Data/unlockHorseInfo";
    static constexpr const char* EQUIP_RESOURCE = "Data/equipData";

    // Empty until first loaded ("absent"); six records afterwards, all zero past the table's end.
    static std::vector<HorseInformation> arrHorseInformation;

    // Rebuilds the records from the resources. A malformed table throws TableError and leaves the
    // previous records in place.
    static void Init();
    static void InitFromText(std::string_view horseText, std::string_view equipText);
    static bool IsLoaded() { return !arrHorseInformation.empty(); }
    static void EnsureLoaded();
    static void Reset();
};
