#pragma once
// The menu screens' facade over the saved state: totals, purchases, equipment levels and the horse
// economy rules. It holds no state of its own: it is one of the long-lived services
// (game::Services().gameData) and works on the saved state and the horse table it is given.
#include "progress/Equip.hpp"

#include <optional>
#include <string>

class CFileData;
class Platform;
class PlayerHorseData;

class CGameData {
public:
    static constexpr int MAX_STAR_COUNT = 180; // 60 levels x 3 stars

    CGameData(CFileData& fileData, PlayerHorseData& horses, Platform& platform)
        : m_fileData(fileData), m_horses(horses), m_platform(platform) {}
    CGameData(const CGameData&) = delete;
    CGameData& operator=(const CGameData&) = delete;

    int iTotalCoinCount() const;
    int iTotalStarCount() const;
    int iTotalHorseCount() const;
    int iMaxLevelNum() const;

    std::string ShowCoin() const;
    std::string ShowStar() const; // "42/180"

    // Saved level 0..5 of a piece; 0 for an index outside the tables.
    int GetEquipLevelOfHorse(int horseNum, EQUIP_NAME equipName) const;
    int SumEquipLevelsOfHorse(int horseNum) const;

    // One paid equipment level, after the caller checked level < 5 and the balance. The live horse
    // record is not changed here: the caller adds HorseInformation::AddUpgradeGain.
    void UpdateEquipOfHorse(int horseNum, EQUIP_NAME equipName, int iCoinCount);
    // One paid horse, after the caller's checks.
    void unlockHorseComplete(int horseIndex, int iCoinCount);

    // Economy rules. Price of the next level of a piece; nothing at level 5 (or a bad index).
    std::optional<int> GetUpgradePrice(int horseNum, EQUIP_NAME equipName) const;
    // Horse 2 costs half (truncated) while the 48-hour offer runs.
    int GetHorsePrice(int horseIndex) const;
    // Not owned, enough levels unlocked (waived for horse 2 during the offer), and enough coins.
    bool CanBuyHorse(int horseIndex) const;

private:
    CFileData& m_fileData;
    PlayerHorseData& m_horses;
    Platform& m_platform;
};
