/*
 * Turns game-side requests into calls on the activity by Java method name, and incoming message
 * names into handler calls. Until an activity has been fetched, by Init or onAndroidCreate, the
 * wrappers give their defaults without calling out. Requests that can earn coins set an awaited
 * flag, and the matching message clears that flag before paying through the coin sink, so one
 * request pays at most once. No member is locked here, so the handlers rely on running on the
 * thread that drains the message queue.
 */
#include "platform/Platform.hpp"

#include "platform/NoActivity.hpp"

#include "engine/core/Device.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <climits>
#include <string_view>
#include <unordered_map>

#ifdef __ANDROID__
#include "platform/android/JniAndroidActivity.hpp"
#endif

// Indexed by NotificationType, so the order must follow that enum; RefreshNotifications reads
// entries 1 and 2.
const std::array<std::string, 5> Platform::notification = {
    "Your energy is full, don't waste it!",
    "Daily reward is here!",
    "Your horse is in the superb form now, come and take a competition.",
    "Maintenance completed!",
    "Special promotion is near the end.",
};

// A product's position here is the pack id that callBilling sends and that onPurcaseSuccess
// recovers, so this table and COINS_ADD must keep the same order: "product_3" is found at index 2
// and pays 30000.
const std::array<std::string, Platform::GOODS_COUNT> Platform::GOODS_ID = {
    "product_1", "product_2", "product_3", "product_4", "product_5", "product_6",
};
const std::array<float, Platform::GOODS_COUNT> Platform::GOODS_PRICE = {1.99f,  4.99f,  9.99f,
                                                                        19.99f, 49.99f, 99.99f};
const std::array<int, Platform::GOODS_COUNT> Platform::COINS_ADD = {5000,  13800,  30000,
                                                                    65000, 175000, 375000};

namespace {

std::shared_ptr<IAndroidActivity> DefaultActivity() {
#ifdef __ANDROID__
    return JniAndroidActivity::FetchCurrent();
#else
    return std::make_shared<NoActivity>();
#endif
}

using MessageHandler = void (*)(Platform&, const std::string&);

const std::unordered_map<std::string_view, MessageHandler>& Messages() {
    // Built on first use and then kept. The keys only view their text, which works because string
    // literals live as long as the program; a key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, MessageHandler> table = {
        {"onAndroidCreate", [](Platform& p, const std::string& a) { p.onAndroidCreate(a); }},
        {"onPurcaseSuccess", [](Platform& p, const std::string& a) { p.onPurcaseSuccess(a); }},
        {"onRefreshDailyReward", [](Platform& p, const std::string&) { p.onRefreshDailyReward(); }},
        {"onFullScreenSmallClosed", [](Platform& p, const std::string&) { p.onFullScreenSmallClosed(); }},
        {"VideoReceiveSuccess", [](Platform& p, const std::string&) { p.VideoReceiveSuccess(); }},
        {"VideoClosed", [](Platform& p, const std::string&) { p.VideoClosed(); }},
    };
    return table;
}

} // namespace

Platform::Platform() : m_locator(DefaultActivity) {
#ifdef __ANDROID__
    // From here on Java can post; messages wait in the queue until a bridge object drains it.
    JniAndroidActivity::SetMessageQueue(&messages);
#endif
}

Platform::~Platform() {
    // The scene object may outlive this service, so its back pointer is cleared before the members
    // go.
    if (auto* object = instance.get()) object->Detach();
#ifdef __ANDROID__
    // Members are destroyed after this body, so the queue is withdrawn while it still exists.
    JniAndroidActivity::SetMessageQueue(nullptr);
#endif
}

std::vector<std::string> Platform::MessageNames() {
    std::vector<std::string> names;
    // The map has no fixed order, so callers must not rely on the order of the names.
    for (const auto& [name, handler] : Messages())
        names.emplace_back(name);
    return names;
}

// One call each; an unreachable activity gives the default and is not called at all.
void Platform::CallVoid(std::string_view method, const ActivityArgs& args) {
    if (auto* a = currentActivity.get()) a->CallVoid(method, args);
}
bool Platform::CallBool(std::string_view method, bool unreachable, const ActivityArgs& args) {
    auto* a = currentActivity.get();
    return a ? a->CallBool(method, args) : unreachable;
}
int Platform::CallInt(std::string_view method, int unreachable, const ActivityArgs& args) {
    auto* a = currentActivity.get();
    // The default stands only for a missing activity; whatever a reachable one answers is passed
    // through as it is.
    return a ? a->CallInt(method, args) : unreachable;
}

void Platform::SetActivityLocator(ActivityLocator locator) {
    // An empty locator restores the default. The new one is first used at the next Init or
    // onAndroidCreate; an activity already held stays.
    m_locator = locator ? std::move(locator) : ActivityLocator(DefaultActivity);
}

void Platform::Init() {
    if (bInit) return;
    bInit = true;
    currentActivity = m_locator();
    // Comes before the two checks that may drop the activity, so a development build still sends
    // this one call.
    createBilling();
    if (bDevelopmentBuild) currentActivity.reset();
    // The null test must come first, since the locator may have found nothing.
    if (currentActivity && !currentActivity->CallBool("isVexaAndroidConnectSuccess", {}))
        currentActivity.reset();
    // With no activity there is no loading screen: the wait is 0, which the floor lifts to 0.1 s.
    lanuchWaitTime = currentActivity ? LaunchWaitFor(currentActivity->CallFloat("internalGetLeftTime", {}))
                                     : MIN_LAUNCH_WAIT_TIME;
    CallInt("internalGetRemainLimitedTime", 5); // asked once; the game has no use for the answer
    // The bridge starts before any screen exists, so the screens' implementation keeps the screen awake
    // itself when it is filled in; a later Init has it at hand.
    if (auto* hooks = uiHooks.TryGet()) hooks->KeepScreenAwake();
}

// The loading screen runs FAKE_LOADING_TIME seconds; what the activity has left of it (in ms) is not
// waited for twice. The wait is never shorter than MIN_LAUNCH_WAIT_TIME and has no upper bound (a
// negative time left waits longer); an answer that is not a number gives the shortest wait.
float Platform::LaunchWaitFor(float hostLeftMs) {
    // With 1500 ms left the wait is 5 - 1.5 = 3.5 s; with 5000 ms left it is 0 and the next line
    // lifts it to 0.1 s. NaN makes that comparison false, which is how it ends at the minimum.
    const float wait = FAKE_LOADING_TIME - hostLeftMs / 1000.0f;
    return wait >= MIN_LAUNCH_WAIT_TIME ? wait : MIN_LAUNCH_WAIT_TIME;
}

void Platform::createBilling() {
    // Method names are looked up at run time, so each string must match the Java spelling exactly;
    // a name that JniAndroidActivity cannot find gives a default and no error.
    CallVoid("creatBilling");
}
void Platform::disableFakeLoading() {
    CallVoid("internalHideFakeLoading");
}
void Platform::showFullScreenSmall() {
    CallVoid("internalShowFullScreenSmall");
}
void Platform::showFullScreenSmallExit() {
    CallVoid("internalShowFullScreenExitSmall");
}
void Platform::hideFullScreenSmall() {
    CallVoid("internalHideFullScreenSmall");
}
bool Platform::isFullScreenSmallShowing() {
    return CallBool("internalIsFullScreenSmallShowing", false);
}
bool Platform::isFullScreenSmallReady() {
    return CallBool("internalIsFulScreenSmallReady", false);
}
bool Platform::getAdFree() {
    return CallBool("internalGetAdFree", false);
}
bool Platform::willShowFullScreenSamll() {
    // The second question is asked only when the first answers yes; without an activity the result
    // is false.
    return isFullScreenSmallReady() && !getAdFree();
}
void Platform::showFeatureView(FeatureViewPosType type) {
    // Sent as an int because ActivityArg has no enum alternative.
    CallVoid("internalShowFeatureView", {static_cast<int>(type)});
}
void Platform::hideFeatureView() {
    CallVoid("internalHideFeatureView");
}
void Platform::setNotification(int id, bool hasGetReward, int64_t delay, const std::string& title,
                               const std::string& message) {
    // The C++ types choose the Java overload: int, bool, int64_t and two strings give
    // "(IZJLjava/lang/String;Ljava/lang/String;)V". Changing a parameter's type here would look
    // for a different method.
    CallVoid("internalSetNotification", {id, hasGetReward, delay, title, message});
}
void Platform::cancelNotification(int id) {
    CallVoid("internalCancelNotification", {id});
}
void Platform::showMoreGames() {
    CallVoid("internalMoreGames");
}
void Platform::rating() {
    CallVoid("internalDirectToMarket");
}
void Platform::setAdFree() {
    CallVoid("internalSetAdFreeTrue");
    hideFeatureView();
    hideFullScreenSmall();
}
int Platform::GetCoins() {
    return CallInt("internalGetGoldAmounts", -1);
}
bool Platform::SetCoins(int coins) {
    // CallVoid would skip silently, so this check is what tells the caller that nothing was sent.
    // True means only that the call was made.
    if (!IsReachable()) return false;
    CallVoid("internalSaveGoldAmounts", {coins});
    return true;
}
bool Platform::canShowDailyBonus() {
    return CallBool("internalCanShowBonus", false);
}
void Platform::setDailyBonusDay() {
    CallVoid("internalSaveDailyBonus");
}
int Platform::getDailyBonusDay() {
    // Keeps "unreachable" apart from real answers: without it the -1 default would gain 1 below
    // and come out as 0.
    if (!IsReachable()) return -1;
    const int day = CallInt("internalGetDailyBonusDay", -1);
    // The host counts from 0, so its 0 becomes 1 and its 4 becomes 5. INT_MAX is returned
    // unchanged because adding 1 would overflow.
    return day == INT_MAX ? day : day + 1;
}
bool Platform::hasGetTodayBonus() {
    return CallBool("internalReadHasGetTodayBonus", false);
}
bool Platform::callBilling(int id) {
    if (id < 0 || id >= GOODS_COUNT || !IsReachable()) return false;
    // Set before the call, so that a host answering at once finds the pack awaited. It is a flag,
    // not a count.
    m_awaitedPurchase[static_cast<std::size_t>(id)] = true;
    CallVoid("callBilling", {id});
    if (auto* hooks = uiHooks.TryGet()) hooks->PlayGainCoinSound();
    return true;
}
int64_t Platform::GetServerTime() {
    // Without an activity the last time read is returned, or 0 if there was none.
    if (auto* a = currentActivity.get()) lServerTime = a->CallLong("GetServerTime", {});
    return lServerTime;
}
bool Platform::IsConnectNetwork() {
    if (!IsReachable()) return false;
    // Called for its effect on lServerTime, where 0 counts as no connection.
    GetServerTime();
    if (lServerTime == 0) return false;
    bConnectNetwork = true;
    return true;
}
bool Platform::PlayAd() {
    if (!IsReachable()) return false;
    m_videoAwaited = true;
    CallVoid("playRewarded");
    return true;
}
bool Platform::IsAdReadyToDisplay() {
    return CallBool("isAdReadyToDisplay", false);
}
int Platform::GetSDKVersion() {
    return CallInt("GetSDKVersion", 12);
}
bool Platform::IsShowVideoBtn() {
    // The unreachable default of 12 passes this test, so the button shows without an activity; a
    // reported 8 hides it.
    return GetSDKVersion() > 8;
}

void Platform::RefreshNotifications(bool notify) {
    // The enum value serves both as the id given to the host and as the index of the text, so
    // setting and cancelling must use the same one.
    const auto daily = static_cast<int>(NotificationType::DailyReward);
    const auto hint = static_cast<int>(NotificationType::HintLogin);
    if (notify) {
        setNotification(daily, hasGetTodayBonus(), 0, GAME_TITLE, notification[daily]);
        setNotification(hint, false, HINT_LOGIN_DELAY_MS, GAME_TITLE, notification[hint]);
    } else {
        cancelNotification(hint);
        cancelNotification(daily);
    }
}

void Platform::flurryEvent_TodayEntryLevelAndRestart(int levelID) {
    CallVoid("flurryEvent_TodayEntryLevelAndRestart", {levelID});
}
void Platform::flurryEvent_TodayLevelWonWithStarCount(int levelID, int star) {
    CallVoid("flurryEvent_TodayLevelWonWithStarCount", {levelID, star});
}
void Platform::flurryEvent_TodayLevelWonTime(int levelID) {
    CallVoid("flurryEvent_TodayLevelWonTime", {levelID});
}
void Platform::flurryEvent_TodayQuitOrRestartOnPause(int levelID) {
    CallVoid("flurryEvent_TodayQuitOrRestartOnPause", {levelID});
}
void Platform::flurryEvent_TotalStar(int totalStar) {
    CallVoid("flurryEvent_TotalStar", {totalStar});
}
void Platform::flurryEvent_LevelUnlock(int levelNum) {
    CallVoid("flurryEvent_LevelUnlock", {levelNum});
}
void Platform::flurryEvent_unlockHorse(int horseID) {
    CallVoid("flurryEvent_unlockHorse", {horseID});
}
void Platform::flurryEvent_ownHorseCount(int horseCount) {
    CallVoid("flurryEvent_ownHorseCount", {horseCount});
}
void Platform::flurryEvent_EquipLevelOfHorse(int horseID, int totallevel) {
    CallVoid("flurryEvent_EquipLevelOfHorse", {horseID, totallevel});
}
void Platform::flurryEvent_BuyTool(int itermID) {
    // The Java name sent here differs from the C++ method's name.
    CallVoid("flurryEvent_onIterm", {itermID});
}
void Platform::flurryEvent_CloseNotification() {
    CallVoid("flurryEvent_CloseNotification");
}

bool Platform::OnMessage(const std::string& name, const std::string& argument) {
    const auto it = Messages().find(name);
    if (it == Messages().end()) return false;
    it->second(*this, argument);
    return true;
}

void Platform::onAndroidCreate(const std::string&) {
    // Past this check the activity is fetched anew, so billing has to be created again on the new
    // one. Unlike Init, this path makes no connection test.
    if (!bWaitFakeLoadingOver || !eng::Device::Get().IsAndroid()) return;
    currentActivity = m_locator();
    createBilling();
    disableFakeLoading();
}

void Platform::onPurcaseSuccess(const std::string& purchaseSku) {
    const auto it = std::find(GOODS_ID.begin(), GOODS_ID.end(), purchaseSku);
    if (it == GOODS_ID.end()) return;
    const auto i = static_cast<std::size_t>(it - GOODS_ID.begin());
    // A pack nobody asked for, or a second message for one purchase, pays nothing.
    if (!m_awaitedPurchase[i]) return;
    // Cleared before anything is paid, so a repeat arriving during the calls below finds nothing
    // awaited. For "product_4", i is 3: advertisements end, the sink gets 65000, and then the shop
    // is refreshed. The sink must be set by then, as the flag is used up either way.
    m_awaitedPurchase[i] = false;
    if (i != 0) setAdFree(); // every pack but the first also ends advertisements
    if (m_coinSink) m_coinSink(COINS_ADD[i]);
    if (auto* hooks = uiHooks.TryGet()) hooks->RefreshCoinShop();
}

// Does nothing, but its table entry makes OnMessage report the name as known.
void Platform::onRefreshDailyReward() {}

void Platform::onFullScreenSmallClosed() {
    if (auto* hooks = uiHooks.TryGet()) hooks->OnFullScreenSmallClosed();
}

void Platform::VideoReceiveSuccess() {
    // PlatformObject::Update also calls this every frame, so the flag is polled and
    // RefreshVideoButtons repeats for as long as a video is ready, not just when it becomes so.
    g_bAdIsReady = IsAdReadyToDisplay();
    if (auto* hooks = uiHooks.TryGet(); hooks && g_bAdIsReady) hooks->RefreshVideoButtons();
}

// The coins are paid here, when the host reports the video watched, so that quitting before the
// dialog's OK loses nothing; the dialog only says so. A VideoClosed without a video asked for (or a
// second one) pays nothing and opens nothing.
void Platform::VideoClosed() {
    if (!m_videoAwaited) return;
    m_videoAwaited = false;
    if (m_coinSink) m_coinSink(VIDEO_REWARD_COINS);
    if (auto* hooks = uiHooks.TryGet()) hooks->OpenVideoRewardDialog();
}

PlatformObject& Platform::CreateBridgeObject() {
    if (instance) return *instance;
    // The new object is not recorded here: PlatformObject::Awake sets instance, and it also
    // removes a second object.
    return eng::GameObject::Create(OBJECT_NAME).AddComponent<PlatformObject>(*this);
}
