#pragma once
// The player's whole progress and every setting, mirrored at once to the saved-game store.
//
// Design: all state is class-wide, as there is only ever one saved game. Every operation changes the
// field first and then writes its key(s), so memory and store agree. The store is loaded completely
// on first use: every operation calls EnsureLoaded(), and readers of the fields call it once at start-up
// (the menu scene's data initialisation does) - before loading the fields hold the first-start values.
//
// The key texts below are the saved-game format and must never change, odd spellings included
// ("manLevelNum", "todayUpdateEquiTimes"). Saved flags are 1/0.
//
// Corrupt saved values (a tick text that is not a number, a level count outside 1..60, an equipment
// level outside 0..5, ...) are never produced by the game; when found at load they are repaired to
// their default and the default is written back, so the next start reads a clean store.
#include "progress/Equip.hpp"
#include "progress/IProgressUiHooks.hpp"

#include <array>
#include <cstdint>
#include <memory>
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
    static inline bool bCompleteBaseOperationOfTutorial = false;
    static inline bool bCompleteEquipUpTutorial = false;
    static inline int starCount = 0;
    static inline int coinCount = 0;
    static inline int maxLevelNum = 1;
    static inline int horseCount = 1;
    static inline int iToolAddSpeedCount = 0;
    static inline int iToolAutoJumpCount = 0;
    static inline int iToolShieldCount = 0;
    static inline bool bGravity = true;
    static inline bool bSound = true;
    static inline bool bMusic = true;
    static inline bool bNotify = true;
    static inline bool bFlurryCloseNotify = true;
    static inline float sens_width = 0.714f;
    static inline std::string strUsername = "username";
    static inline int yearOfTask = 2015;
    static inline int monthOfTask = 1;
    static inline int dayOfTask = 1;
    static inline int nTodayCompleteLevel = 0;
    static inline int nTodayUpdateEquipTimes = 0;
    static inline int nTodayCollectCoin = 0;
    static inline int nTodayPerfectJumpBarTimes = 0;
    static inline int nTodayGainStar = 0;
    static inline int64_t startOfferTime = 0;
    static inline bool bUnlockThirdHorse = false;
    static inline bool bFirstAwakeMoreGame = false;
    static inline bool bCompleteMoreGameClick = false;
    static inline bool bShowRateUI = true;
    static inline bool bUseAddSpeedToolTutorial = false;
    static inline bool bOfferTimeTutorial = false;
    static inline int iLastSelectHorseIndex = 0;
    static inline bool bShowDailyBonus = false;

    static inline std::array<int, LEVEL_COUNT> arrLevelStar{};
    static inline std::array<bool, HORSE_COUNT> arrbHorseUnlock{true};
    static inline std::array<std::array<bool, STEP_COUNT>, CHAPTER_COUNT> arrChapterStepRewardFlag{};
    static inline std::array<std::array<int, EQUIP_COUNT>, HORSE_COUNT> arrEuipLevelHorse{};
    // 0 open, 1 met and waiting for its claim (memory only), 2 claimed.
    static inline std::array<int, TASK_COUNT> arrResultClaimTask{};
    static inline std::array<bool, CHAPTER_COUNT> arrIsFinishRewardLevelOnce{};
    static inline std::array<int64_t, CHAPTER_COUNT> arrLastEndRewardLevelTime{}; // seconds
    static inline std::array<bool, LEVEL_COUNT> arrFirstWonReward{};

    // Computed at load, not saved.
    static inline EuPhoneConfiguration euPhoneConfiguration = EuPhoneConfiguration::enum_config_normal;
    static inline EuPlaySoundInStable g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_yes;
    static inline bool bShowOfferTime = false;
    static inline std::vector<std::string> arrUserName;
    static inline bool bLoadUsernameDB = false;

    // Loads every value once per process (first use). Initialises the platform bridge first.
    static void EnsureLoaded();
    static bool IsLoaded() { return s_loaded; }
    static EuPhoneConfiguration ComputePhoneConfiguration(int screenWidth, int graphicsMB, int systemMB);

    // Coins and race results.
    static void SetCoinCount(int count);
    static void SetLevelStarAndCoin(int levelNum, int star, int coin);
    static void SetLevelNum();
    static void CheckMaxLevelNum();

    // Boosters.
    static void SetAddSpeedCount(int count);
    static void SetAutoJumpCount(int count);
    static void SetShieldCount(int count);
    static void SaveFirstWonReward(int tool, int count);

    // Horses, equipment, chapter boxes.
    static void SetEquipLevelOfHorse(int horseIndex, EQUIP_NAME equipName);
    static void SetChapterStepRewardFlag(int chapter, int step);
    static void SaveUnlockHorse(int index);
    static void SaveLastSelectHorseIndex(int index);

    // Settings, tutorials and prompts.
    static void SaveGameSet(float width);
    static void SaveControlSelect();
    static void SaveCompleteBaseOperationTutorial();
    static void SaveCompleteEquipUpTutorial();
    static void SaveUseAddSpeedToolTutorial();
    static void SaveOfferTimeTutorial();
    static void SetShowRateUI();
    static void SetFlurryCloseNofity();
    static void ClickMoreGame();
    static void SetUnlockThirdHorse();
    static void RandomUserName();

    // The 48-hour horse offer: countdown "hh:mm:ss", or empty once it is over.
    static std::string OfferTime();
    static std::string GetOfferTime() { return "Offer Time : " + OfferTime(); }
    static std::string CheckOfferTime() { return "Offer " + OfferTime(); }

    // The 6-hour lock of a chapter's reward level after a win.
    static void SaveEndRewardLevel(int index);
    static std::string GetRewardLevelRemainTime(int id);
    static void RefreshData();

    // Daily tasks. Each Save adds to its counter (saturating), writes it and flushes.
    static int GetValueOfTaskType(int taskType);
    static void SaveResultFinishClaimOfTask(int t);
    static void SaveTodayCompleteLevel(int add = 1);
    static void SaveTodayUpdateEquipTimes(int add = 1);
    static void SaveTodayCollectCoin(int add);
    static void SaveTodayJumpBarTimes(int add);
    static void SaveTodayGainStar(int add);
    static void CheckResultCompleteTask();
    static void ClearTodayTaskData();

    static void SetUiHooks(std::shared_ptr<IProgressUiHooks> hooks);
    static IProgressUiHooks& UiHooks();

    // Back to the state before the first load: every field at its first-start value, nothing loaded,
    // no user-name list, default hooks (tests).
    static void Reset();

private:
    static void Load();
    static void LoadFirstStartMarkers();
    static void LoadProgress();
    static void LoadSettings();
    static void LoadDailyTasks();
    static void LoadRewardLevelLocks();
    static void LoadOfferAndRest();
    static void RepairHorseState();
    static void AddCoins(int count, bool writeWithoutActivity);

    static inline bool s_loaded = false;
    static inline bool s_loading = false;
};
