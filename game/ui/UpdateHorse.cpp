/*
 * Runs the stable screen where horses are browsed, bought and equipped. ShiftHorseOp holds the
 * current horse and decides the outcome of moves, upgrades and purchases, while this class turns
 * those outcomes into visible objects, texts and sounds. A touch is first accepted or refused,
 * then the click acts on it; actions that leave the screen go through ShiftUI to a method
 * registered by name in the constructor. After a change, ShiftEquipUpOrPayHorse picks the owned or
 * unowned layout and SetHorseInformation fills it in.
 */
#include "ui/UpdateHorse.hpp"
#include "ui/MenuSound.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/IStableView.hpp"
#include "ui/MenuNav.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"
#include "ui/UiMain.hpp"

#include <array>
#include <utility>

namespace {
ShiftHorseOp& Op() {
    return ShiftHorseOp::GetInstance();
}
CFileData& File() {
    return game::Services().fileData;
}
const HorseEquipPanel::PayPlace kEnable{{0.843f, 0.565f, 2.0f}, {0.7f, 1.2f, 1.0f}};
const HorseEquipPanel::PayPlace kDisable{{0.81f, 0.58f, 2.0f}, {0.9f, 1.5f, 1.0f}};
// Each name is looked up under objOperateUiParent, and its sign is what the touch, leave and click
// handlers switch on.
constexpr std::array<std::pair<const char*, int>, 12> kButtons{{
    {"back", UI_Sign::UPDATE_HORSE_UI_BACK},
    {"store", UI_Sign::UPDATE_HORSE_UI_STORE},
    {"dailytask", UI_Sign::UPDATE_HORSE_UI_DAILYTASK},
    {"left", UI_Sign::UPDATE_HORSE_UI_LEFT},
    {"right", UI_Sign::UPDATE_HORSE_UI_RIGHT},
    {"rein", UI_Sign::UPDATE_HORSE_UI_REIN},
    {"shoe", UI_Sign::UPDATE_HORSE_UI_SHOE},
    {"saddle", UI_Sign::UPDATE_HORSE_UI_SADDLE},
    {"whip", UI_Sign::UPDATE_HORSE_UI_WHIP},
    {"pay", UI_Sign::UPDATE_HORSE_UI_PAY},
    {"payHorse", UI_Sign::SHOP_WITH_HORSE_UI_PAY},
    {"videoad", UI_Sign::VIDEO_AD},
}};
// Equipment button sign -> the equipment it selects.
EQUIP_NAME EquipOf(int sign) {
    switch (sign) {
    case UI_Sign::UPDATE_HORSE_UI_SADDLE:
        return EQUIP_NAME::enum_equip_saddle;
    case UI_Sign::UPDATE_HORSE_UI_SHOE:
        return EQUIP_NAME::enum_equip_shoe;
    case UI_Sign::UPDATE_HORSE_UI_WHIP:
        return EQUIP_NAME::enum_equip_whip;
    // Rein is also the answer for an unrelated sign, so callers must pass only the four equipment
    // signs.
    default:
        return EQUIP_NAME::enum_equip_rein;
    }
}
} // namespace

UpdateHorse::UpdateHorse() {
    RegisterMethod("SetHorseInformation", [this] { SetHorseInformation(); });
    RegisterMethod("ClearDisplayRemark", [this] { m_equip.SetRemark(""); });
    RegisterMethod("DisableOFFObject", [this] { m_equip.DisableOFFObject(); });
    // Goes back to the daily tasks if the player came from there. If that screen does not open, or
    // the player came from elsewhere, the camera is reset and the main menu is shown, so back does
    // not end on an empty screen.
    RegisterMethod("EnableBack", [] {
        DynamicLoadUI* l = menu_nav::Loader();
        if (l) l->InactiveUpdateHorseUI();
        if (emBackUI != enum_ui_dailytask || !menu_nav::OpenDailyTasks()) {
            Op().ResetCameraToNearHorseOfPlayer();
            UiMain::bRefreshData = true;
            if (l) l->ActiveMainUI();
        }
        if (IStableView::instance) IStableView::instance->MoveUnlockHorseDataToTop();
    });
    // The shop is opened first and this screen is hidden only if that worked; otherwise the player
    // stays here. EnableDailyTask keeps the same order.
    RegisterMethod("EnableStore", [] {
        if (!menu_nav::OpenCoinShop(enum_ui_update_horse)) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveUpdateHorseUI();
    });
    RegisterMethod("EnableDailyTask", [] {
        if (!menu_nav::OpenDailyTasks()) return;
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveUpdateHorseUI();
    });
}

void UpdateHorse::Awake() {
    instance = this;
}

void UpdateHorse::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UpdateHorse::findTransform() {
    for (const auto& [name, sign] : kButtons)
        MakeButton(std::string("objOperateUiParent/") + name, sign);
    m_left = &FindObject("objOperateUiParent/left");
    m_right = &FindObject("objOperateUiParent/right");
    m_pay = &FindObject("objOperateUiParent/pay");
    m_payHorse = &FindObject("objOperateUiParent/payHorse");
    m_video = &FindObject("objOperateUiParent/videoad");
    m_glow = &FindObject("objOperateUiParent/g");
    oPayHorseParentUI = &FindObject("oPayHorseParentUI");
    oUpdateEquipIconParent = &FindObject("oUpdateEquipIconParent");
    textUnlockBackground = &FindObject("oPayHorseParentUI/textUnlockBackground");
    textHorsePrice = FindObject("oPayHorseParentUI/textHorsePrice").GetComponent<eng::GUIText>();
    textUnlockInfo = FindObject("oPayHorseParentUI/textUnlockInfo").GetComponent<eng::GUIText>();
    m_panel.Find(*this, "objDisplay", 0.855f);
    m_equip.Find(*this, "oUpdateEquipIconParent", kEnable, kDisable);
    // Without video support the button and its glow are removed and their handles emptied.
    // RefreshVideoBtnStatus relies on the empty m_video to do nothing.
    if (!game::Services().platform.IsShowVideoBtn()) {
        eng::GameObject::Destroy(m_glow.get());
        eng::GameObject::Destroy(m_video.get());
        m_glow.reset();
        m_video.reset();
    }
}

void UpdateHorse::Start() {
    UI_Logic::Start();
    oPayHorseParentUI->SetActive(false);
    m_equip.ShiftRequireUpEuip(Op());
    RefreshVideoBtnStatus();
    ShiftEquipUpOrPayHorse();
    SetHorseInformation();
}

// Shows whether a video is ready, through the button texture and the glow. It is not called from
// Update, so a change in readiness needs another call to become visible.
void UpdateHorse::RefreshVideoBtnStatus() {
    if (!m_video) return;
    const bool ready = game::Services().platform.g_bAdIsReady;
    if (auto* t = m_video->GetComponent<eng::GUITexture>())
        t->SetTexture(ready ? DynamicLoadUI::kLightVideoAdBtn : DynamicLoadUI::kGrayVideoAdBtn);
    if (m_glow) m_glow->SetActive(ready);
}

// Switches between the two layouts by ownership: an owned horse shows the equipment buttons and
// the upgrade button, any other shows the price area and the buy button.
void UpdateHorse::ShiftEquipUpOrPayHorse() {
    const bool owned = Op().IsOwned();
    m_payHorse->SetActive(!owned);
    oPayHorseParentUI->SetActive(!owned);
    oUpdateEquipIconParent->SetActive(owned);
    for (const char* n : {"rein", "saddle", "shoe", "whip"})
        FindObject(std::string("objOperateUiParent/") + n).SetActive(owned);
    m_pay->SetActive(owned);
    // The tip about the required level has no purpose once that level is reached. Showing it again
    // is left to SetHorseInformation.
    if (!owned && Op().IsToLevel()) {
        textUnlockInfo->gameObject().SetActive(false);
        textUnlockBackground->SetActive(false);
    }
}

// Repaints the texts, levels and arrows for the current horse. It does not switch layouts, so
// after a change of horse or owner it is paired with ShiftEquipUpOrPayHorse.
void UpdateHorse::SetHorseInformation() {
    m_panel.Show(Op());
    if (Op().IsOwned()) {
        m_equip.ShowOwned(Op());
    } else {
        // Horse 2 shows the offer time in place of the level tip while an offer runs. Both use the
        // same text object, which is hidden when the level is already reached.
        const bool offer = Op().GetRealityHorseID() == 2 && File().bShowOfferTime;
        textUnlockInfo->SetText(offer
                                    ? File().GetOfferTime()
                                    : "Tip : Complete the level " + std::to_string(Op().GetUnLockLevelNum()));
        const bool met = Op().IsToLevel();
        textUnlockInfo->gameObject().SetActive(!met);
        textUnlockBackground->SetActive(!met);
        textHorsePrice->SetText(std::to_string(Op().GetHorseBuyPrice()));
        m_equip.ShowLevels(Op());
        m_equip.DisablePay();
    }
    m_left->SetActive(Op().IsShowLeftBtn());
    m_right->SetActive(Op().IsShowRightBtnShop());
    // Also clears the upgrade effect, so a caller that wants the effect must show it after this
    // call.
    m_equip.DisableOFFObject();
}

// Does nothing while the video dialog is up, which also keeps the Android back key from leaving
// the screen beneath it.
void UpdateHorse::Update() {
    if (DynamicLoadUI::bShowVideoADUI) return;
    // A static request for a full repaint, true at the start and set again by the arrows. It is
    // cleared here, so each request is served in one frame.
    if (bShow) {
        ShiftEquipUpOrPayHorse();
        SetHorseInformation();
        Op().SetOpenDoorFlag();
        bShow = false;
        File().g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_yes;
    }
    Op().UpdateCameraPosAndDoor();
    // The offer text is renewed each frame so that it follows the time without a full repaint.
    if (File().bShowOfferTime && Op().GetRealityHorseID() == 2 && !Op().IsOwned())
        textUnlockInfo->SetText(File().GetOfferTime());
    if (InputAndroidEscape()) ShiftUI("EnableBack");
}

// Returning false refuses the touch. Arrows depend on whether there is a horse on that side, and
// the video button on a ready video.
bool UpdateHorse::commonTouchButton(BaseButton& b) {
    if (ShiftUiWithBackground::g_bLockUI || DynamicLoadUI::bShowVideoADUI) return false;
    switch (b.m_iSign) {
    case UI_Sign::UPDATE_HORSE_UI_LEFT:
        return Op().IsLeft();
    case UI_Sign::UPDATE_HORSE_UI_RIGHT:
        return Op().IsRight();
    case UI_Sign::UPDATE_HORSE_UI_REIN:
    case UI_Sign::UPDATE_HORSE_UI_SHOE:
    case UI_Sign::UPDATE_HORSE_UI_SADDLE:
    case UI_Sign::UPDATE_HORSE_UI_WHIP:
        // The piece is selected on touch, before the click arrives; the click branch only repaints
        // with the new selection.
        m_equip.Select(EquipOf(b.m_iSign));
        m_equip.PressLook(EquipOf(b.m_iSign));
        return true;
    case UI_Sign::VIDEO_AD:
        return game::Services().platform.g_bAdIsReady;
    default:
        return true;
    }
}

void UpdateHorse::commonLeaveButton(BaseButton& b) {
    // The range test needs the four equipment signs to be adjacent, with rein lowest and whip
    // highest. A foreign sign in between would be treated as rein by EquipOf.
    if (b.m_iSign >= UI_Sign::UPDATE_HORSE_UI_REIN && b.m_iSign <= UI_Sign::UPDATE_HORSE_UI_WHIP)
        m_equip.ReleaseLook(EquipOf(b.m_iSign));
}

void UpdateHorse::commonClickButton(BaseButton& b) {
    const bool arrow =
        b.m_iSign == UI_Sign::UPDATE_HORSE_UI_LEFT || b.m_iSign == UI_Sign::UPDATE_HORSE_UI_RIGHT;
    arrow ? menu_sound::TurnPage() : menu_sound::Button();
    switch (b.m_iSign) {
    case UI_Sign::UPDATE_HORSE_UI_BACK:
        return ShiftUI("EnableBack");
    case UI_Sign::UPDATE_HORSE_UI_STORE:
        return ShiftUI("EnableStore");
    case UI_Sign::UPDATE_HORSE_UI_DAILYTASK:
        return ShiftUI("EnableDailyTask");
    case UI_Sign::UPDATE_HORSE_UI_LEFT:
    case UI_Sign::UPDATE_HORSE_UI_RIGHT:
        // The move comes first because the calls after it read the new current horse. The
        // information is painted by the next Update through bShow, and again after 0.5 s by the
        // Invoke.
        b.m_iSign == UI_Sign::UPDATE_HORSE_UI_LEFT ? Op().Left() : Op().Right();
        bShow = true;
        m_equip.ShiftRequireUpEuip(Op());
        Invoke("SetHorseInformation", kRefreshAfterMove);
        return ShiftEquipUpOrPayHorse();
    case UI_Sign::UPDATE_HORSE_UI_REIN:
    case UI_Sign::UPDATE_HORSE_UI_SHOE:
    case UI_Sign::UPDATE_HORSE_UI_SADDLE:
    case UI_Sign::UPDATE_HORSE_UI_WHIP:
        ShiftEquipUpOrPayHorse();
        return SetHorseInformation();
    case UI_Sign::UPDATE_HORSE_UI_PAY:
        return Upgrade();
    case UI_Sign::SHOP_WITH_HORSE_UI_PAY:
        return Purchase();
    case UI_Sign::VIDEO_AD:
        // Checked again because readiness may have changed between touch and click.
        if (!game::Services().platform.g_bAdIsReady) return;
        game::Services().platform.PlayAd();
        // Tells VideoRewardUI which screen lies below; with this value its OK button refreshes
        // neither shop.
        DynamicLoadUI::euBelowVideoAdUI = enum_ui_update_horse;
        return;
    default:
        return;
    }
}

// Asks ShiftHorseOp to upgrade the selected piece and acts on the answer. Too few coins lead to
// the shop, and this screen is hidden only if the shop opened.
void UpdateHorse::Upgrade() {
    switch (Op().IsFinishUpdateEquip(m_equip.equipName)) {
    case enum_coin_not_enough:
        if (menu_nav::OpenCoinShop(enum_ui_update_horse))
            if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveUpdateHorseUI();
        return;
    case enum_success:
        File().SaveTodayUpdateEquipTimes();
        // Saved only the first time; later upgrades find the flag set.
        if (!File().bCompleteEquipUpTutorial) File().SaveCompleteEquipUpTutorial();
        ShiftEquipUpOrPayHorse();
        SetHorseInformation();
        // Has to follow SetHorseInformation, which ends by switching this effect off.
        // DisableOFFObject removes it after 0.3 s.
        m_equip.ShowUpdateOFF(Op());
        Invoke("DisableOFFObject", kOffTime);
        menu_sound::Play(EuAudioType::enum_type_update_equip_success);
        return;
    // Any other answer leaves the horse display as it is and only clears the remark after a
    // second.
    default:
        Invoke("ClearDisplayRemark", kRemarkTime);
        return;
    }
}

// Tries to buy the current horse. Refusals break out of the switch to reach the shared Invoke that
// clears the remark; success repaints as an owned horse and returns early, having no remark to
// clear.
void UpdateHorse::Purchase() {
    switch (Op().UnlockHorse()) {
    case enum_have_deal:
        m_equip.SetRemark("the horse has already bought");
        break;
    case enum_coin_not_enough:
        if (menu_nav::OpenCoinShop(enum_ui_update_horse))
            gameObject().SetActive(false); // the shop's back shows it again
        break;
    case enum_level_not_enough:
        m_equip.SetRemark("You need to complete the level " + std::to_string(Op().GetUnLockLevelNum()));
        break;
    case enum_success:
        ShiftEquipUpOrPayHorse();
        SetHorseInformation();
        return;
    default:
        return;
    }
    Invoke("ClearDisplayRemark", kRemarkTime);
}
