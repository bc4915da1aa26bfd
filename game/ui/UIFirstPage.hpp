#pragma once
// The first page over the stable: start, settings, daily login and more games; the exit prompt on the
// back key; the game's two local notifications; the host's fake loading screen.
#include "engine/core/Object.hpp"
#include "ui/UI_Logic.hpp"

class UIFirstPage : public UI_Logic {
public:
    static constexpr float kWaitLoadMax = 5.0f;
    static constexpr float kRedFlagDelay = 1.0f;
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kNoNetworkNote = 2.0f;
    static constexpr int TOTAL_SIGN_TIMES = 5;
    static constexpr int64_t kSecondNotificationDelayMs = 259200000; // 72 hours

    static inline eng::Handle<UIFirstPage> instance;
    static inline bool bWaitLoadEnd = true;
    static inline bool bPlayStartAnim = false;
    static inline bool bRefresh = false;
    static void ResetClassState();

    eng::Handle<eng::GameObject> objBlackUI;
    eng::Handle<eng::GameObject> oDlayShowUIParent;

    UIFirstPage();
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void findTransform() override;
    void Update() override;
    bool commonTouchButton(BaseButton& button) override;
    void commonClickButton(BaseButton& button) override;

    void ShowRedFlag();
    // The more-games badge, the one that follows the network: shown while it is reachable.
    void ShowOrHideNetworkFlag();
    // Asks the host for the login bonus state (kept in FirstPageAnswers for the login dialog).
    void CheckSignData();
    // A dialog opened over the page has closed: the page takes input again.
    void OnChildClosed();
    // Plans or cancels the two notifications as the settings say.
    void SetNotification();
    // Straight into the first race (the basic tutorial is not done).
    void StartFirstRace();

private:
    bool Refusing() const { return bDisplayChildUI || bWaitLoadEnd || bPlayStartAnim; }
    void OnStart();
    void OnDailyLogin();
    void OnMoreGames();
    void OnSettings();
    void DlayDealStart();
    void OpenExitPrompt();
};
