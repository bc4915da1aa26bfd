#include "ui/VideoRewardUI.hpp"

#include "ui/ClickButton.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShopWithDollarUi.hpp"
#include "ui/ShopWithToolUI.hpp"
#include "ui/UI_Sign.hpp"

VideoRewardUI::VideoRewardUI() {
    RegisterMethod("Close", [this] { Close(); });
}

void VideoRewardUI::findTransform() {
    MakeButton("OK", UI_Sign::VIDEO_AD_UI_OK);
}

void VideoRewardUI::commonClickButton(BaseButton& button) {
    if (button.m_iSign != UI_Sign::VIDEO_AD_UI_OK || m_closing) return;
    m_closing = true;
    Invoke("Close", kCloseDelay);
    // The level selection and the horse upgrade screen refresh their own coins when they come back to
    // the front; the shops are refreshed here.
    if (DynamicLoadUI::euBelowVideoAdUI == enum_ui_shop_dollar && ShopWithDollarUi::instance)
        ShopWithDollarUi::instance->Refresh();
    if (DynamicLoadUI::euBelowVideoAdUI == enum_ui_shop_tool && ShopWithToolUI::instance)
        ShopWithToolUI::instance->Refresh();
}

void VideoRewardUI::Close() {
    m_closing = false;
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->InactiveVideoRewardUI();
}
