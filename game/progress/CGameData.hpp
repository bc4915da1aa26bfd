#pragma once
// The menu screens' facade over the saved state: totals, purchases, equipment levels and the horse
// economy rules. It holds no state of its own.
#include "progress/Equip.hpp"

#include <optional>
#include <string>

class CGameData {
public:
    static constexpr int MAX_STAR_COUNT = 180; // 60 levels x 3 stars

    static CGameData& GetInstance();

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
    CGameData() = default;
};
