#pragma once
// One of the six horses the player can own: its listed stats plus the bonuses of its equipment.
#include "progress/Equip.hpp"
#include "progress/HorseTableFormat.hpp"

#include <cstdint>
#include <string>

class CGameData;

class HorseInformation {
public:
    // All zero: a horse the table does not list.
    HorseInformation() = default;
    // Applies CompoundEquipProperty() with the saved equipment levels at once. `equips` are in
    // EQUIP_NAME order (rein, saddle, shoe, whip); the levels come from `gameData`.
    HorseInformation(int id, const HorseRow& row, const HorseEquips& equips, CGameData& gameData);

    int GetId() const { return id; }
    const Equip& GetEquip(EQUIP_NAME e) const;

    // Adds level x gain of every piece to speed, maximum stamina and power (not to starting stamina). A
    // record the table does not list has no equipment and gains nothing.
    void CompoundEquipProperty();
    // After a paid upgrade of one piece: each gain x 10 rounded half to even, times 0.1, so a gain of
    // 0.25 adds 0.2 and 0.26 adds 0.3. (The next load rebuilds the exact gains from the saved levels.)
    void AddUpgradeGain(EQUIP_NAME e);
    static float RoundedGain(float gain);

    float fMaxSpeed = 0.0f;
    float fInitSpeed = 0.0f;
    float fMaxStamina = 0.0f;
    float fInitStamina = 0.0f;
    float fInitPower = 0.0f;
    int32_t iStarCount = 0;
    int32_t iPrice = 0;
    int32_t iUnlockLevelCount = 0;
    std::string strName;
    Equip horseRein;
    Equip horseShoe;
    Equip horseSaddle;
    Equip horseWhip;
    CGameData* objGameData = nullptr;

private:
    int32_t id = 0;
};
