// CFileData: coins, race results, level unlocking, boosters, horses and equipment.
#include "progress/CFileData.hpp"

#include "platform/Platform.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/SavedValue.hpp"

#include "engine/core/Device.hpp"
#include "engine/store/Prefs.hpp"

#include <algorithm>

// While the activity is reachable it keeps the balance; the key is still written as a mirror, so that
// a host that keeps no balance (the development host) or loses its own never costs the player coins.
void CFileData::AddCoins(int count, bool writeWithoutActivity) {
    coinCount = SavedValue::AddSaturated(coinCount, count);
    const bool hostKeepsIt = m_platform.SetCoins(coinCount);
    if (!hostKeepsIt && !writeWithoutActivity) return;
    SavedValue::WriteInt(COIN_COUNT, coinCount);
    eng::Prefs::Save();
}

void CFileData::SetCoinCount(int count) {
    EnsureLoaded();
    AddCoins(count, true);
}

// Race winnings are saved like every other coin change, on Android too: keeping them in memory only
// when the activity is unreachable would lose them when the process ends.
void CFileData::SetLevelStarAndCoin(int levelNum, int star, int coin) {
    EnsureLoaded();
    if (star > 3 || star < 0 || coin < 0 || levelNum < 0 || levelNum >= LEVEL_COUNT) return;
    m_levels.EnsureLoaded(); // a missing table fails here, before anything has changed
    AddCoins(coin, true);
    if (star > 0) SaveTodayCompleteLevel(1);
    const int old = arrLevelStar[levelNum];
    if (star > old) {
        const Level& level = m_levels.arrLevel[levelNum];
        if (!arrFirstWonReward[levelNum]) {
            // The boosters are added with the flag that says they were given, in the same flush, so
            // that quitting before the dialog's claim loses nothing; the dialog only shows them.
            if (level.sToolCount > 0)
                SaveFirstWonReward(static_cast<int>(level.euFirstWinTool), level.sToolCount);
            if (auto* hooks = uiHooks.TryGet(); hooks && level.sToolCount > 0)
                hooks->ShowFirstWonReward(level.euFirstWinTool, level.sToolCount);
            arrFirstWonReward[levelNum] = true;
            SavedValue::WriteFlag(arrStrFirstWonReward[levelNum], true);
        }
        m_platform.flurryEvent_TodayLevelWonWithStarCount(levelNum + 1, star);
        SaveTodayGainStar(star - old);
        starCount = SavedValue::AddSaturated(starCount, star - old);
        SavedValue::WriteInt(STAR_COUNT, starCount);
        m_platform.flurryEvent_TotalStar(starCount);
        arrLevelStar[levelNum] = star;
        SavedValue::WriteInt(arrLevelNum[levelNum], star);
        SetLevelNum();
    }
    eng::Prefs::Save();
}

// At most one level opens per call.
void CFileData::SetLevelNum() {
    EnsureLoaded();
    m_levels.EnsureLoaded();
    const int n = maxLevelNum;
    if (n >= LEVEL_COUNT) return;
    if (n >= 1 && starCount >= m_levels.arrLevel[n].sUnlockStarCount && arrLevelStar[n - 1] >= 1) {
        m_platform.flurryEvent_LevelUnlock(n);
        maxLevelNum = n + 1;
    }
    maxLevelNum = std::min(maxLevelNum, LEVEL_COUNT);
    SavedValue::WriteInt(MAX_LEVEL_NUM, maxLevelNum);
}

// A new chapter whose star requirement was met meanwhile opens at the next start.
void CFileData::CheckMaxLevelNum() {
    EnsureLoaded();
    if (maxLevelNum % 6 == 0 && maxLevelNum <= LEVEL_COUNT - 1 && maxLevelNum - 1 >= 0 &&
        arrLevelStar[maxLevelNum - 1] > 0)
        SetLevelNum();
}

void CFileData::SetAddSpeedCount(int count) {
    EnsureLoaded();
    iToolAddSpeedCount = SavedValue::AddSaturated(iToolAddSpeedCount, count);
    SavedValue::WriteInt(TOOL_ADDSPEED_COUNT, iToolAddSpeedCount);
    eng::Prefs::Save();
}

void CFileData::SetAutoJumpCount(int count) {
    EnsureLoaded();
    iToolAutoJumpCount = SavedValue::AddSaturated(iToolAutoJumpCount, count);
    SavedValue::WriteInt(TOOL_AUTOJUMP_COUNT, iToolAutoJumpCount);
    eng::Prefs::Save();
}

void CFileData::SetShieldCount(int count) {
    EnsureLoaded();
    iToolShieldCount = SavedValue::AddSaturated(iToolShieldCount, count);
    SavedValue::WriteInt(TOOL_SHIELD_COUNT, iToolShieldCount);
    eng::Prefs::Save();
}

void CFileData::SaveFirstWonReward(int tool, int count) {
    switch (static_cast<EuFirstWinTool>(tool)) {
    case EuFirstWinTool::enum_tool_addSpeed:
        SetAddSpeedCount(count);
        break;
    case EuFirstWinTool::enum_tool_autoJump:
        SetAutoJumpCount(count);
        break;
    case EuFirstWinTool::enum_tool_shield:
        SetShieldCount(count);
        break;
    default:
        break;
    }
}

void CFileData::SetEquipLevelOfHorse(int horseIndex, EQUIP_NAME equipName) {
    EnsureLoaded();
    const int e = static_cast<int>(equipName);
    if (horseIndex < 0 || horseIndex >= HORSE_COUNT || e < 0 || e >= EQUIP_COUNT) return;
    const int level = arrEuipLevelHorse[horseIndex][e];
    if (level < 0 || level > EQUIP_MAX_LEVEL) return;
    SavedValue::WriteInt(arrEquipName[horseIndex][e], level);
}

void CFileData::SetChapterStepRewardFlag(int chapter, int step) {
    EnsureLoaded();
    if (chapter < 0 || chapter >= CHAPTER_COUNT || step < 0 || step >= STEP_COUNT) return;
    arrChapterStepRewardFlag[chapter][step] = true;
    SavedValue::WriteFlag(arrChapterStepRewardName[chapter][step], true);
    eng::Prefs::Save();
}

void CFileData::SaveUnlockHorse(int index) {
    EnsureLoaded();
    if (index < 0 || index >= HORSE_COUNT || arrbHorseUnlock[index]) return;
    if (index == 2) {
        // The third horse is the offer's horse: buying it ends the offer.
        startOfferTime = 0;
        SavedValue::WriteInt64Text(START_OFFER_TIME, 0);
    }
    horseCount += 1;
    SavedValue::WriteInt(HORSE_COUNT_KEY, horseCount);
    arrbHorseUnlock[index] = true;
    SavedValue::WriteFlag(arrStrHorseUnlock[index], true);
    m_platform.flurryEvent_unlockHorse(index + 1);
    m_platform.flurryEvent_ownHorseCount(horseCount);
    eng::Prefs::Save();
}

void CFileData::SaveLastSelectHorseIndex(int index) {
    EnsureLoaded();
    index = std::min(index, horseCount - 1);
    if (index >= 0) {
        iLastSelectHorseIndex = index;
        SavedValue::WriteInt(LASTSELECTHORSEINDEX, index);
    }
    eng::Prefs::Save();
}
