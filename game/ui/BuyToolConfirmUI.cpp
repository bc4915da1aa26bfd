/*
 * Runs the purchase question from opening to answer. Ask activates the dialog through the loader,
 * raises the shared wait flag and fills in the content; a click on OK reports the stored item, and
 * Close lowers the flag and hides the dialog.
 */
#include "ui/BuyToolConfirmUI.hpp"

#include "ui/ClickButton.hpp"
#include "ui/DialogLoader.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/UI_Sign.hpp"

BuyToolConfirmUI* BuyToolConfirmUI::Ask(const std::string& title, int price, int item,
                                        IRewardCallBack* callback) {
    CommonLoadUI* loader = DialogLoader();
    if (!loader) return nullptr;
    loader->ActiveBuyToolConfirmUI();
    auto* dialog = loader->objBuyToolConfirmUI->GetComponent<BuyToolConfirmUI>();
    if (!dialog) return nullptr;
    RewardConfirmUI::bWaitClaimReward = true;
    dialog->SetRewardContent(title, price, item, callback);
    return dialog;
}

void BuyToolConfirmUI::findTransform() {
    FindTexts();
    MakeButton("OK", UI_Sign::REWARD_CONFIRM_UI_OK);
    MakeButton("cancel", UI_Sign::REWARD_CONFIRM_UI_CANCEL);
}

// Cancel reports nothing. Neither button hides the dialog here; the leave that follows does.
void BuyToolConfirmUI::commonClickButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::REWARD_CONFIRM_UI_OK) Report(taskItem);
    RewardConfirmUI::bWaitClaimReward = false;
}

// The leave after a click and a finger sliding off both end the question.
void BuyToolConfirmUI::commonLeaveButton(BaseButton&) {
    Close();
}

void BuyToolConfirmUI::Update() {
    if (InputAndroidEscape()) Close();
}

void BuyToolConfirmUI::Close() {
    // Lowered before the loader is looked up, so the wait ends even when no loader is left.
    RewardConfirmUI::bWaitClaimReward = false;
    if (CommonLoadUI* loader = DialogLoader()) loader->InactiveBuyToolConfirmUI();
}
