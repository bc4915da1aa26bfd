#pragma once
// The player's whole progress and every setting, mirrored at once to the saved-game store.
//
// Design: there is only ever one saved game, so this is one of the long-lived services
// (game::Services().fileData); it holds the platform bridge it hands coins to and the level table its
// race results read. Every operation changes the field first and then writes its key(s), so memory and
// store agree. The store is loaded completely on first use: every operation calls EnsureLoaded(), and
// readers of the fields call it once at start-up (the menu scene's data initialisation does) - before
// loading the fields hold the first-start values.
//
// The key texts below are the saved-game format and must never change, odd spellings included
// ("manLevelNum", "todayUpdateEquiTimes"). Saved flags are 1/0.
//
// Corrupt saved values (a tick text that is not a number, a level count outside 1..60, an equipment
// level outside 0..5, ...) are never produced by the game; when found at load they are repaired to
// their default and the default is written back, so the next start reads a clean store.
#include "common/Seam.hpp"
#include "progress/Equip.hpp"
#include "progress/IProgressUiHooks.hpp"
#include "progress/SavedValue.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class EuPhoneConfiguration : int {
    enum_config_normal = 0,
    enum_config_medium = 1,
    enum_config_smallphone = 2,
};

enum class EuPlaySoundInStable : int {
    enum_horse_play_sound_yes = 0,
    enum_horse_play_sound_no = 1,
};

class LevelInformation;
class Platform;

class CFileData {
public:
    static constexpr int LEVEL_COUNT = 60;
    static constexpr int CHAPTER_COUNT = 10;
    static constexpr int STEP_COUNT = 3;
    static constexpr int HORSE_COUNT = 6;
    static constexpr int TASK_COUNT = 5;
    static constexpr int OFFER_HOURS = 48;
    static constexpr int64_t REWARD_LEVEL_LOCK_SECONDS = 21600; // 6 hours

    // Single keys.
    static constexpr const char* STUTORIAL = "tutorial";
    static constexpr const char* TUTORIAL_EQUIP_UP = "tutorialEquipUp";
    static constexpr const char* STAR_COUNT = "starCount";
    static constexpr const char* COIN_COUNT = "coinCount";
    static constexpr const char* MAX_LEVEL_NUM = "manLevelNum";
    static constexpr const char* HORSE_COUNT_KEY = "horseCount";
    static constexpr const char* TOOL_ADDSPEED_COUNT = "toolAddSpeedCount";
    static constexpr const char* TOOL_AUTOJUMP_COUNT = "toolAutoJumpCount";
    static constexpr const char* TOOL_SHIELD_COUNT = "toolShieldCount";
    static constexpr const char* ISGRAVITY = "isgravity";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* MUSIC = "music";
    static constexpr const char* NOTIFY = "notify";
    static constexpr const char* FLURRYCLOSENOFITY = "flurryCloseNotify";
    static constexpr const char* WIDTH = "width";
    static constexpr const char* USERNAME = "username";
    static constexpr const char* YEAROFTASK = "yearOfTask";
    static constexpr const char* MONTHOFTASK = "monthOfTask";
    static constexpr const char* DAYOFTASK = "dayOfTask";
    static constexpr const char* TODAYCOMPLETELEVEL = "todayCompleteLevel";
    static constexpr const char* TODAYUPDATEEQUIPTIMES = "todayUpdateEquiTimes";
    static constexpr const char* TODAYCOLLECTCOIN = "todayCollectCoin";
    static constexpr const char* TODAYPERFECTJUMPTIMES = "todayPerfectJumpBarTimes";
    static constexpr const char* TODAYGAINSTAR = "todayGainStar";
    static constexpr const char* SET_START_TIME = "setStartTime";
    static constexpr const char* START_OFFER_TIME = "startOfferTime";
    static constexpr const char* UNLOCK_THIRD_HORSE = "unlockThirdHorse";
    static constexpr const char* FIRST_AWAKE_MORE_GAME = "firstAwakeMoreGame";
    static constexpr const char* COMPLETE_MORE_GAME_CLICK = "CompleteMoreGameClick";
    static constexpr const char* SHOW_RATE = "showRateUI";
    static constexpr const char* USE_ADDSPEEDTOOL_TUTORIAL = "useAddSpeedToolTutorial";
    static constexpr const char* OFFERTIME_TUTORIAL = "offerTimeTutorial";
    static constexpr const char* LASTSELECTHORSEINDEX = "LastSelectHorseIndex";
    static constexpr const char* SHOWDAILYBONUS = "ShowDailyBonus";

    // Key families, built once: "levelNum"+k, "horseUnlock"+h, "step"+c+"_"+s, h+"_"+equip,
    // "taskNum"+t, "finishRewardLevel"+c, "lastendRewardLevelTime"+c, "firstWonReward"+k.
    static const std::array<std::string, LEVEL_COUNT> arrLevelNum;
    static const std::array<std::string, HORSE_COUNT> arrStrHorseUnlock;
    static const std::array<std::array<std::string, STEP_COUNT>, CHAPTER_COUNT> arrChapterStepRewardName;
    static const std::array<std::array<std::string, EQUIP_COUNT>, HORSE_COUNT> arrEquipName;
    static const std::array<std::string, TASK_COUNT> arrstrTaskNum;
    static const std::array<std::string, CHAPTER_COUNT> arrStrFinishRewardLevelOnce;
    static const std::array<std::string, CHAPTER_COUNT> arrStrLastEndRewardLevelTime;
    static const std::array<std::string, LEVEL_COUNT> arrStrFirstWonReward;
    // "rein", "saddle", "shoe", "whip".
    static const std::array<std::string, EQUIP_COUNT> arrEquipKeyName;

    // Loaded values. The initialisers are the values of a first start.
    bool bCompleteBaseOperationOfTutorial = false;
    bool bCompleteEquipUpTutorial = false;
    int starCount = 0;
    int coinCount = 0;
    int maxLevelNum = 1;
    int horseCount = 1;
    int iToolAddSpeedCount = 0;
    int iToolAutoJumpCount = 0;
    int iToolShieldCount = 0;
    bool bGravity = true;
    bool bSound = true;
    bool bMusic = true;
    bool bNotify = true;
    bool bFlurryCloseNotify = true;
    float sens_width = 0.714f;
    std::string strUsername = "username";
    int yearOfTask = 2015;
    int monthOfTask = 1;
    int dayOfTask = 1;
    int nTodayCompleteLevel = 0;
    int nTodayUpdateEquipTimes = 0;
    int nTodayCollectCoin = 0;
    int nTodayPerfectJumpBarTimes = 0;
    int nTodayGainStar = 0;
    int64_t startOfferTime = 0;
    bool bUnlockThirdHorse = false;
    bool bFirstAwakeMoreGame = false;
    bool bCompleteMoreGameClick = false;
    bool bShowRateUI = true;
    bool bUseAddSpeedToolTutorial = false;
    bool bOfferTimeTutorial = false;
    int iLastSelectHorseIndex = 0;
    bool bShowDailyBonus = false;

    std::array<int, LEVEL_COUNT> arrLevelStar{};
    std::array<bool, HORSE_COUNT> arrbHorseUnlock{true};
    std::array<std::array<bool, STEP_COUNT>, CHAPTER_COUNT> arrChapterStepRewardFlag{};
    std::array<std::array<int, EQUIP_COUNT>, HORSE_COUNT> arrEuipLevelHorse{};
    // 0 open, 1 met and waiting for its claim (memory only), 2 claimed.
    std::array<int, TASK_COUNT> arrResultClaimTask{};
    std::array<bool, CHAPTER_COUNT> arrIsFinishRewardLevelOnce{};
    std::array<int64_t, CHAPTER_COUNT> arrLastEndRewardLevelTime{}; // seconds
    std::array<bool, LEVEL_COUNT> arrFirstWonReward{};

    // Computed at load, not saved.
    EuPhoneConfiguration euPhoneConfiguration = EuPhoneConfiguration::enum_config_normal;
    EuPlaySoundInStable g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_yes;
    bool bShowOfferTime = false;
    std::vector<std::string> arrUserName;
    bool bLoadUsernameDB = false;

    CFileData(Platform& platform, LevelInformation& levels) : m_platform(platform), m_levels(levels) {}
    CFileData(const CFileData&) = delete;
    CFileData& operator=(const CFileData&) = delete;

    // Loads every value once (first use). Initialises the platform bridge first.
    void EnsureLoaded();
    bool IsLoaded() const { return m_loaded; }
    static EuPhoneConfiguration ComputePhoneConfiguration(int screenWidth, int graphicsMB, int systemMB);

    // Coins and race results.
    void SetCoinCount(int count);
    void SetLevelStarAndCoin(int levelNum, int star, int coin);
    void SetLevelNum();
    void CheckMaxLevelNum();

    // Boosters.
    void SetAddSpeedCount(int count);
    void SetAutoJumpCount(int count);
    void SetShieldCount(int count);
    void SaveFirstWonReward(int tool, int count);

    // Horses, equipment, chapter boxes.
    void SetEquipLevelOfHorse(int horseIndex, EQUIP_NAME equipName);
    void SetChapterStepRewardFlag(int chapter, int step);
    void SaveUnlockHorse(int index);
    void SaveLastSelectHorseIndex(int index);

    // Settings, tutorials and prompts.
    void SaveGameSet(float width);
    void SaveControlSelect();
    void SaveCompleteBaseOperationTutorial();
    void SaveCompleteEquipUpTutorial();
    void SaveUseAddSpeedToolTutorial();
    void SaveOfferTimeTutorial();
    void SetShowRateUI();
    void SetFlurryCloseNofity();
    void ClickMoreGame();
    void SetUnlockThirdHorse();
    void RandomUserName();

    // The 48-hour horse offer: countdown "hh:mm:ss", or empty once it is over.
    std::string OfferTime();
    std::string GetOfferTime() { return "Offer Time : " + OfferTime(); }
    std::string CheckOfferTime() { return "Offer " + OfferTime(); }

    // The 6-hour lock of a chapter's reward level after a win.
    void SaveEndRewardLevel(int index);
    std::string GetRewardLevelRemainTime(int id);
    void RefreshData();

    // Daily tasks. Each Save adds to its counter (saturating), writes it and flushes.
    int GetValueOfTaskType(int taskType);
    void SaveResultFinishClaimOfTask(int t);
    void SaveTodayCompleteLevel(int add = 1);
    void SaveTodayUpdateEquipTimes(int add = 1);
    void SaveTodayCollectCoin(int add);
    void SaveTodayJumpBarTimes(int add);
    void SaveTodayGainStar(int add);
    void CheckResultCompleteTask();
    void ClearTodayTaskData();

    // What the saved state asks of the menu screens; the menu scene fills it. Before (or without) the
    // menu there is no screen to tell, and the calls are skipped.
    Seam<IProgressUiHooks> uiHooks{"IProgressUiHooks"};

private:
    void Load();
    void LoadFirstStartMarkers();
    void LoadProgress();
    void LoadSettings();
    void LoadDailyTasks();
    void LoadRewardLevelLocks();
    void LoadOfferAndRest();
    void RepairHorseState();
    void AddCoins(int count, bool writeWithoutActivity);

    Platform& m_platform;
    LevelInformation& m_levels;
    SavedValue m_saved;
    bool m_loaded = false;
    bool m_loading = false;
};
