#include "ui/ShopWithDollarUi.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Sign.hpp"

ShopWithDollarUi::ShopWithDollarUi()
    : MenuShop({"objShopWithDollarUiShow",
                "objShopWithDollarUiOpParent",
                "textCoinCount",
                enum_ui_shop_dollar,
                EuMenuScreen::kShopWithDollarUI,
                EuMenuScreen::kShopWithToolUI,
                {0.6f, 0.8f, 1.0f}}) {}

void ShopWithDollarUi::Publish(bool on) {
    if (on)
        instance = this;
    else if (instance.get() == this)
        instance.reset();
}

void ShopWithDollarUi::FindOwn() {
    for (int k = 0; k < Platform::GOODS_COUNT; ++k)
        MakeButton(Op("card" + std::to_string(k + 1)), UI_Sign::SHOP_WITH_DOLLAR_UI_WEALTH_ONE + k);
}

void ShopWithDollarUi::OnOwnClick(BaseButton& button) {
    const int sign = button.m_iSign;
    if (sign == UI_Sign::SHOP_WITH_DOLLAR_UI_TOOL) {
        SwitchAfterDelay();
        return;
    }
    BuyPack(sign - UI_Sign::SHOP_WITH_DOLLAR_UI_WEALTH_ONE);
}

void ShopWithDollarUi::BuyPack(int index) {
    if (index < 0 || index >= Platform::GOODS_COUNT) return;
    if (!game::Services().platform.callBilling(index)) SayHost(kNoStore);
}
