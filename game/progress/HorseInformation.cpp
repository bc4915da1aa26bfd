/*
 * Builds a horse's stats in two stages: the listed values are copied from the table row, then the
 * bonuses of its equipment are added using levels asked from the game data. A later upgrade
 * changes the same stat fields directly, by rounded steps, without going back to the row. Both
 * paths pick the piece through GetEquip.
 */
#include "progress/HorseInformation.hpp"

#include "progress/CGameData.hpp"

#include <cmath>

HorseInformation::HorseInformation(int id_, const HorseRow& row, const HorseEquips& equips,
                                   CGameData& gameData)
    : fMaxSpeed(row.fMaxSpeed), fInitSpeed(row.fInitSpeed), fMaxStamina(row.fMaxStamina),
      fInitStamina(row.fInitStamina), fInitPower(row.fInitPower), iStarCount(row.iStarCount),
      iPrice(row.iPrice), iUnlockLevelCount(row.iUnlockLevelCount), strName(row.strName),
      horseRein(equips[static_cast<int>(EQUIP_NAME::enum_equip_rein)]),
      horseShoe(equips[static_cast<int>(EQUIP_NAME::enum_equip_shoe)]),
      horseSaddle(equips[static_cast<int>(EQUIP_NAME::enum_equip_saddle)]),
      horseWhip(equips[static_cast<int>(EQUIP_NAME::enum_equip_whip)]), objGameData(&gameData), id(id_) {
    CompoundEquipProperty();
}

const Equip& HorseInformation::GetEquip(EQUIP_NAME e) const {
    switch (e) {
    case EQUIP_NAME::enum_equip_rein:
        return horseRein;
    case EQUIP_NAME::enum_equip_saddle:
        return horseSaddle;
    case EQUIP_NAME::enum_equip_shoe:
        return horseShoe;
    case EQUIP_NAME::enum_equip_whip:
        break;
    }
    // The whip and any value outside the enumeration end here, so a valid reference is returned in
    // every case.
    return horseWhip;
}

// Adds to the current stats instead of starting again from the listed ones, so it must run once
// per record: a second call would count each bonus twice.
void HorseInformation::CompoundEquipProperty() {
    if (!objGameData) return;
    for (int i = 0; i < EQUIP_COUNT; ++i) {
        const auto e = static_cast<EQUIP_NAME>(i);
        const Equip& piece = GetEquip(e);
        const auto n = static_cast<float>(objGameData->GetEquipLevelOfHorse(id, e));
        fInitSpeed += n * piece.ariseSpeedFactor;
        fMaxStamina += n * piece.ariseStaminaFactor;
        fInitPower += n * piece.arisePowerFactor;
    }
}

// Round half to even, independent of the floating-point rounding mode. The product is taken in float,
// as the gains are listed in float, so 0.25 gives exactly 2.5.
float HorseInformation::RoundedGain(float gain) {
    const double v = static_cast<double>(gain * 10.0f);
    const double floor = std::floor(v);
    const double frac = v - floor;
    double whole = floor;
    // An exact half moves up only from an odd floor: 0.75 gives 7.5, then 8, then 0.8. Comparing
    // with 0 also covers negative gains, where fmod(-3, 2) is -1 and -2.5 goes to -2.
    if (frac > 0.5 || (frac == 0.5 && std::fmod(floor, 2.0) != 0.0)) whole = floor + 1.0;
    return static_cast<float>(whole) * 0.1f;
}

void HorseInformation::AddUpgradeGain(EQUIP_NAME e) {
    const Equip& piece = GetEquip(e);
    fInitSpeed += RoundedGain(piece.ariseSpeedFactor);
    fInitPower += RoundedGain(piece.arisePowerFactor);
    fMaxStamina += RoundedGain(piece.ariseStaminaFactor);
}
