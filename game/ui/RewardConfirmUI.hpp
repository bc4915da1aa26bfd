#pragma once
// The reward confirmation dialog ("UI/RewardConfirmUI"): the daily tasks' claims and the level
// selection's step rewards ask through it. It has only OK; the back key closes it without paying.
//
// Use from any screen:  RewardConfirmUI::Ask("complete task", 200, t, this);
// which opens the dialog on the menu loader, raises bWaitClaimReward and fills it; the screen's
// SaveRewardData(t) runs when OK is pressed.
#include "ui/ConfirmDialog.hpp"

class RewardConfirmUI : public ConfirmDialog {
public:
    static constexpr float kCloseDelay = 0.2f;
    static inline int taskItem = 0;
    // A confirmation is waiting: the screens under it refuse presses and the back key.
    static inline bool bWaitClaimReward = false;

    RewardConfirmUI();
    // Opens the dialog and fills it; returns it, or null when no loader exists.
    static RewardConfirmUI* Ask(const std::string& title, int reward, int item, IRewardCallBack* callback);

    void findTransform() override;
    void commonClickButton(BaseButton& button) override;
    void Update() override;

protected:
    void OnContent(int taskIndex) override { taskItem = taskIndex; }

private:
    void Close();
    bool m_closing = false;
};
