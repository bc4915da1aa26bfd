#pragma once
// The booster purchase dialog ("UI/BuyToolConfirmUI") of the tool shop and of the in-race shop. OK
// buys; the release after OK, cancel, sliding off either and the back key close it. Sliding a finger
// off OK therefore cancels the purchase.
#include "ui/ConfirmDialog.hpp"

class BuyToolConfirmUI : public ConfirmDialog {
public:
    static inline int taskItem = 0;

    // Opens the dialog on the menu loader (else the race loader), raises RewardConfirmUI's
    // bWaitClaimReward and fills it. Null when no loader exists.
    static BuyToolConfirmUI* Ask(const std::string& title, int price, int item, IRewardCallBack* callback);

    void findTransform() override;
    void commonClickButton(BaseButton& button) override;
    void commonLeaveButton(BaseButton& button) override;
    void Update() override;

protected:
    void OnContent(int taskIndex) override { taskItem = taskIndex; }

private:
    static void Close();
};
