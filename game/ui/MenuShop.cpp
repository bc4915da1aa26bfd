/*
 * Runs what both shops have in common. findTransform collects the layout's parts, lets the
 * subclass find its own and ends in Refresh; from then on Update drives the countdown and the back
 * key, while clicks are sorted by sign and the unknown ones go to OnOwnClick. Going back, changing
 * tab and opening the daily tasks are methods registered by name and handed to ShiftUI or Invoke.
 * The offer button, its time text and its light belong together and go once OfferRunning() is
 * false, so their handles are tested before use.
 */
#include "ui/MenuShop.hpp"

#include "common/GameContext.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/ButtonUpDownState.hpp"
#include "ui/ChooseLevel.hpp"
#include "ui/ClickButton.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UIDailyTask.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiMain.hpp"
#include "ui/UiOfferTime.hpp"
#include "ui/UpdateHorse.hpp"
#include "ui/VideoBtn.hpp"

namespace {

// Back to the screen that opened the shop, with the request flag that screen reads.
void OpenPrevious(EuEnableUI previous, bool fromCoinShop) {
    // Without a loader there is no screen to return to, so nothing happens.
    if (!DynamicLoadUI::instance) return;
    DynamicLoadUI& loader = *DynamicLoadUI::instance;
    switch (previous) {
    case enum_ui_level:
        ChooseLevel::bRefreshSmallLevel = true;
        loader.ActiveLevelUI();
        return;
    case enum_ui_level_info:
        loader.ActiveLevelInfoUI();
        return;
    case enum_ui_horse_select:
        loader.ActiveHorseSelectUI();
        return;
    case enum_ui_update_horse:
        UpdateHorse::bShow = true;
        loader.ActiveUpdateHorseUI();
        return;
    // The offer dialog lies over the horse upgrade screen, so that screen is activated first and
    // the dialog after it. Only a return from the coin shop also raises the upgrade screen's show
    // flag.
    case enum_ui_offtime:
        if (fromCoinShop) UpdateHorse::bShow = true;
        loader.ActiveUpdateHorseUI();
        loader.ActiveOfferTimeUI();
        return;
    // The main menu needs its door flag as well, then shares the refresh below with every value
    // that has no case, so an unexpected screen still leads the player to the main menu.
    case enum_ui_main:
        ShiftHorseOp::GetInstance().SetOpenDoorFlag();
        [[fallthrough]];
    default:
        UiMain::bRefreshData = true;
        loader.ActiveMainUI();
        return;
    }
}

// Both conditions are read afresh on each call, because the offer can end by time or by the
// purchase of the horse while a shop is open.
bool OfferRunning() {
    CFileData& data = game::Services().fileData;
    return data.bShowOfferTime && !data.bUnlockThirdHorse;
}

} // namespace

MenuShop::MenuShop(Names names) : m_names(names) {
    // Invoke and ShiftUI find these methods by text, so the strings must stay exactly as their
    // callers write them, odd spelling included.
    RegisterMethod("BackTOPriviousUi", [this] { BackTOPriviousUi(); });
    RegisterMethod("SwitchToOther", [this] { SwitchToOther(); });
    RegisterMethod("OpenDailyTask", [this] { OpenDailyTask(); });
    RegisterMethod("RecaptureOffer", [this] {
        if (offerButton)
            if (auto* b = offerButton->GetComponent<ClickButton>()) b->ResetRect();
    });
    RegisterMethod("ClearHostTip", [this] {
        if (textHostTip) textHostTip->SetText("");
    });
}

// Puts the button group's name in front, so with a group "op" the name "back" looks up "op/back".
// Show does the same with the group of displayed parts.
eng::GameObject& MenuShop::Op(const std::string& name) const {
    return FindObject(std::string(m_names.op) + "/" + name);
}
eng::GameObject& MenuShop::Show(const std::string& name) const {
    return FindObject(std::string(m_names.show) + "/" + name);
}

void MenuShop::findTransform() {
    Publish(true);
    // Must come before the OfferRunning() test further down, which reads the loaded offer flags.
    game::Services().fileData.EnsureLoaded();
    textCoin = Show(m_names.coinText).GetComponent<eng::GUIText>();
    textStar = Show("textStar").GetComponent<eng::GUIText>();
    textOfTime = Show("textOfTime").GetComponent<eng::GUIText>();
    textOfCoin = Show("textOfCoin").GetComponent<eng::GUIText>();
    textOfHorse = Show("textOfHorse").GetComponent<eng::GUIText>();
    textHostTip = Show("textHostTip").GetComponent<eng::GUIText>();
    oOfferLight = &Show("oOfferLight");
    // Only the texture names are kept, to be swapped on the offer button later. Both objects must
    // exist in the layout and carry a GUITexture.
    textureSelectOffertime =
        FindObject("textures/textureSelectOffertime").GetComponent<eng::GUITexture>()->texture();
    textureNoSelectOffertime =
        FindObject("textures/textureNoSelectOffertime").GetComponent<eng::GUITexture>()->texture();
    struct Row {
        const char* name;
        int sign;
    };
    // Both shops use these signs, and the object "horse" carries the tool tab's sign, so a click
    // has to be told apart by its sign and not by the object's name.
    static constexpr Row kButtons[] = {
        {"back", UI_Sign::SHOP_WITH_DOLLAR_UI_BACK},
        {"store", UI_Sign::SHOP_WITH_DOLLAR_UI_STORE},
        {"dailytask", UI_Sign::SHOP_WITH_DOLLAR_UI_DAILYTASK},
        {"coin", UI_Sign::SHOP_WITH_DOLLAR_UI_COIN},
        {"horse", UI_Sign::SHOP_WITH_DOLLAR_UI_TOOL},
        {"offertime", UI_Sign::SHOP_WITH_DOLLAR_UI_OFFERTIME},
        {"videoad", UI_Sign::VIDEO_AD},
    };
    for (const Row& r : kButtons)
        MakeButton(Op(r.name), r.sign);
    offerButton = &Op("offertime");
    videoButton = &Op("videoad");
    if (game::Services().platform.IsShowVideoBtn()) {
        videoButton->AddComponent<VideoBtn>().Init(&Op("g"));
    } else { // a host too old for videos: no video button at all
        eng::GameObject::Destroy(&Op("g"));
        eng::GameObject::Destroy(videoButton.get());
        // Emptied at once, so that RefreshVideoButton sees there is no button.
        videoButton.reset();
    }
    // The offer button slides into place: its hit rectangle follows it.
    for (float t : m_names.offerRecaptureTimes)
        if (t > 0) Invoke("RecaptureOffer", t);
    // The subclass must have its parts before Refresh runs, because Refresh calls RefreshOwn on
    // them.
    FindOwn();
    if (!OfferRunning()) RemoveOfferButton();
    Refresh();
}

// Turns the horse's sound on again even when the shop is destroyed without the player leaving it
// by a button.
void MenuShop::OnDestroy() {
    Publish(false);
    ShiftHorseOp::bStableHorsePlaySound = true;
}

bool MenuShop::Blocked() const {
    return ShiftUiWithBackground::g_bLockUI || DynamicLoadUI::bShowOffertimeUI ||
           DynamicLoadUI::bShowVideoADUI;
}

// Also called from outside: by the offer dialog after a purchase and by the other shop before a
// tab change. It therefore rereads everything and relies on no earlier state.
void MenuShop::Refresh() {
    CGameData& data = game::Services().gameData;
    if (textCoin) textCoin->SetText(data.ShowCoin());
    if (textStar) textStar->SetText(data.ShowStar());
    RefreshOwn();
    if (!OfferRunning()) RemoveOfferButton();
    // The horse is silenced whenever the shop is refreshed; BackTOPriviousUi, OpenDailyTask and
    // OnDestroy give the sound back.
    ShiftHorseOp::bStableHorsePlaySound = false;
}

void MenuShop::RefreshVideoButton() {
    if (videoButton)
        if (auto* v = videoButton->GetComponent<VideoBtn>()) v->RefreshBunStatus();
}

void MenuShop::SayHost(const char* text) {
    if (!textHostTip) return;
    textHostTip->SetText(text);
    // Drops the timer of an earlier tip. Without this, a tip shown 2 seconds after another would
    // be wiped after 1 second, when the first one's 3 seconds end.
    CancelInvoke("ClearHostTip");
    Invoke("ClearHostTip", kHostTipTime);
}

// May run more than once: the button and light handles are emptied, so a second call only blanks
// the text again. The time text is hidden and not destroyed, and its handle stays valid.
void MenuShop::RemoveOfferButton() {
    if (offerButton) eng::GameObject::Destroy(offerButton.get());
    if (textOfTime) {
        textOfTime->SetText("");
        textOfTime->gameObject().SetActive(false);
    }
    if (oOfferLight) eng::GameObject::Destroy(oOfferLight.get());
    offerButton.reset();
    oOfferLight.reset();
}

// The video button is taken only while a video is ready; with no host at all it is taken so that the
// shop can say why nothing plays.
// The caption that takes the pressed look with its tab or offer button, if any.
eng::GUIText* MenuShop::CaptionOf(int sign) const {
    switch (sign) {
    case UI_Sign::SHOP_WITH_DOLLAR_UI_COIN:
        return textOfCoin.get();
    case UI_Sign::SHOP_WITH_DOLLAR_UI_TOOL:
        return textOfHorse.get();
    case UI_Sign::SHOP_WITH_DOLLAR_UI_OFFERTIME:
        return textOfTime.get();
    default:
        return nullptr;
    }
}

bool MenuShop::commonTouchButton(BaseButton& button) {
    if (Blocked()) return false;
    Platform& platform = game::Services().platform;
    if (button.m_iSign == UI_Sign::VIDEO_AD) return platform.g_bAdIsReady || !platform.IsReachable();
    if (button.m_iSign == UI_Sign::SHOP_WITH_DOLLAR_UI_OFFERTIME && offerButton)
        if (auto* t = offerButton->GetComponent<eng::GUITexture>()) t->SetTexture(textureSelectOffertime);
    // Only one caption is held down at a time. The first one pressed is remembered and a second
    // press leaves the captions alone, so every down state is matched by a single up state.
    if (eng::GUIText* caption = CaptionOf(button.m_iSign); caption && !m_pressedCaption) {
        ButtonUpDownState::DownStateOfText(caption->gameObject().transform());
        m_pressedCaption = caption;
    }
    return true;
}

void MenuShop::commonLeaveButton(BaseButton& button) {
    if (button.m_iSign == UI_Sign::SHOP_WITH_DOLLAR_UI_OFFERTIME && offerButton)
        if (auto* t = offerButton->GetComponent<eng::GUITexture>()) t->SetTexture(textureNoSelectOffertime);
    // Only the button whose caption was pressed may release it. If the coin tab is held and the
    // offer button is left, the offer picture changes back but the coin caption stays down.
    if (eng::GUIText* caption = m_pressedCaption.get(); caption && caption == CaptionOf(button.m_iSign)) {
        ButtonUpDownState::UpStateOfText(caption->gameObject().transform());
        m_pressedCaption.reset();
    }
}

void MenuShop::commonClickButton(BaseButton& button) {
    switch (button.m_iSign) {
    case UI_Sign::SHOP_WITH_DOLLAR_UI_BACK:
        Leave();
        return;
    case UI_Sign::SHOP_WITH_DOLLAR_UI_OFFERTIME:
        OpenOffer();
        return;
    case UI_Sign::VIDEO_AD:
        PlayVideo();
        return;
    case UI_Sign::SHOP_WITH_DOLLAR_UI_DAILYTASK:
        ShiftUI("OpenDailyTask");
        return;
    // The store button and the two tabs have no case above, so each shop decides for itself what
    // they do.
    default:
        OnOwnClick(button);
    }
}

void MenuShop::OpenOffer() {
    // Tested again here because the offer can run out between the press and the click.
    if (!OfferRunning()) return;
    UiOfferTime::bFromShopUI = true;
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->ActiveOfferTimeUI();
}

void MenuShop::PlayVideo() {
    Platform& platform = game::Services().platform;
    if (!platform.IsReachable()) {
        SayHost(kNoVideoHost);
        return;
    }
    // A host is there but no video is ready: the click is dropped without a tip, since the tip
    // speaks only of a missing host.
    if (!platform.g_bAdIsReady) return;
    // Has to be set before the video starts, so that the reward finds which shop's coins to
    // refresh.
    DynamicLoadUI::euBelowVideoAdUI = m_names.self;
    platform.PlayAd();
}

void MenuShop::Update() {
    if (Blocked()) return;
    // Reading the countdown may end the offer (and refresh this shop): the button goes with it.
    if (OfferRunning() && textOfTime) {
        const std::string countdown = game::Services().fileData.CheckOfferTime();
        if (OfferRunning() && textOfTime) textOfTime->SetText(countdown);
    }
    // Also catches an offer that ended elsewhere, for example by buying the horse. Testing the
    // handle keeps the removal from running every frame.
    if (!OfferRunning() && offerButton) RemoveOfferButton();
    // The flag waits while Blocked() is true, then is used once: it is cleared here and the offer
    // button gets its unselected picture back.
    if (UiOfferTime::bCancel && offerButton) {
        UiOfferTime::bCancel = false;
        if (auto* t = offerButton->GetComponent<eng::GUITexture>()) t->SetTexture(textureNoSelectOffertime);
    }
    // Stands below the Blocked() test, so one press of the back key that closes the offer dialog
    // is not meant for the shop while the dialog is up.
    if (InputAndroidEscape()) Leave();
}

// Shared by the back button and the back key. The offer parts play their closing animations while
// ShiftUI is given the method that does the actual return.
void MenuShop::Leave() {
    if (offerButton) {
        if (auto* a = offerButton->GetComponent<eng::Animation>()) a->Play("OfferTimeUpUI");
        if (textOfTime)
            if (auto* a = textOfTime->gameObject().GetComponent<eng::Animation>()) a->Play("OfferTimeUpText");
        if (oOfferLight) oOfferLight->SetActive(false);
    }
    ShiftUI("BackTOPriviousUi");
}

void MenuShop::CloseSelf() {
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->Inactive(m_names.screen);
}

void MenuShop::BackTOPriviousUi() {
    ShiftHorseOp::bStableHorsePlaySound = true;
    // Both values are taken before CloseSelf and passed on as copies. OpenPrevious is a free
    // function, so nothing of this shop is needed once it has closed.
    const bool fromCoinShop = m_names.self == enum_ui_shop_dollar;
    const EuEnableUI previous = DynamicLoadUI::euShopPriviourUI;
    CloseSelf();
    OpenPrevious(previous, fromCoinShop);
}

// The shops' daily-task button opens the daily tasks, whose close returns to the main menu.
void MenuShop::OpenDailyTask() {
    ShiftHorseOp::bStableHorsePlaySound = true;
    CloseSelf();
    // Raised before the daily tasks are activated, so the request is already there when that
    // screen starts to run.
    UIDailyTask::bRefresh = true;
    if (DynamicLoadUI::instance) DynamicLoadUI::instance->ActiveDailyTaskUI();
}

void MenuShop::SwitchToOther() {
    if (!DynamicLoadUI::instance) return;
    DynamicLoadUI& loader = *DynamicLoadUI::instance;
    // If the other shop already exists, its counters may be out of date and are refreshed before
    // it appears. A newly built one does this itself at the end of findTransform.
    if (eng::GameObject* other = loader.Object(m_names.other))
        if (auto* shop = other->GetComponent<MenuShop>()) shop->Refresh();
    loader.Active(m_names.other);
    // euShopPriviourUI is left alone, so after any number of tab changes the back button still
    // leads to the screen that first opened a shop.
    CloseSelf();
}
