/*
 * Sells boosters in the middle of a race and hands control back to the race when closed.
 * findTransform builds one button per row of ShopTools::kTools, clicks go by sign to BuyTool, and
 * an affordable booster is passed to the confirmation dialog with this object as its callback. The
 * cancel button and the back key both close the shop through Resume.
 */
#include "ui/StoreInGamingUI.hpp"

#include "common/GameContext.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "services/GameServices.hpp"
#include "ui/BuyToolConfirmUI.hpp"
#include "ui/ClickButton.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/ShopTools.hpp"
#include "ui/UI_Sign.hpp"

StoreInGamingUI::StoreInGamingUI() {
    RegisterMethod("ClearCoinLessTip", [this] {
        if (textCoinLessTip) textCoinLessTip->SetText("");
    });
}

void StoreInGamingUI::findTransform() {
    instance = this;
    textCoin = FindObject("textCoin").GetComponent<eng::GUIText>();
    textCoinLessTip = FindObject("textCoinLessTip").GetComponent<eng::GUIText>();
    MakeButton("objOpParent/cancel", UI_Sign::SHOP_WITH_TOOL_UI_CANCEL);
    for (const ShopTool& tool : ShopTools::kTools)
        MakeButton(std::string("objOpParent/") + tool.button, tool.sign);
    Refresh();
}

void StoreInGamingUI::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void StoreInGamingUI::Refresh() {
    if (textCoin) textCoin->SetText(std::to_string(game::Services().fileData.coinCount));
}

bool StoreInGamingUI::commonTouchButton(BaseButton&) {
    return !RewardConfirmUI::bWaitClaimReward;
}

void StoreInGamingUI::commonClickButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::SHOP_WITH_TOOL_UI_CANCEL) {
        Resume();
        return;
    }
    // An unknown sign gives -1, which BuyTool drops.
    BuyTool(ShopTools::IndexOfSign(button.m_iSign));
}

void StoreInGamingUI::Update() {
    // The back key is ignored while the dialog waits, like the buttons in commonTouchButton;
    // otherwise the race would resume under an open dialog.
    if (!RewardConfirmUI::bWaitClaimReward && InputAndroidEscape()) Resume();
}

void StoreInGamingUI::BuyTool(int index) {
    if (index < 0 || index >= ShopTools::COUNT) return;
    const ShopTool& tool = ShopTools::kTools[index];
    CFileData& data = game::Services().fileData;
    data.EnsureLoaded();
    if (data.coinCount < tool.price) {
        if (textCoinLessTip) textCoinLessTip->SetText(ShopTools::kCoinLessTip);
        // A pending clear is dropped first so that the tip stays its full two seconds: with a
        // second press 1.5 seconds after the first, the old clear would wipe the new tip after
        // half a second.
        CancelInvoke("ClearCoinLessTip");
        Invoke("ClearCoinLessTip", ShopTools::kCoinLessTipTime);
        return;
    }
    BuyToolConfirmUI::Ask(tool.title, tool.price, index, this);
}

void StoreInGamingUI::SaveRewardData(int item) {
    ShopTools::Buy(game::Services().fileData, item);
    Refresh();
}

// The race clock restarts from now, as after every pause.
void StoreInGamingUI::Resume() {
    if (RaceContext* race = game::CurrentRace()) {
        race->m_euRaceState = EuRaceState::racing;
        race->fStartRacingTime = eng::Time::time();
    }
    // The shop is closed even when there is no current race.
    if (GamingScenceUIMgr::instance) GamingScenceUIMgr::instance->InactiveStoreInGamingUI();
}
