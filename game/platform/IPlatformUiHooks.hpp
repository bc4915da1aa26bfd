#pragma once
// What the platform bridge's messages ask of screens built elsewhere. The menu scene fills the bridge's
// seam (Platform::uiHooks) with its implementation; until then the bridge skips these calls. Each hook
// checks itself whether its screen or player exists ("refresh the coin shop if it is open"). The
// bridge starts before any scene, so the implementation also keeps the screen awake when it is filled.
class IPlatformUiHooks {
public:
    virtual ~IPlatformUiHooks() = default;
    // A coin pack was paid for: refresh the coin shop if it is open.
    virtual void RefreshCoinShop() {}
    // A purchase was handed to billing: play the gain-coin sound on the menu scene's player, if any.
    virtual void PlayGainCoinSound() {}
    // The interstitial closed: let the exit prompt, if it exists, rearrange itself.
    virtual void OnFullScreenSmallClosed() {}
    // A rewarded video is ready: refresh the video buttons of the level selection, the tool shop, the
    // coin shop and the horse upgrade screen, each if it exists.
    virtual void RefreshVideoButtons() {}
    // A rewarded video closed: open the video reward dialog (DynamicLoadUI.ActiveVideoRewardUI).
    virtual void OpenVideoRewardDialog() {}
    // The application regained focus: when a race is running and its controls exist, pause it as its
    // pause button does (UiPlayerGaming.OnDealPause).
    virtual void PauseRunningRace() {}
    // Keep the device screen from dimming or sleeping while the game runs.
    virtual void KeepScreenAwake() {}
};
