#pragma once
// The bridge to the Android activity that owns billing, advertisements, notifications, the daily login
// calendar, analytics, the server time and the coin balance.
//
// Design: every operation is class-wide and turns into a call of a named Java method on the activity.
// When there is no activity (the desktop, a development build, or a failed connection test) every
// operation does nothing and returns its fixed default, so the game runs on without it. The activity's
// asynchronous answers arrive as messages (a method name and at most one string) for the scene object
// named "Platform", which carries this component; OnMessage dispatches them by name.
#include "platform/IAndroidActivity.hpp"
#include "platform/IPlatformUiHooks.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum class NotificationType : int {
    NULL_TYPE = -1, // "NULL" in the activity's own list; NULL is taken in C++
    Energy = 0,
    DailyReward = 1,
    HintLogin = 2,
    Maintenance = 3,
    Sale = 4,
    END = 5,
};

enum class FeatureViewPosType : int {
    MIDDLE = 0,
    LEFT = 1,
    RIGHT = 2,
    MIDDLE_LONG = 3,
};

class Platform : public eng::Behaviour {
public:
    static constexpr float FAKE_LOADING_TIME = 5.0f;
    static constexpr int GOODS_COUNT = 6;
    static constexpr const char* OBJECT_NAME = "Platform";
    static constexpr const char* GAME_TITLE = "Trotvale";
    static constexpr int64_t HINT_LOGIN_DELAY_MS = 259200000; // three days

    // None means the activity is not reachable.
    static inline std::shared_ptr<IAndroidActivity> currentActivity;
    static inline bool bInit = false;
    static inline float lanuchWaitTime = 0.0f;
    static inline bool bWaitFakeLoadingOver = false;
    static inline int64_t lServerTime = 0;
    static inline bool bConnectNetwork = false;
    static inline bool g_bAdIsReady = false;
    static const std::array<std::string, 5> notification;
    static const std::array<std::string, GOODS_COUNT> GOODS_ID;
    static const std::array<float, GOODS_COUNT> GOODS_PRICE;
    static const std::array<int, GOODS_COUNT> COINS_ADD;
    static inline eng::Handle<Platform> instance;
    // A development build forgets the activity at Init.
    static inline bool bDevelopmentBuild = false;

    // Where Init (and onAndroidCreate) find the activity: JNI on Android, NoActivity elsewhere.
    using ActivityLocator = std::function<std::shared_ptr<IAndroidActivity>()>;
    static void SetActivityLocator(ActivityLocator locator);
    static void SetUiHooks(std::shared_ptr<IPlatformUiHooks> hooks);
    static IPlatformUiHooks& UiHooks();
    static bool IsReachable() { return currentActivity != nullptr; }

    static void Init();
    static void createBilling();
    static void disableFakeLoading();
    static void showFullScreenSmall();
    static void showFullScreenSmallExit();
    static void hideFullScreenSmall();
    static bool isFullScreenSmallShowing();
    static bool isFullScreenSmallReady();
    static bool getAdFree();
    static bool willShowFullScreenSamll();
    static void showFeatureView(FeatureViewPosType type);
    static void hideFeatureView();
    static void setNotification(int id, bool hasGetReward, int64_t delay, const std::string& title,
                                const std::string& message);
    static void cancelNotification(int id);
    static void showMoreGames();
    static void rating();
    static void setAdFree();
    static int GetCoins();
    static bool SetCoins(int coins);
    static bool canShowDailyBonus();
    static void setDailyBonusDay();
    static int getDailyBonusDay();
    static bool hasGetTodayBonus();
    static bool callBilling(int id);
    static int64_t GetServerTime();
    static bool IsConnectNetwork();
    static void PlayAd();
    static bool IsAdReadyToDisplay();
    static int GetSDKVersion();
    static bool IsShowVideoBtn();

    // The game's two notifications, set when notifications are on and cancelled when they are off.
    static void RefreshNotifications(); // reads CFileData::bNotify

    // Analytics events.
    static void flurryEvent_TodayEntryLevelAndRestart(int levelID);
    static void flurryEvent_TodayLevelWonWithStarCount(int levelID, int star);
    static void flurryEvent_TodayLevelWonTime(int levelID);
    static void flurryEvent_TodayQuitOrRestartOnPause(int levelID);
    static void flurryEvent_TotalStar(int totalStar);
    static void flurryEvent_LevelUnlock(int levelNum);
    static void flurryEvent_unlockHorse(int horseID);
    static void flurryEvent_ownHorseCount(int horseCount);
    static void flurryEvent_EquipLevelOfHorse(int horseID, int totallevel);
    static void flurryEvent_BuyTool(int itermID);
    static void flurryEvent_CloseNotification();

    // Messages from the activity. Returns false for a name that is not a message.
    static bool OnMessage(const std::string& name, const std::string& argument);
    static void onAndroidCreate(const std::string& argument);
    static void onPurcaseSuccess(const std::string& purchaseSku);
    static void onRefreshDailyReward();
    static void onFullScreenSmallClosed();
    static void VideoReceiveSuccess();
    static void VideoClosed();

    // The scene object. Its messages are also registered as methods, so the engine's invocation by name
    // reaches them (with an empty argument).
    Platform();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    // Creates the bridge object if none exists yet; it survives scene loads.
    static Platform& CreateBridgeObject();

    // Back to the state before Init: no activity, every field at its default, default locator and
    // hooks, no instance (tests).
    static void Reset();
};
