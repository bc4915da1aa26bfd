/*
 * Sells the boosters listed in ShopTools from the menu. A click becomes a table index through
 * IndexOfSign, BuyTool compares the balance with the price, and then either the confirmation
 * dialog opens or the coin shop replaces this one. The dialog is given this object as its
 * callback, and SaveRewardData makes the purchase through ShopTools::Buy.
 */
#include "ui/ShopWithToolUI.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/BuyToolConfirmUI.hpp"
#include "ui/ClickButton.hpp"
#include "ui/RewardConfirmUI.hpp"
#include "ui/ShopTools.hpp"
#include "ui/ShopWithDollarUi.hpp"
#include "ui/UI_Sign.hpp"

ShopWithToolUI::ShopWithToolUI()
    : MenuShop({"objShopWithToolUiShow",
                "objShopWithToolUiOpParent",
                "textCoin",
                enum_ui_shop_tool,
                EuMenuScreen::kShopWithToolUI,
                EuMenuScreen::kShopWithDollarUI,
                {1.0f, 0.0f, 0.0f}}) {
    RegisterMethod("ClearCoinLessTip", [this] {
        if (textCoinLessTip) textCoinLessTip->SetText("");
    });
}

void ShopWithToolUI::Publish(bool on) {
    if (on)
        instance = this;
    else if (instance.get() == this)
        instance.reset();
}

void ShopWithToolUI::FindOwn() {
    // Same order as ShopTools::kTools, because one index picks the stock label, the button and the
    // count.
    static constexpr const char* kStock[3] = {"textOfAddSpeedCount", "textOfShieldCount",
                                              "textOfAutoJumpCount"};
    for (int i = 0; i < ShopTools::COUNT; ++i) {
        textOfToolCount[i] = Show(kStock[i]).GetComponent<eng::GUIText>();
        MakeButton(Op(ShopTools::kTools[i].button), ShopTools::kTools[i].sign);
    }
    textCoinLessTip = Show("textCoinLessTip").GetComponent<eng::GUIText>();
}

void ShopWithToolUI::RefreshOwn() {
    const CFileData& data = game::Services().fileData;
    for (int i = 0; i < ShopTools::COUNT; ++i)
        if (textOfToolCount[i])
            textOfToolCount[i]->SetText("OWN: " + std::to_string(ShopTools::Stock(data, i)));
}

bool ShopWithToolUI::Blocked() const {
    // Input is also blocked while a reward dialog waits for its answer, so no second purchase
    // starts behind it.
    return MenuShop::Blocked() || RewardConfirmUI::bWaitClaimReward;
}

void ShopWithToolUI::OnOwnClick(BaseButton& button) {
    const int sign = button.m_iSign;
    if (sign == UI_Sign::SHOP_WITH_DOLLAR_UI_STORE || sign == UI_Sign::SHOP_WITH_DOLLAR_UI_COIN) {
        SwitchAfterDelay();
        return;
    }
    if (const int tool = ShopTools::IndexOfSign(sign); tool >= 0) BuyTool(tool);
}

void ShopWithToolUI::BuyTool(int index) {
    if (index < 0 || index >= ShopTools::COUNT) return;
    const ShopTool& tool = ShopTools::kTools[index];
    // The test is strict, so 1000 coins are enough for the auto jump at 1000 but send a player who
    // wants the shield at 1250 to the coin shop.
    if (game::Services().gameData.iTotalCoinCount() < tool.price) {
        if (!DynamicLoadUI::instance) return;
        DynamicLoadUI& loader = *DynamicLoadUI::instance;
        if (ShopWithDollarUi::instance) ShopWithDollarUi::instance->Refresh();
        loader.ActiveShopWithDollarUI();
        loader.InactiveShopWithToolUI();
        if (textCoinLessTip) textCoinLessTip->SetText(ShopTools::kCoinLessTip);
        Invoke("ClearCoinLessTip", ShopTools::kCoinLessTipTime);
        return;
    }
    BuyToolConfirmUI::Ask(tool.title, tool.price, index, this);
}

void ShopWithToolUI::SaveRewardData(int item) {
    // Buy checks the balance once more and may refuse; the refresh follows in both cases.
    ShopTools::Buy(game::Services().fileData, item);
    Refresh();
}
