#include "progress/CFileData.hpp"

#include "platform/Platform.hpp"
#include "progress/GameClock.hpp"
#include "progress/SavedValue.hpp"

#include "engine/core/Device.hpp"
#include "engine/store/Prefs.hpp"

#include <climits>

namespace {

template <std::size_t N> std::array<std::string, N> Numbered(const std::string& prefix) {
    std::array<std::string, N> keys;
    for (std::size_t i = 0; i < N; ++i)
        keys[i] = prefix + std::to_string(i);
    return keys;
}

std::shared_ptr<IProgressUiHooks>& Hooks() {
    static std::shared_ptr<IProgressUiHooks> hooks = std::make_shared<IProgressUiHooks>();
    return hooks;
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

void CFileData::SetUiHooks(std::shared_ptr<IProgressUiHooks> hooks) {
    Hooks() = hooks ? std::move(hooks) : std::make_shared<IProgressUiHooks>();
}

IProgressUiHooks& CFileData::UiHooks() {
    return *Hooks();
}

EuPhoneConfiguration CFileData::ComputePhoneConfiguration(int w, int g, int s) {
    using E = EuPhoneConfiguration;
    if (w <= 480) return g > 99 || s > 99 ? E::enum_config_medium : E::enum_config_smallphone;
    if (g > 100) return E::enum_config_normal;
    return g >= 51 ? E::enum_config_medium : E::enum_config_smallphone;
}

void CFileData::EnsureLoaded() {
    if (s_loaded || s_loading) return;
    s_loading = true;
    try {
        Load();
    } catch (...) {
        s_loading = false;
        throw;
    }
    s_loading = false;
    s_loaded = true;
}

// The order matters: the bridge is up before coins are read, the first-start markers are settled
// before anything reads the values they seed, and the checks at the end see every value loaded.
void CFileData::Load() {
    const auto& device = eng::Device::Get();
    euPhoneConfiguration =
        ComputePhoneConfiguration(device.ScreenWidth(), device.GraphicsMemoryMB(), device.SystemMemoryMB());
    Platform::Init();
    LoadFirstStartMarkers();
    LoadProgress();
    LoadSettings();
    LoadDailyTasks();
    LoadRewardLevelLocks();
    LoadOfferAndRest();
    if (SavedValue::TakeRepaired()) eng::Prefs::Save();
}

void CFileData::LoadFirstStartMarkers() {
    bShowDailyBonus = SavedValue::Int(SHOWDAILYBONUS, 0) != 0;
    if (!bShowDailyBonus) {
        // No daily login offer on the very first start.
        SavedValue::WriteInt(SHOWDAILYBONUS, 1);
        eng::Prefs::Save();
    }
    const int firstAwake = SavedValue::Int(FIRST_AWAKE_MORE_GAME, 0);
    bFirstAwakeMoreGame = firstAwake == 1;
    if (firstAwake == 0) {
        SavedValue::WriteInt(FIRST_AWAKE_MORE_GAME, 1);
        RandomUserName();
        eng::Prefs::Save();
    }
    bCompleteMoreGameClick = SavedValue::Flag(COMPLETE_MORE_GAME_CLICK, false);
    bShowRateUI = SavedValue::Int(SHOW_RATE, 0) == 0;
    if (SavedValue::Int(SET_START_TIME, 0) == 0) {
        // The horse offer starts at the first start.
        SavedValue::WriteInt(SET_START_TIME, 1);
        SavedValue::WriteInt64Text(START_OFFER_TIME, GameClock::NowTicks());
        Platform::flurryEvent_ownHorseCount(1);
        eng::Prefs::Save();
    }
}

void CFileData::LoadProgress() {
    bCompleteBaseOperationOfTutorial = SavedValue::Flag(STUTORIAL, false);
    bCompleteEquipUpTutorial = SavedValue::Flag(TUTORIAL_EQUIP_UP, false);
    starCount = SavedValue::Int(STAR_COUNT, 0);
    const int activityCoins = Platform::GetCoins();
    coinCount = activityCoins == -1 ? SavedValue::Int(COIN_COUNT, 0) : activityCoins;
    maxLevelNum = SavedValue::IntInRange(MAX_LEVEL_NUM, 1, 1, LEVEL_COUNT);
    for (int k = 0; k < LEVEL_COUNT; ++k)
        arrLevelStar[k] = SavedValue::IntInRange(arrLevelNum[k], 0, 0, 3);
    horseCount = SavedValue::Int(HORSE_COUNT_KEY, 1);
    iToolAddSpeedCount = SavedValue::Int(TOOL_ADDSPEED_COUNT, 0);
    iToolAutoJumpCount = SavedValue::Int(TOOL_AUTOJUMP_COUNT, 0);
    iToolShieldCount = SavedValue::Int(TOOL_SHIELD_COUNT, 0);
    for (int h = 0; h < HORSE_COUNT; ++h)
        arrbHorseUnlock[h] = SavedValue::Flag(arrStrHorseUnlock[h], false);
    arrbHorseUnlock[0] = true; // horse 0 is always owned, whatever its key holds
    RepairHorseState();
    for (int c = 0; c < CHAPTER_COUNT; ++c)
        for (int s = 0; s < STEP_COUNT; ++s)
            arrChapterStepRewardFlag[c][s] = SavedValue::Flag(arrChapterStepRewardName[c][s], false);
    for (int h = 0; h < HORSE_COUNT; ++h)
        for (int e = 0; e < EQUIP_COUNT; ++e)
            arrEuipLevelHorse[h][e] = SavedValue::IntInRange(arrEquipName[h][e], 0, 0, EQUIP_MAX_LEVEL);
}

// The number of horses owned indexes the stable: outside 1..6 it is rebuilt from the owned flags.
void CFileData::RepairHorseState() {
    if (horseCount >= 1 && horseCount <= HORSE_COUNT) return;
    horseCount = 0;
    for (bool owned : arrbHorseUnlock)
        horseCount += owned ? 1 : 0;
    SavedValue::RepairInt(HORSE_COUNT_KEY, horseCount);
}

void CFileData::LoadSettings() {
    bGravity = SavedValue::Flag(ISGRAVITY, true);
    bSound = SavedValue::Flag(SOUND, true);
    bMusic = SavedValue::Flag(MUSIC, eng::Device::Get().ScreenWidth() >= kMusicScreenWidth);
    bNotify = SavedValue::Int(NOTIFY, 1) == 1;
    sens_width = SavedValue::Float(WIDTH, 0.714f);
    strUsername = eng::Prefs::GetString(USERNAME, "username");
}

void CFileData::LoadDailyTasks() {
    yearOfTask = SavedValue::Int(YEAROFTASK, 2015);
    monthOfTask = SavedValue::Int(MONTHOFTASK, 1);
    dayOfTask = SavedValue::Int(DAYOFTASK, 1);
    nTodayCompleteLevel = SavedValue::Int(TODAYCOMPLETELEVEL, 0);
    nTodayUpdateEquipTimes = SavedValue::Int(TODAYUPDATEEQUIPTIMES, 0);
    nTodayCollectCoin = SavedValue::Int(TODAYCOLLECTCOIN, 0);
    nTodayPerfectJumpBarTimes = SavedValue::Int(TODAYPERFECTJUMPTIMES, 0);
    nTodayGainStar = SavedValue::Int(TODAYGAINSTAR, 0);
    for (int t = 0; t < TASK_COUNT; ++t)
        arrResultClaimTask[t] = SavedValue::Int(arrstrTaskNum[t], 0);
    CheckResultCompleteTask();
}

void CFileData::LoadRewardLevelLocks() {
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        arrIsFinishRewardLevelOnce[c] = SavedValue::Flag(arrStrFinishRewardLevelOnce[c], false);
        arrLastEndRewardLevelTime[c] = SavedValue::Int64Text(arrStrLastEndRewardLevelTime[c], 0, 0);
    }
    RefreshData();
}

void CFileData::LoadOfferAndRest() {
    bUnlockThirdHorse = SavedValue::Flag(UNLOCK_THIRD_HORSE, false);
    if (bUnlockThirdHorse) {
        bShowOfferTime = false;
    } else {
        const int64_t now = GameClock::NowTicks();
        startOfferTime = SavedValue::Int64Text(START_OFFER_TIME, now, now);
        CheckOfferTime();
    }
    for (int k = 0; k < LEVEL_COUNT; ++k)
        arrFirstWonReward[k] = SavedValue::Flag(arrStrFirstWonReward[k], false);
    bUseAddSpeedToolTutorial = SavedValue::Flag(USE_ADDSPEEDTOOL_TUTORIAL, false);
    bOfferTimeTutorial = SavedValue::Flag(OFFERTIME_TUTORIAL, false);
    iLastSelectHorseIndex = SavedValue::IntInRange(LASTSELECTHORSEINDEX, 0, 0, INT_MAX);
    if (iLastSelectHorseIndex >= horseCount) iLastSelectHorseIndex = horseCount - 1; // memory only
    bFlurryCloseNotify = SavedValue::Int(FLURRYCLOSENOFITY, 1) == 1;
    CheckMaxLevelNum();
}

void CFileData::Reset() {
    s_loaded = false;
    s_loading = false;
    bCompleteBaseOperationOfTutorial = false;
    bCompleteEquipUpTutorial = false;
    starCount = 0;
    coinCount = 0;
    maxLevelNum = 1;
    horseCount = 1;
    iToolAddSpeedCount = 0;
    iToolAutoJumpCount = 0;
    iToolShieldCount = 0;
    bGravity = true;
    bSound = true;
    bMusic = true;
    bNotify = true;
    bFlurryCloseNotify = true;
    sens_width = 0.714f;
    strUsername = "username";
    yearOfTask = 2015;
    monthOfTask = 1;
    dayOfTask = 1;
    nTodayCompleteLevel = 0;
    nTodayUpdateEquipTimes = 0;
    nTodayCollectCoin = 0;
    nTodayPerfectJumpBarTimes = 0;
    nTodayGainStar = 0;
    startOfferTime = 0;
    bUnlockThirdHorse = false;
    bFirstAwakeMoreGame = false;
    bCompleteMoreGameClick = false;
    bShowRateUI = true;
    bUseAddSpeedToolTutorial = false;
    bOfferTimeTutorial = false;
    iLastSelectHorseIndex = 0;
    bShowDailyBonus = false;
    arrLevelStar = {};
    arrbHorseUnlock = {true};
    arrChapterStepRewardFlag = {};
    arrEuipLevelHorse = {};
    arrResultClaimTask = {};
    arrIsFinishRewardLevelOnce = {};
    arrLastEndRewardLevelTime = {};
    arrFirstWonReward = {};
    euPhoneConfiguration = EuPhoneConfiguration::enum_config_normal;
    g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_yes;
    bShowOfferTime = false;
    arrUserName.clear();
    bLoadUsernameDB = false;
    SetUiHooks(nullptr);
    SavedValue::TakeRepaired();
}
