#pragma once
// The menu scene's answers to what the platform bridge and the saved state ask of screens: each hook
// acts on its screen when that screen exists and does nothing otherwise.
#include "platform/IPlatformUiHooks.hpp"
#include "progress/IProgressUiHooks.hpp"

class MenuUiHooks : public IPlatformUiHooks, public IProgressUiHooks {
public:
    // IPlatformUiHooks
    void RefreshCoinShop() override;
    void PlayGainCoinSound() override;
    void OnFullScreenSmallClosed() override;
    void RefreshVideoButtons() override;
    void OpenVideoRewardDialog() override;
    void KeepScreenAwake() override;
    // IProgressUiHooks
    void ShowFirstWonReward(EuFirstWinTool tool, int count) override;
    void OnOfferTimeEnded() override;
};
