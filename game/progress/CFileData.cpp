/*
 * Builds the saved-game key names and reads the saved game into the fields on the first
 * EnsureLoaded(). Load() runs its loaders in a fixed order, and later ones lean on earlier
 * results: the horse count is repaired from the owned flags and then bounds the last selected
 * horse. Reads go mostly through m_saved, which remembers whether it repaired a value, so one
 * flush at the end covers the repairs.
 */
#include "progress/CFileData.hpp"

#include "platform/Platform.hpp"
#include "progress/GameClock.hpp"
#include "progress/LevelInformation.hpp"

#include "engine/core/Device.hpp"
#include "engine/store/Prefs.hpp"

#include <climits>

namespace {

// Numbers run from 0 without padding, so Numbered<60>("levelNum") gives levelNum0 to levelNum59; a
// larger N adds keys and leaves the existing ones as they were.
template <std::size_t N> std::array<std::string, N> Numbered(const std::string& prefix) {
    std::array<std::string, N> keys;
    for (std::size_t i = 0; i < N; ++i)
        keys[i] = prefix + std::to_string(i);
    return keys;
}

// A screen narrower than this starts with the music off.
constexpr int kMusicScreenWidth = 500;

} // namespace

const std::array<std::string, CFileData::LEVEL_COUNT> CFileData::arrLevelNum =
    Numbered<LEVEL_COUNT>("levelNum");
const std::array<std::string, CFileData::HORSE_COUNT> CFileData::arrStrHorseUnlock =
    Numbered<HORSE_COUNT>("horseUnlock");
const std::array<std::string, EQUIP_COUNT> CFileData::arrEquipKeyName = {"rein", "saddle", "shoe", "whip"};
const std::array<std::array<std::string, CFileData::STEP_COUNT>, CFileData::CHAPTER_COUNT>
    CFileData::arrChapterStepRewardName = [] {
        std::array<std::array<std::string, STEP_COUNT>, CHAPTER_COUNT> keys;
        for (int c = 0; c < CHAPTER_COUNT; ++c)
            for (int s = 0; s < STEP_COUNT; ++s)
                keys[c][s] = "step" + std::to_string(c) + "_" + std::to_string(s);
        return keys;
    }();
// Horse 2's saddle level is saved under "2_saddle". A name's position here is also its column in
// arrEuipLevelHorse, so reordering the names would load saved levels into another item's slot.
const std::array<std::array<std::string, EQUIP_COUNT>, CFileData::HORSE_COUNT> CFileData::arrEquipName = [] {
    std::array<std::array<std::string, EQUIP_COUNT>, HORSE_COUNT> keys;
    const std::array<const char*, EQUIP_COUNT> names = {"rein", "saddle", "shoe", "whip"};
    for (int h = 0; h < HORSE_COUNT; ++h)
        for (int e = 0; e < EQUIP_COUNT; ++e)
            keys[h][e] = std::to_string(h) + "_" + names[e];
    return keys;
}();
const std::array<std::string, CFileData::TASK_COUNT> CFileData::arrstrTaskNum =
    Numbered<TASK_COUNT>("taskNum");
const std::array<std::string, CFileData::CHAPTER_COUNT> CFileData::arrStrFinishRewardLevelOnce =
    Numbered<CHAPTER_COUNT>("finishRewardLevel");
const std::array<std::string, CFileData::CHAPTER_COUNT> CFileData::arrStrLastEndRewardLevelTime =
    Numbered<CHAPTER_COUNT>("lastendRewardLevelTime");
const std::array<std::string, CFileData::LEVEL_COUNT> CFileData::arrStrFirstWonReward =
    Numbered<LEVEL_COUNT>("firstWonReward");

// A screen up to 480 wide never gets the normal configuration, however much memory it has: more
// than 99 MB of either kind makes it medium. Wider screens go by graphics memory alone, so 101 MB
// is normal, 100 and 51 are medium and 50 is smallphone.
EuPhoneConfiguration CFileData::ComputePhoneConfiguration(int w, int g, int s) {
    using E = EuPhoneConfiguration;
    if (w <= 480) return g > 99 || s > 99 ? E::enum_config_medium : E::enum_config_smallphone;
    if (g > 100) return E::enum_config_normal;
    return g >= 51 ? E::enum_config_medium : E::enum_config_smallphone;
}

// m_loading turns a nested call into a no-op while Load() runs, because operations used during the
// load call EnsureLoaded() themselves and would otherwise start it again. If Load() throws,
// m_loaded stays false and m_loading is cleared, so the next call tries the whole load once more.
void CFileData::EnsureLoaded() {
    if (m_loaded || m_loading) return;
    m_loading = true;
    try {
        Load();
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    m_loaded = true;
}

// The order matters: the bridge is up before coins are read, the first-start markers are settled
// before anything reads the values they seed, and the checks at the end see every value loaded.
void CFileData::Load() {
    const auto& device = eng::Device::Get();
    euPhoneConfiguration =
        ComputePhoneConfiguration(device.ScreenWidth(), device.GraphicsMemoryMB(), device.SystemMemoryMB());
    m_platform.Init();
    LoadFirstStartMarkers();
    LoadProgress();
    LoadSettings();
    LoadDailyTasks();
    LoadRewardLevelLocks();
    LoadOfferAndRest();
    if (m_saved.TakeRepaired()) eng::Prefs::Save();
}

// The first two markers are written as 1 while their fields keep what was read, so bShowDailyBonus
// and bFirstAwakeMoreGame are false during the first start and true from the next one on.
void CFileData::LoadFirstStartMarkers() {
    bShowDailyBonus = m_saved.Int(SHOWDAILYBONUS, 0) != 0;
    if (!bShowDailyBonus) {
        // No daily login offer on the very first start.
        SavedValue::WriteInt(SHOWDAILYBONUS, 1);
        eng::Prefs::Save();
    }
    const int firstAwake = m_saved.Int(FIRST_AWAKE_MORE_GAME, 0);
    bFirstAwakeMoreGame = firstAwake == 1;
    if (firstAwake == 0) {
        SavedValue::WriteInt(FIRST_AWAKE_MORE_GAME, 1);
        RandomUserName();
        eng::Prefs::Save();
    }
    bCompleteMoreGameClick = m_saved.Flag(COMPLETE_MORE_GAME_CLICK, false);
    bShowRateUI = m_saved.Int(SHOW_RATE, 0) == 0;
    if (m_saved.Int(SET_START_TIME, 0) == 0) {
        // The horse offer starts at the first start.
        SavedValue::WriteInt(SET_START_TIME, 1);
        // LoadOfferAndRest() reads this key later in the same load, so the 48 hours count from
        // this moment.
        SavedValue::WriteInt64Text(START_OFFER_TIME, GameClock::NowTicks());
        m_platform.flurryEvent_ownHorseCount(1);
        eng::Prefs::Save();
    }
}

void CFileData::LoadProgress() {
    bCompleteBaseOperationOfTutorial = m_saved.Flag(STUTORIAL, false);
    bCompleteEquipUpTutorial = m_saved.Flag(TUTORIAL_EQUIP_UP, false);
    starCount = m_saved.Int(STAR_COUNT, 0);
    // Only -1 from the bridge selects the saved count; a 0 is taken as a real balance.
    const int activityCoins = m_platform.GetCoins();
    coinCount = activityCoins == -1 ? m_saved.Int(COIN_COUNT, 0) : activityCoins;
    maxLevelNum = m_saved.IntInRange(MAX_LEVEL_NUM, 1, 1, LEVEL_COUNT);
    for (int k = 0; k < LEVEL_COUNT; ++k)
        arrLevelStar[k] = m_saved.IntInRange(arrLevelNum[k], 0, 0, 3);
    horseCount = m_saved.Int(HORSE_COUNT_KEY, 1);
    iToolAddSpeedCount = m_saved.Int(TOOL_ADDSPEED_COUNT, 0);
    iToolAutoJumpCount = m_saved.Int(TOOL_AUTOJUMP_COUNT, 0);
    iToolShieldCount = m_saved.Int(TOOL_SHIELD_COUNT, 0);
    for (int h = 0; h < HORSE_COUNT; ++h)
        arrbHorseUnlock[h] = m_saved.Flag(arrStrHorseUnlock[h], false);
    arrbHorseUnlock[0] = true; // horse 0 is always owned, whatever its key holds
    // Runs once the owned flags are in, with horse 0 forced on, so a rebuilt count is at least 1:
    // a saved 9 with horses 0 and 2 owned becomes 2.
    RepairHorseState();
    for (int c = 0; c < CHAPTER_COUNT; ++c)
        for (int s = 0; s < STEP_COUNT; ++s)
            arrChapterStepRewardFlag[c][s] = m_saved.Flag(arrChapterStepRewardName[c][s], false);
    for (int h = 0; h < HORSE_COUNT; ++h)
        for (int e = 0; e < EQUIP_COUNT; ++e)
            arrEuipLevelHorse[h][e] = m_saved.IntInRange(arrEquipName[h][e], 0, 0, EQUIP_MAX_LEVEL);
}

// The number of horses owned indexes the stable: outside 1..6 it is rebuilt from the owned flags.
void CFileData::RepairHorseState() {
    if (horseCount >= 1 && horseCount <= HORSE_COUNT) return;
    horseCount = 0;
    for (bool owned : arrbHorseUnlock)
        horseCount += owned ? 1 : 0;
    m_saved.RepairInt(HORSE_COUNT_KEY, horseCount);
}

void CFileData::LoadSettings() {
    bGravity = m_saved.Flag(ISGRAVITY, true);
    bSound = m_saved.Flag(SOUND, true);
    bMusic = m_saved.Flag(MUSIC, eng::Device::Get().ScreenWidth() >= kMusicScreenWidth);
    bNotify = m_saved.Int(NOTIFY, 1) == 1;
    sens_width = m_saved.Float(WIDTH, 0.714f);
    strUsername = eng::Prefs::GetString(USERNAME, "username");
}

void CFileData::LoadDailyTasks() {
    yearOfTask = m_saved.Int(YEAROFTASK, 2015);
    monthOfTask = m_saved.Int(MONTHOFTASK, 1);
    dayOfTask = m_saved.Int(DAYOFTASK, 1);
    nTodayCompleteLevel = m_saved.Int(TODAYCOMPLETELEVEL, 0);
    nTodayUpdateEquipTimes = m_saved.Int(TODAYUPDATEEQUIPTIMES, 0);
    nTodayCollectCoin = m_saved.Int(TODAYCOLLECTCOIN, 0);
    nTodayPerfectJumpBarTimes = m_saved.Int(TODAYPERFECTJUMPTIMES, 0);
    nTodayGainStar = m_saved.Int(TODAYGAINSTAR, 0);
    for (int t = 0; t < TASK_COUNT; ++t)
        arrResultClaimTask[t] = m_saved.Int(arrstrTaskNum[t], 0);
    // A met but unclaimed task loads as 0, since its key keeps 0 until the claim, so the counters
    // and states must all be in place before this check.
    CheckResultCompleteTask();
}

void CFileData::LoadRewardLevelLocks() {
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        arrIsFinishRewardLevelOnce[c] = m_saved.Flag(arrStrFinishRewardLevelOnce[c], false);
        // Kept as text in seconds, whereas the offer's start time is text in clock ticks, so the
        // two cannot be compared directly.
        arrLastEndRewardLevelTime[c] = m_saved.Int64Text(arrStrLastEndRewardLevelTime[c], 0, 0);
    }
    RefreshData();
}

void CFileData::LoadOfferAndRest() {
    bUnlockThirdHorse = m_saved.Flag(UNLOCK_THIRD_HORSE, false);
    if (bUnlockThirdHorse) {
        bShowOfferTime = false;
    } else {
        const int64_t now = GameClock::NowTicks();
        startOfferTime = m_saved.Int64Text(START_OFFER_TIME, now, now);
        CheckOfferTime();
    }
    for (int k = 0; k < LEVEL_COUNT; ++k)
        arrFirstWonReward[k] = m_saved.Flag(arrStrFirstWonReward[k], false);
    bUseAddSpeedToolTutorial = m_saved.Flag(USE_ADDSPEEDTOOL_TUTORIAL, false);
    bOfferTimeTutorial = m_saved.Flag(OFFERTIME_TUTORIAL, false);
    // Only a negative index is repaired here; the upper limit is the horse count, which
    // LoadProgress() has already made at least 1. A saved 4 with three horses becomes 2.
    iLastSelectHorseIndex = m_saved.IntInRange(LASTSELECTHORSEINDEX, 0, 0, INT_MAX);
    if (iLastSelectHorseIndex >= horseCount) iLastSelectHorseIndex = horseCount - 1; // memory only
    bFlurryCloseNotify = m_saved.Int(FLURRYCLOSENOFITY, 1) == 1;
    CheckMaxLevelNum();
}
