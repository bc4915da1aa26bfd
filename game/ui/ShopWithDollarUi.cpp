/*
 * Lets the player press a coin pack and passes its index to the platform's billing; no coins are
 * added here. MenuShop does the work shared with the tool shop, using the names and screen ids
 * given to its constructor. The cards carry consecutive signs, so a button's sign minus the first
 * card's sign is the pack index throughout. A touch shrinks the card and stores its resting layout
 * in bDown, and leaving the button puts that layout back.
 */
#include "ui/ShopWithDollarUi.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUITexture.hpp"
#include "services/GameServices.hpp"
#include "ui/ButtonUpDownState.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Sign.hpp"

#include <vector>

ShopWithDollarUi::ShopWithDollarUi()
    : MenuShop({"objShopWithDollarUiShow",
                "objShopWithDollarUiOpParent",
                "textCoinCount",
                enum_ui_shop_dollar,
                EuMenuScreen::kShopWithDollarUI,
                EuMenuScreen::kShopWithToolUI,
                {0.6f, 0.8f, 1.0f}}) {}

void ShopWithDollarUi::Publish(bool on) {
    // Closing clears the shared handle only while it still points here, so a shop that goes away
    // late can't wipe out a newer one.
    if (on)
        instance = this;
    else if (instance.get() == this)
        instance.reset();
}

// Card k + 1 gets the first pack sign plus k, so card3 carries an offset of 2.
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
    // A sign that belongs to no pack gives an index out of range, which BuyPack ignores.
    BuyPack(sign - UI_Sign::SHOP_WITH_DOLLAR_UI_WEALTH_ONE);
}

void ShopWithDollarUi::BuyPack(int index) {
    if (index < 0 || index >= Platform::GOODS_COUNT) return;
    if (!game::Services().platform.callBilling(index)) SayHost(kNoStore);
}

eng::GameObject& ShopWithDollarUi::Card(int index) const {
    return Op("card" + std::to_string(index + 1));
}

bool ShopWithDollarUi::commonTouchButton(BaseButton& button) {
    if (!MenuShop::commonTouchButton(button)) return false;
    const int pack = button.m_iSign - UI_Sign::SHOP_WITH_DOLLAR_UI_WEALTH_ONE;
    // One card is pressed at a time: taking a second would overwrite bDown and leave the first
    // card shrunk.
    if (pack >= 0 && pack < Platform::GOODS_COUNT && bDown.index < 0) PressCard(pack);
    return true;
}

void ShopWithDollarUi::commonLeaveButton(BaseButton& button) {
    MenuShop::commonLeaveButton(button);
    // "No card pressed" is index -1, which is also the offer button's distance from the first card.
    if (bDown.index >= 0 && button.m_iSign - UI_Sign::SHOP_WITH_DOLLAR_UI_WEALTH_ONE == bDown.index)
        ReleaseCard();
}

namespace {
std::vector<eng::GUITexture*> CardPictures(eng::GameObject& card) {
    std::vector<eng::GUITexture*> out;
    // Only direct children with a picture are taken; PressCard moves the texts separately.
    for (eng::Transform* child : card.transform().children())
        if (auto* t = child->gameObject().GetComponent<eng::GUITexture>()) out.push_back(t);
    return out;
}
} // namespace

void ShopWithDollarUi::PressCard(int index) {
    eng::GameObject& card = Card(index);
    const auto* button = card.GetComponent<ClickButton>();
    ButtonUpDownState::BtnDownState(CardPictures(card), index == 0 ? 0 : 1, true, button->rect.x,
                                    button->rect.y, false);
    eng::Transform& remark = card.transform().Find("textRemark")->gameObject().transform();
    eng::Transform& pay = card.transform().Find("textPay")->gameObject().transform();
    // The resting layout is stored before anything moves, since ReleaseCard copies it back as is.
    // A price text resting at x 0.2 moves to 0.185 and returns to exactly 0.2.
    bDown = {index, remark.localScale(), remark.localPosition(), pay.localScale(), pay.localPosition()};
    remark.SetLocalScale(bDown.remarkScale * kTextPressedScale);
    remark.SetLocalPosition(bDown.remarkPos + eng::Vector3(0.0f, kRemarkRise, 0.0f));
    pay.SetLocalScale(bDown.payScale * kTextPressedScale);
    pay.SetLocalPosition(bDown.payPos + eng::Vector3(-kPayShift, -kPayShift, 0.0f));
}

void ShopWithDollarUi::ReleaseCard() {
    eng::GameObject& card = Card(bDown.index);
    ButtonUpDownState::BtnUpState(CardPictures(card), false);
    eng::Transform& remark = card.transform().Find("textRemark")->gameObject().transform();
    eng::Transform& pay = card.transform().Find("textPay")->gameObject().transform();
    remark.SetLocalScale(bDown.remarkScale);
    remark.SetLocalPosition(bDown.remarkPos);
    pay.SetLocalScale(bDown.payScale);
    pay.SetLocalPosition(bDown.payPos);
    // Back to index -1, which lets the next touch press a card.
    bDown = {};
}
