#pragma once
// The bridge to the Android activity that owns billing, advertisements, notifications, the daily login
// calendar, analytics, the server time and the coin balance.
//
// Design: the bridge lives as long as the program, so it is one of the long-lived services
// (game::Services().platform); every operation turns into a call of a named Java method on the
// activity. When there is no activity (the desktop, a development build, or a failed connection test)
// every operation does nothing and returns its fixed default, so the game runs on without it. The
// activity's asynchronous answers arrive as messages (a method name and at most one string) for the
// scene object named "Platform", which carries a PlatformObject; OnMessage dispatches them by name.
//
// The bridge knows nothing of the saved state: the coins of a paid pack go to the sink the services
// wire in (the saved state's SetCoinCount), and the notification switch is passed in.
#include "common/Seam.hpp"
#include "platform/IAndroidActivity.hpp"
#include "platform/IPlatformUiHooks.hpp"
#include "platform/PlatformMessageQueue.hpp"
#include "platform/PlatformObject.hpp"

#include "engine/core/Object.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

class Platform {
public:
    static constexpr float FAKE_LOADING_TIME = 5.0f;
    static constexpr float MIN_LAUNCH_WAIT_TIME = 0.1f;
    static constexpr int GOODS_COUNT = 6;
    static constexpr const char* OBJECT_NAME = "Platform";
    static constexpr const char* GAME_TITLE = "Trotvale";
    static constexpr int64_t HINT_LOGIN_DELAY_MS = 259200000; // three days

    static const std::array<std::string, 5> notification;
    static const std::array<std::string, GOODS_COUNT> GOODS_ID;
    static const std::array<float, GOODS_COUNT> GOODS_PRICE;
    static const std::array<int, GOODS_COUNT> COINS_ADD;
    // What one watched rewarded video pays.
    static constexpr int VIDEO_REWARD_COINS = 100;

    // Where Init (and onAndroidCreate) find the activity: JNI on Android, NoActivity elsewhere.
    using ActivityLocator = std::function<std::shared_ptr<IAndroidActivity>()>;
    // Where the coins of a paid pack go.
    using CoinSink = std::function<void(int coins)>;

    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // None means the activity is not reachable.
    std::shared_ptr<IAndroidActivity> currentActivity;
    bool bInit = false;
    float lanuchWaitTime = 0.0f;
    bool bWaitFakeLoadingOver = false;
    int64_t lServerTime = 0;
    bool bConnectNetwork = false;
    bool g_bAdIsReady = false;
    // The scene object that receives the activity's messages, while one exists.
    eng::Handle<PlatformObject> instance;
    // A development build forgets the activity at Init.
    bool bDevelopmentBuild = false;
    // Messages sent from the activity's threads, waiting for the main thread.
    PlatformMessageQueue messages;
    // What the bridge's messages ask of the screens; the menu scene fills it. Before (or without) the
    // screens there is nothing to refresh, and the calls are skipped.
    Seam<IPlatformUiHooks> uiHooks{"IPlatformUiHooks"};

    void SetActivityLocator(ActivityLocator locator);
    void SetCoinSink(CoinSink sink) { m_coinSink = std::move(sink); }
    bool IsReachable() const { return currentActivity != nullptr; }

    void Init();
    void createBilling();
    void disableFakeLoading();
    void showFullScreenSmall();
    void showFullScreenSmallExit();
    void hideFullScreenSmall();
    bool isFullScreenSmallShowing();
    bool isFullScreenSmallReady();
    bool getAdFree();
    bool willShowFullScreenSamll();
    void showFeatureView(FeatureViewPosType type);
    void hideFeatureView();
    void setNotification(int id, bool hasGetReward, int64_t delay, const std::string& title,
                         const std::string& message);
    void cancelNotification(int id);
    void showMoreGames();
    void rating();
    void setAdFree();
    int GetCoins();
    bool SetCoins(int coins);
    bool canShowDailyBonus();
    void setDailyBonusDay();
    int getDailyBonusDay();
    bool hasGetTodayBonus();
    // Asks the host to bill pack `id`; false (nothing asked) for an id outside the packs or without a
    // host. The pack is then awaited: only an awaited pack's purchase message pays, once.
    bool callBilling(int id);
    bool IsPurchaseAwaited(int id) const { return id >= 0 && id < GOODS_COUNT && m_awaitedPurchase[id]; }
    int64_t GetServerTime();
    bool IsConnectNetwork();
    // Asks the host to play a rewarded video; false without a host. The video is then awaited: the
    // host's VideoClosed pays VIDEO_REWARD_COINS once and opens the reward dialog.
    bool PlayAd();
    bool IsVideoAwaited() const { return m_videoAwaited; }
    bool IsAdReadyToDisplay();
    int GetSDKVersion();
    bool IsShowVideoBtn();

    // The game's two notifications, set when notifications are on (the saved bNotify) and cancelled
    // when they are off.
    void RefreshNotifications(bool notify);

    // Analytics events.
    void flurryEvent_TodayEntryLevelAndRestart(int levelID);
    void flurryEvent_TodayLevelWonWithStarCount(int levelID, int star);
    void flurryEvent_TodayLevelWonTime(int levelID);
    void flurryEvent_TodayQuitOrRestartOnPause(int levelID);
    void flurryEvent_TotalStar(int totalStar);
    void flurryEvent_LevelUnlock(int levelNum);
    void flurryEvent_unlockHorse(int horseID);
    void flurryEvent_ownHorseCount(int horseCount);
    void flurryEvent_EquipLevelOfHorse(int horseID, int totallevel);
    void flurryEvent_BuyTool(int itermID);
    void flurryEvent_CloseNotification();

    // lanuchWaitTime for what the activity reports left of its loading screen, in milliseconds.
    static float LaunchWaitFor(float hostLeftMs);

    // The activity's messages by name. OnMessage returns false for a name that is not a message.
    static std::vector<std::string> MessageNames();
    bool OnMessage(const std::string& name, const std::string& argument);
    void onAndroidCreate(const std::string& argument);
    void onPurcaseSuccess(const std::string& purchaseSku);
    void onRefreshDailyReward();
    void onFullScreenSmallClosed();
    void VideoReceiveSuccess();
    void VideoClosed();

    // Creates the bridge object if none exists yet; it survives scene loads.
    PlatformObject& CreateBridgeObject();

private:
    void CallVoid(std::string_view method, const ActivityArgs& args = {});
    bool CallBool(std::string_view method, bool unreachable, const ActivityArgs& args = {});
    int CallInt(std::string_view method, int unreachable, const ActivityArgs& args = {});

    ActivityLocator m_locator;
    CoinSink m_coinSink;
    std::array<bool, GOODS_COUNT> m_awaitedPurchase{};
    bool m_videoAwaited = false;
};
