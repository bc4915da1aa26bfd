/*
 * Opens the reward dialog on the menu loader, reports to the asker when OK is pressed and closes
 * after a short delay. The static waiting flag goes up in Ask and comes down on OK or the back
 * key; after OK it is already down while the dialog is still visible.
 */
#include "ui/RewardConfirmUI.hpp"

#include "ui/ClickButton.hpp"
#include "ui/DialogLoader.hpp"
#include "ui/UI_Sign.hpp"

RewardConfirmUI::RewardConfirmUI() {
    RegisterMethod("Close", [this] { Close(); });
}

RewardConfirmUI* RewardConfirmUI::Ask(const std::string& title, int reward, int item,
                                      IRewardCallBack* callback) {
    CommonLoadUI* loader = DialogLoader();
    if (!loader) return nullptr;
    loader->ActiveRewardUI();
    auto* dialog = loader->objRewardUI->GetComponent<RewardConfirmUI>();
    if (!dialog) return nullptr;
    bWaitClaimReward = true;
    // The dialog object may serve again, and a closing mark left set would make it ignore OK.
    dialog->m_closing = false;
    dialog->SetRewardContent(title, reward, item, callback);
    return dialog;
}

void RewardConfirmUI::findTransform() {
    FindTexts();
    MakeButton("OK", UI_Sign::REWARD_CONFIRM_UI_OK);
}

// Pays once; a second tap while the dialog is closing pays nothing (Report forgets the asker).
void RewardConfirmUI::commonClickButton(BaseButton& button) {
    if (button.m_iSign != UI_Sign::REWARD_CONFIRM_UI_OK || m_closing) return;
    Report(taskItem);
    bWaitClaimReward = false;
    m_closing = true;
    Invoke("Close", kCloseDelay);
}

void RewardConfirmUI::Update() {
    // After OK the delayed Close is already on its way, so the back key is ignored.
    if (m_closing || !InputAndroidEscape()) return;
    bWaitClaimReward = false;
    Close();
}

void RewardConfirmUI::Close() {
    m_closing = false;
    if (CommonLoadUI* loader = DialogLoader()) loader->InactiveRewardUI();
}
