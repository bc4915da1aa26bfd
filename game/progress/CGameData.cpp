/*
 * Reads balances and levels straight from CFileData's fields and sends purchases through its save
 * methods. Saved state and the horse table load on demand, so code that touches their fields
 * directly calls EnsureLoaded first. A purchase takes two steps: the caller asks for the price and
 * checks it, then calls the method that commits the purchase, which does not check the balance
 * again.
 */
#include "progress/CGameData.hpp"

#include "platform/Platform.hpp"
#include "progress/CFileData.hpp"
#include "progress/PlayerHorseData.hpp"

#include "engine/store/Prefs.hpp"

namespace {

bool ValidPiece(int horse, EQUIP_NAME e) {
    const int i = static_cast<int>(e);
    return horse >= 0 && horse < CFileData::HORSE_COUNT && i >= 0 && i < EQUIP_COUNT;
}

// The horse of the 48-hour offer.
constexpr int kOfferHorse = 2;

} // namespace

int CGameData::iTotalCoinCount() const {
    m_fileData.EnsureLoaded();
    return m_fileData.coinCount;
}
int CGameData::iTotalStarCount() const {
    m_fileData.EnsureLoaded();
    return m_fileData.starCount;
}
int CGameData::iTotalHorseCount() const {
    m_fileData.EnsureLoaded();
    return m_fileData.horseCount;
}
int CGameData::iMaxLevelNum() const {
    m_fileData.EnsureLoaded();
    return m_fileData.maxLevelNum;
}

std::string CGameData::ShowCoin() const {
    return std::to_string(iTotalCoinCount());
}

std::string CGameData::ShowStar() const {
    return std::to_string(iTotalStarCount()) + "/" + std::to_string(MAX_STAR_COUNT);
}

int CGameData::GetEquipLevelOfHorse(int horseNum, EQUIP_NAME equipName) const {
    if (!ValidPiece(horseNum, equipName)) return 0;
    m_fileData.EnsureLoaded();
    return m_fileData.arrEuipLevelHorse[horseNum][static_cast<int>(equipName)];
}

// A horse outside the table sums to 0, because GetEquipLevelOfHorse returns 0 for each of its
// pieces.
int CGameData::SumEquipLevelsOfHorse(int horseNum) const {
    int sum = 0;
    for (int e = 0; e < EQUIP_COUNT; ++e)
        sum += GetEquipLevelOfHorse(horseNum, static_cast<EQUIP_NAME>(e));
    return sum;
}

void CGameData::UpdateEquipOfHorse(int horseNum, EQUIP_NAME equipName, int iCoinCount) {
    if (!ValidPiece(horseNum, equipName)) return;
    m_fileData.EnsureLoaded();
    m_fileData.arrEuipLevelHorse[horseNum][static_cast<int>(equipName)] += 1;
    // This call takes no level and writes what the array holds, so the increment has to come
    // first.
    m_fileData.SetEquipLevelOfHorse(horseNum, equipName);
    // SetCoinCount adds its argument to the balance, hence the minus sign: 500 coins and a price
    // of 120 leave 380.
    m_fileData.SetCoinCount(-iCoinCount);
    m_platform.flurryEvent_EquipLevelOfHorse(horseNum + 1, SumEquipLevelsOfHorse(horseNum));
    // The coins may already be gone on the activity's side; the level they paid for must not wait for
    // some later flush to reach the disk.
    eng::Prefs::Save();
}

void CGameData::unlockHorseComplete(int horseIndex, int iCoinCount) {
    m_fileData.SaveUnlockHorse(horseIndex);
    m_fileData.SetCoinCount(-iCoinCount);
}

std::optional<int> CGameData::GetUpgradePrice(int horseNum, EQUIP_NAME equipName) const {
    // GetEquipLevelOfHorse gives 0 for a bad index, which would pass the level check below and
    // index the horse table out of range.
    if (!ValidPiece(horseNum, equipName)) return std::nullopt;
    const int level = GetEquipLevelOfHorse(horseNum, equipName);
    if (level < 0 || level >= EQUIP_MAX_LEVEL) return std::nullopt;
    m_horses.EnsureLoaded();
    // Indexed by the current level: entry 0 pays for the step from level 0 to 1.
    return m_horses.arrHorseInformation[horseNum].GetEquip(equipName).arisePrice[level];
}

int CGameData::GetHorsePrice(int horseIndex) const {
    if (horseIndex < 0 || horseIndex >= PlayerHorseData::HORSE_COUNT) return 0;
    m_horses.EnsureLoaded();
    m_fileData.EnsureLoaded();
    const int price = m_horses.arrHorseInformation[horseIndex].iPrice;
    // The flag changes when OfferTime runs, not by the clock here. Integer division makes 2001
    // cost 1000.
    return horseIndex == kOfferHorse && m_fileData.bShowOfferTime ? price / 2 : price;
}

bool CGameData::CanBuyHorse(int horseIndex) const {
    if (horseIndex < 0 || horseIndex >= PlayerHorseData::HORSE_COUNT) return false;
    m_horses.EnsureLoaded();
    m_fileData.EnsureLoaded();
    if (m_fileData.arrbHorseUnlock[horseIndex]) return false;
    const bool offer = horseIndex == kOfferHorse && m_fileData.bShowOfferTime;
    const int needLevels = m_horses.arrHorseInformation[horseIndex].iUnlockLevelCount;
    if (!offer && m_fileData.maxLevelNum < needLevels) return false;
    // Uses the offer price too, so a 3000-coin offer horse needs 1500.
    return m_fileData.coinCount >= GetHorsePrice(horseIndex);
}
