/*
 * Sells one horse at half price through a dialog that can lie over several screens. Pay turns down
 * an owned horse or an ended offer, sends a player short of coins to the coin shop and otherwise
 * calls Buy. DynamicLoadUI::euCurShowOffTimeUI names the screen beneath and decides what is hidden
 * or refreshed. The two dialogs at the end supply only their own way of closing.
 */
#include "ui/OfferDialog.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/ButtonUpDownState.hpp"
#include "ui/ClickButton.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/IStableView.hpp"
#include "ui/ShopWithDollarUi.hpp"
#include "ui/ShopWithToolUI.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiMain.hpp"

// Stays a double so that half of an odd price is not cut off: 2501 gives 1250.5, and a player with
// 1250 coins counts as short.
double OfferDialog::HalfPrice() {
    PlayerHorseData& horses = game::Services().playerHorseData;
    horses.EnsureLoaded();
    return horses.arrHorseInformation[kOfferHorse].iPrice * 0.5;
}

OfferDialog::OfferDialog() {
    RegisterMethod("ClearError", [this] {
        if (textErrorRemark) textErrorRemark->SetText("");
    });
}

void OfferDialog::findTransform() {
    textPay = FindObject("textPay").GetComponent<eng::GUIText>();
    textErrorRemark = FindObject("textErrorRemark").GetComponent<eng::GUIText>();
    textOfferTime = FindObject("textOfferTime").GetComponent<eng::GUIText>();
    MakeButton("objCurOpUiParnet/cancel", UI_Sign::OFFERTIME_UI_CANCEL);
    MakeButton("objCurOpUiParnet/pay", UI_Sign::OFFERTIME_UI_PAY);
    // Shows the same HalfPricePaid() that Buy charges, so the price on the button and the coins
    // taken agree.
    if (textPay) textPay->SetText(std::to_string(HalfPricePaid()));
}

bool OfferDialog::commonTouchButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::OFFERTIME_UI_PAY && textPay)
        ButtonUpDownState::DownStateOfText(textPay->gameObject().transform());
    return true;
}

void OfferDialog::commonLeaveButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::OFFERTIME_UI_PAY && textPay)
        ButtonUpDownState::UpStateOfText(textPay->gameObject().transform());
}

void OfferDialog::commonClickButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::OFFERTIME_UI_CANCEL)
        Cancel();
    else if (button.m_iSign == UI_Sign::OFFERTIME_UI_PAY)
        Pay();
}

// The remaining time is written anew every frame, and the back key does the same as the cancel
// button.
void OfferDialog::Update() {
    if (textOfferTime) textOfferTime->SetText(game::Services().fileData.OfferTime());
    if (InputAndroidEscape()) Cancel();
}

void OfferDialog::Cancel() {
    CloseSelf();
    SetCancel();
}

void OfferDialog::ShowError(const char* text) {
    if (textErrorRemark) textErrorRemark->SetText(text);
}

void OfferDialog::Pay() {
    // Restarted on every press, before any check can write a message, so the timer of an earlier
    // press cannot wipe a new message too soon.
    CancelInvoke("ClearError");
    Invoke("ClearError", kErrorTime);
    CFileData& data = game::Services().fileData;
    data.EnsureLoaded();
    // Either record of ownership is enough. This comes before the test for the offer's end, so an
    // owner is told so even when the time has run out.
    if (data.bUnlockThirdHorse || data.arrbHorseUnlock[kOfferHorse]) {
        ShowError(kAlreadyOwned);
        return;
    }
    // After the 48 hours the horse is no longer half price: this dialog sells nothing then.
    if (!data.bShowOfferTime) {
        Cancel();
        return;
    }
    // Having exactly the half price is enough to buy.
    if (game::Services().gameData.iTotalCoinCount() < HalfPrice()) {
        SendToCoinShop();
        return;
    }
    Buy();
}

// Nothing is bought or charged on this path. Each case closes the dialog, and the main menu and
// the level selection are also hidden and noted as the screen the coin shop returns to.
void OfferDialog::SendToCoinShop() {
    if (!DynamicLoadUI::instance) return;
    DynamicLoadUI& loader = *DynamicLoadUI::instance;
    switch (DynamicLoadUI::euCurShowOffTimeUI) {
    case enum_ui_main:
        loader.InactiveMainUI();
        CloseSelf();
        DynamicLoadUI::euShopPriviourUI = enum_ui_main;
        loader.ActiveShopWithDollarUI();
        break;
    case enum_ui_level:
        DynamicLoadUI::euShopPriviourUI = enum_ui_level;
        CloseSelf();
        loader.InactiveLevelUI();
        loader.ActiveShopWithDollarUI();
        break;
    // The coin shop is already the screen beneath, so no other screen is opened.
    case enum_ui_shop_dollar:
        ShowError(kCoinsShort);
        CloseSelf();
        break;
    // The return screen is not changed here, so the coin shop's back button leads to whatever
    // opened the tool shop, not to the tool shop itself.
    case enum_ui_shop_tool:
        CloseSelf();
        loader.InactiveShopWithToolUI();
        loader.ActiveShopWithDollarUI();
        break;
    default:
        break;
    }
    if (HidesBannerWhenShort()) game::Services().platform.hideFeatureView();
}

void OfferDialog::Buy() {
    GameServices& s = game::Services();
    // The horse first, then the end of the offer: stopped in between, the player keeps the horse.
    s.gameData.unlockHorseComplete(kOfferHorse, HalfPricePaid());
    s.fileData.SetUnlockThirdHorse();
    // The bought horse joins the owned ones at the front of the stable, in its own skin.
    if (IStableView::instance) IStableView::instance->MoveUnlockHorseDataToTop();
    // Follows the reordering of the stable, so it works on the horses in their new places.
    SetWrapHorseData();
    UiMain::bResetData = true;
    // Only the screen under the dialog is brought up to date. For a shop, Refresh rereads the
    // coins and removes the offer button if the offer is over.
    switch (DynamicLoadUI::euCurShowOffTimeUI) {
    case enum_ui_main:
        UiMain::bRefreshData = true;
        break;
    case enum_ui_shop_tool:
        if (ShopWithToolUI::instance) ShopWithToolUI::instance->Refresh();
        break;
    case enum_ui_shop_dollar:
        if (ShopWithDollarUi::instance) ShopWithDollarUi::instance->Refresh();
        break;
    default:
        break;
    }
    CloseSelf();
    SetCancel();
}

// This and the next method differ only in the loader screen they close; the shared code calls
// CloseSelf without knowing which dialog it is.
void UiOfferTime::CloseSelf() {
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->InactiveOfferTimeUI();
}

void LevelOfferTime::CloseSelf() {
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->InactiveLevelOfferTimeUI();
}
