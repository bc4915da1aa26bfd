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

CGameData& CGameData::GetInstance() {
    static CGameData instance;
    return instance;
}

int CGameData::iTotalCoinCount() const {
    CFileData::EnsureLoaded();
    return CFileData::coinCount;
}
int CGameData::iTotalStarCount() const {
    CFileData::EnsureLoaded();
    return CFileData::starCount;
}
int CGameData::iTotalHorseCount() const {
    CFileData::EnsureLoaded();
    return CFileData::horseCount;
}
int CGameData::iMaxLevelNum() const {
    CFileData::EnsureLoaded();
    return CFileData::maxLevelNum;
}

std::string CGameData::ShowCoin() const {
    return std::to_string(iTotalCoinCount());
}

std::string CGameData::ShowStar() const {
    return std::to_string(iTotalStarCount()) + "/" + std::to_string(MAX_STAR_COUNT);
}

int CGameData::GetEquipLevelOfHorse(int horseNum, EQUIP_NAME equipName) const {
    if (!ValidPiece(horseNum, equipName)) return 0;
    CFileData::EnsureLoaded();
    return CFileData::arrEuipLevelHorse[horseNum][static_cast<int>(equipName)];
}

int CGameData::SumEquipLevelsOfHorse(int horseNum) const {
    int sum = 0;
    for (int e = 0; e < EQUIP_COUNT; ++e)
        sum += GetEquipLevelOfHorse(horseNum, static_cast<EQUIP_NAME>(e));
    return sum;
}

void CGameData::UpdateEquipOfHorse(int horseNum, EQUIP_NAME equipName, int iCoinCount) {
    if (!ValidPiece(horseNum, equipName)) return;
    CFileData::EnsureLoaded();
    CFileData::arrEuipLevelHorse[horseNum][static_cast<int>(equipName)] += 1;
    CFileData::SetEquipLevelOfHorse(horseNum, equipName);
    CFileData::SetCoinCount(-iCoinCount);
    Platform::flurryEvent_EquipLevelOfHorse(horseNum + 1, SumEquipLevelsOfHorse(horseNum));
    // The coins may already be gone on the activity's side; the level they paid for must not wait for
    // some later flush to reach the disk.
    eng::Prefs::Save();
}

void CGameData::unlockHorseComplete(int horseIndex, int iCoinCount) {
    CFileData::SaveUnlockHorse(horseIndex);
    CFileData::SetCoinCount(-iCoinCount);
}

std::optional<int> CGameData::GetUpgradePrice(int horseNum, EQUIP_NAME equipName) const {
    if (!ValidPiece(horseNum, equipName)) return std::nullopt;
    const int level = GetEquipLevelOfHorse(horseNum, equipName);
    if (level < 0 || level >= EQUIP_MAX_LEVEL) return std::nullopt;
    PlayerHorseData::EnsureLoaded();
    return PlayerHorseData::arrHorseInformation[horseNum].GetEquip(equipName).arisePrice[level];
}

int CGameData::GetHorsePrice(int horseIndex) const {
    if (horseIndex < 0 || horseIndex >= PlayerHorseData::HORSE_COUNT) return 0;
    PlayerHorseData::EnsureLoaded();
    CFileData::EnsureLoaded();
    const int price = PlayerHorseData::arrHorseInformation[horseIndex].iPrice;
    return horseIndex == kOfferHorse && CFileData::bShowOfferTime ? price / 2 : price;
}

bool CGameData::CanBuyHorse(int horseIndex) const {
    if (horseIndex < 0 || horseIndex >= PlayerHorseData::HORSE_COUNT) return false;
    PlayerHorseData::EnsureLoaded();
    CFileData::EnsureLoaded();
    if (CFileData::arrbHorseUnlock[horseIndex]) return false;
    const bool offer = horseIndex == kOfferHorse && CFileData::bShowOfferTime;
    const int needLevels = PlayerHorseData::arrHorseInformation[horseIndex].iUnlockLevelCount;
    if (!offer && CFileData::maxLevelNum < needLevels) return false;
    return CFileData::coinCount >= GetHorsePrice(horseIndex);
}
