#pragma once
// The six horses of the player's stable, read from "Data/unlockHorseInfo" and "Data/equipData", with
// the bonuses of the saved equipment levels added in.
//
// One of the long-lived services (game::Services().playerHorseData). It reads the equipment levels from
// the saved state, so it holds the saved state and the facade the records ask for their levels.
#include "progress/HorseInformation.hpp"

#include <string_view>
#include <vector>

class CFileData;
class CGameData;

class PlayerHorseData {
public:
    static constexpr int HORSE_COUNT = 6;
    static constexpr const char* HORSE_RESOURCE = "Data/unlockHorseInfo";
    static constexpr const char* EQUIP_RESOURCE = "Data/equipData";

    PlayerHorseData(CFileData& fileData, CGameData& gameData) : m_fileData(fileData), m_gameData(gameData) {}
    PlayerHorseData(const PlayerHorseData&) = delete;
    PlayerHorseData& operator=(const PlayerHorseData&) = delete;

    // Empty until first loaded ("absent"); six records afterwards, all zero past the table's end.
    std::vector<HorseInformation> arrHorseInformation;

    // Rebuilds the records from the resources. A malformed table throws TableError and leaves the
    // previous records in place.
    void Init();
    void InitFromText(std::string_view horseText, std::string_view equipText);
    bool IsLoaded() const { return !arrHorseInformation.empty(); }
    void EnsureLoaded();

private:
    CFileData& m_fileData;
    CGameData& m_gameData;
};
