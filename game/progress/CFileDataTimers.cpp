// CFileData: the 48-hour horse offer and the reward-level locks.
#include "progress/CFileData.hpp"

#include "progress/GameClock.hpp"
#include "progress/SavedValue.hpp"

#include "engine/store/Prefs.hpp"

#include <cstdio>

namespace {

// Formatted with snprintf: GCC 12 reports false overflows on "0" + std::to_string(...) in release builds.
std::string TwoDigits(int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

} // namespace

// Screens call this every frame while the offer shows, so the end of the offer is written, flushed and
// announced once, when it happens; afterwards the offer simply stays over. A clock set back before the
// offer's start shows the full 48 hours rather than digits beyond 59.
std::string CFileData::OfferTime() {
    EnsureLoaded();
    int64_t elapsed = GameClock::NowTicks() - startOfferTime;
    if (elapsed >= OFFER_HOURS * GameClock::TICKS_PER_HOUR) {
        const bool wasRunning = startOfferTime != 0 || bShowOfferTime;
        bShowOfferTime = false;
        if (wasRunning) {
            startOfferTime = 0;
            SavedValue::WriteInt64Text(START_OFFER_TIME, 0);
            eng::Prefs::Save();
            if (auto* hooks = uiHooks.TryGet()) hooks->OnOfferTimeEnded();
        }
        return {};
    }
    bShowOfferTime = true;
    if (elapsed < 0) elapsed = 0;
    const int64_t seconds = elapsed / GameClock::TICKS_PER_SECOND;
    const int64_t hours = OFFER_HOURS - 1 - seconds / 3600;
    const int64_t minutes = 59 - seconds / 60 % 60;
    const int64_t secs = 59 - seconds % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

void CFileData::SaveEndRewardLevel(int index) {
    EnsureLoaded();
    if (index < 0 || index >= CHAPTER_COUNT) return;
    arrLastEndRewardLevelTime[index] = GameClock::NowSeconds() + REWARD_LEVEL_LOCK_SECONDS;
    SavedValue::WriteInt64Text(arrStrLastEndRewardLevelTime[index], arrLastEndRewardLevelTime[index]);
    arrIsFinishRewardLevelOnce[index] = true;
    SavedValue::WriteFlag(arrStrFinishRewardLevelOnce[index], true);
    eng::Prefs::Save();
}

// "0" + hours, then minutes and seconds without leading zeros: 5 h 3 min 7 s reads 05:3:7.
std::string CFileData::GetRewardLevelRemainTime(int id) {
    EnsureLoaded();
    if (id < 0 || id >= CHAPTER_COUNT || !arrIsFinishRewardLevelOnce[id]) return {};
    const int64_t remaining = arrLastEndRewardLevelTime[id] - GameClock::NowSeconds();
    if (remaining < 0) {
        arrIsFinishRewardLevelOnce[id] = false;
        SavedValue::WriteFlag(arrStrFinishRewardLevelOnce[id], false);
        eng::Prefs::Save();
        return {};
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "0%lld:%lld:%lld", static_cast<long long>(remaining / 3600),
                  static_cast<long long>(remaining / 60 % 60), static_cast<long long>(remaining % 60));
    return buf;
}

void CFileData::RefreshData() {
    EnsureLoaded();
    const int64_t now = GameClock::NowSeconds();
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        if (!arrIsFinishRewardLevelOnce[c] || arrLastEndRewardLevelTime[c] - now >= 0) continue;
        arrIsFinishRewardLevelOnce[c] = false;
        SavedValue::WriteFlag(arrStrFinishRewardLevelOnce[c], false);
    }
    eng::Prefs::Save();
}
