/*
 * Runs the horse selection screen: it turns button signs into moves between horses, equipment
 * upgrades or a change of screen. The horse state lives in the shared ShiftHorseOp; this class
 * asks it to act and then redraws both panels through SetHorseInformation. Presses go through
 * commonTouchButton, which already selects the equipment, and clicks through commonClickButton,
 * which does the work. Leaving the screen runs through methods registered by name in the
 * constructor. On the tutorial level an overlay points at the saddle first and then at the upgrade
 * button.
 */
#include "ui/HorseSelectUI.hpp"
#include "ui/MenuSound.hpp"

#include "common/CommonData.hpp"
#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/Assets.hpp"
#include "services/GameServices.hpp"
#include "ui/BaseButton.hpp"
#include "ui/CTutorialEquipUp.hpp"
#include "ui/MenuNav.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UI_Sign.hpp"

#include <array>
#include <utility>

namespace {
ShiftHorseOp& Op() {
    return ShiftHorseOp::GetInstance();
}
CFileData& File() {
    return game::Services().fileData;
}
const HorseEquipPanel::PayPlace kEnable{{0.843f, 0.588f, 2.0f}, {0.7f, 1.2f, 1.0f}};
const HorseEquipPanel::PayPlace kDisable{{0.81f, 0.595f, 2.0f}, {0.9f, 1.5f, 1.0f}};
// Pairs each button's object name in the layout with the sign that the touch and click handlers
// switch on. A new button needs its entry here and a case in commonClickButton.
constexpr std::array<std::pair<const char*, int>, 10> kButtons{{
    {"back", UI_Sign::HORSE_SELECT_UI_BACK},
    {"pay", UI_Sign::HORSE_SELECT_UI_PAY},
    {"store", UI_Sign::HORSE_SELECT_UI_STORE},
    {"rein", UI_Sign::HORSE_SELECT_UI_REIN},
    {"shoe", UI_Sign::HORSE_SELECT_UI_SHOE},
    {"saddle", UI_Sign::HORSE_SELECT_UI_SADDLE},
    {"whip", UI_Sign::HORSE_SELECT_UI_WHIP},
    {"start", UI_Sign::HORSE_SELECT_UI_START},
    {"left", UI_Sign::HORSE_SELECT_UI_LEFT},
    {"right", UI_Sign::HORSE_SELECT_UI_RIGHT},
}};
// Rein is also the default, so callers check IsEquip first; otherwise a sign such as back would
// count as rein.
EQUIP_NAME EquipOf(int sign) {
    switch (sign) {
    case UI_Sign::HORSE_SELECT_UI_SADDLE:
        return EQUIP_NAME::enum_equip_saddle;
    case UI_Sign::HORSE_SELECT_UI_SHOE:
        return EQUIP_NAME::enum_equip_shoe;
    case UI_Sign::HORSE_SELECT_UI_WHIP:
        return EQUIP_NAME::enum_equip_whip;
    default:
        return EQUIP_NAME::enum_equip_rein;
    }
}
// Relies on the four equipment signs being numbered in one run, with rein first and whip last.
bool IsEquip(int s) {
    return s >= UI_Sign::HORSE_SELECT_UI_REIN && s <= UI_Sign::HORSE_SELECT_UI_WHIP;
}
} // namespace

// Gates each use of the tutorial overlay. It turns false once the file data marks the tutorial
// complete, so code that has to hide the overlay must do so before that mark is set.
bool HorseSelectUI::TutorialCondition() {
    return game::Services().chooseLevel.m_iLevelNum == kEquipTutorialLevel &&
           !File().bCompleteEquipUpTutorial;
}

// The strings are the link to ShiftUI and Invoke, which are given these names; renaming one means
// changing its callers as well.
HorseSelectUI::HorseSelectUI() {
    RegisterMethod("SetHorseInformation", [this] { SetHorseInformation(); });
    RegisterMethod("ClearDisplayRemark", [this] { m_equip.SetRemark(""); });
    RegisterMethod("ShiftPreviousUI", [this] {
        CloseTutorial();
        if (DynamicLoadUI* l = menu_nav::Loader()) {
            l->InactiveHorseSelectUI();
            l->ActiveLevelInfoUI();
        }
        Op().ResetOpenDoorFlag();
    });
    RegisterMethod("EnableStore", [this] {
        // If the shop does not open, the selection stays on screen and the tutorial is left alone.
        if (!menu_nav::OpenCoinShop(enum_ui_horse_select)) return;
        CloseTutorial();
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveHorseSelectUI();
    });
    // The selected index and the horse id for the race are stored before SetGamingScence, which
    // comes last because it starts the change of scene.
    RegisterMethod("EnableStart", [this] {
        CloseTutorial();
        if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveHorseSelectUI();
        Op().ResetOpenDoorFlag();
        Op().SavaSelectHorseIndex();
        game::Services().chooseLevel.m_iPlayerHorseId = Op().GetRealityHorseID();
        SetGamingScence();
    });
}

void HorseSelectUI::CloseTutorial() {
    if (!TutorialCondition()) return;
    if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveTutorialEquipUpUI();
}

// Activates the overlay and hides it again at once; SetHorseInformation shows it when the screen
// is drawn.
void HorseSelectUI::Awake() {
    if (!TutorialCondition()) return;
    if (DynamicLoadUI* l = menu_nav::Loader()) {
        l->ActiveTutorialEquipUpUI();
        l->InactiveTutorialEquipUpUI();
    }
}

void HorseSelectUI::findTransform() {
    for (const auto& [name, sign] : kButtons)
        MakeButton(std::string("objOperateUiParent/") + name, sign);
    m_left = &FindObject("objOperateUiParent/left");
    m_right = &FindObject("objOperateUiParent/right");
    m_panel.Find(*this, "objDisplay", 0.855f);
    m_equip.Find(*this, "", kEnable, kDisable);
}

void HorseSelectUI::Start() {
    UI_Logic::Start();
    // The equipment is chosen before the first drawing, because the price and the level value are
    // those of the selected equipment.
    m_equip.ShiftRequireUpEuip(Op());
    SetHorseInformation();
}

// Redraws all that depends on the horse in front or the selected equipment. It runs at the start,
// on bShow, after an equipment click or an upgrade, and delayed after a move to another horse.
void HorseSelectUI::SetHorseInformation() {
    if (TutorialCondition()) {
        if (DynamicLoadUI* l = menu_nav::Loader()) l->ActiveTutorialEquipUpUI();
        // The saddle first; once it is chosen, the upgrade.
        if (CTutorialEquipUp* pointer = CTutorialEquipUp::instance.get())
            pointer->SetParticlePos(
                FindObject(bClickEquip ? "objOperateUiParent/pay" : "objOperateUiParent/saddle")
                    .transform()
                    .position());
    }
    m_panel.Show(Op());
    m_equip.ShowOwned(Op());
    m_left->SetActive(Op().IsShowLeftBtn());
    m_right->SetActive(Op().IsShowRightBtn());
    m_equip.DisableOFFObject();
}

void HorseSelectUI::Update() {
    // A one-shot request: bShow is static, so it can be set without a pointer to this screen, and
    // it starts true so that the first Update handles it too.
    if (bShow) {
        SetHorseInformation();
        File().g_euHorseSound = EuPlaySoundInStable::enum_horse_play_sound_yes;
        Op().SetOpenDoorFlag();
        bShow = false;
    }
    Op().UpdateCameraPosAndDoor();
    if (InputAndroidEscape()) ShiftUI("ShiftPreviousUI");
}

// Selects on the press, so the redraw made by the click already sees the new equipName. The arrows
// return false when there is no move to make.
bool HorseSelectUI::commonTouchButton(BaseButton& b) {
    if (ShiftUiWithBackground::g_bLockUI) return false;
    const int s = b.m_iSign;
    if (IsEquip(s)) {
        m_equip.Select(EquipOf(s));
        m_equip.PressLook(EquipOf(s));
    }
    if (s == UI_Sign::HORSE_SELECT_UI_LEFT) return Op().IsLeft();
    // With a total of 5 horses, the right arrow is refused once GetCurNumOfHorse reaches 5, even
    // if IsRight would allow the move.
    if (s == UI_Sign::HORSE_SELECT_UI_RIGHT)
        return Op().IsRight() && Op().GetCurNumOfHorse() < game::Services().gameData.iTotalHorseCount();
    return true;
}

void HorseSelectUI::commonLeaveButton(BaseButton& b) {
    // May come for a button whose pressed look was never applied; the panel ignores that case.
    if (IsEquip(b.m_iSign)) m_equip.ReleaseLook(EquipOf(b.m_iSign));
}

void HorseSelectUI::commonClickButton(BaseButton& b) {
    const int s = b.m_iSign;
    // Drops signs of other screens before a sound is played. This needs BACK and RIGHT to stay the
    // lowest and highest signs of this screen.
    if (s < UI_Sign::HORSE_SELECT_UI_BACK || s > UI_Sign::HORSE_SELECT_UI_RIGHT) return;
    s == UI_Sign::HORSE_SELECT_UI_LEFT || s == UI_Sign::HORSE_SELECT_UI_RIGHT ? menu_sound::TurnPage()
                                                                              : menu_sound::Button();
    // Set before the redraw on the next line, which then moves the tutorial pointer from the
    // saddle to the upgrade button. Being static, the flag outlives this object until
    // ResetClassState.
    if (s == UI_Sign::HORSE_SELECT_UI_SADDLE) bClickEquip = true;
    if (IsEquip(s)) return SetHorseInformation();
    switch (s) {
    case UI_Sign::HORSE_SELECT_UI_BACK:
        return ShiftUI("ShiftPreviousUI");
    case UI_Sign::HORSE_SELECT_UI_PAY:
        return Upgrade();
    case UI_Sign::HORSE_SELECT_UI_STORE:
        return ShiftUI("EnableStore");
    case UI_Sign::HORSE_SELECT_UI_START:
        // EnableStart does this as well; here it takes the overlay away before the shift is
        // requested.
        CloseTutorial();
        return ShiftUI("EnableStart");
    case UI_Sign::HORSE_SELECT_UI_LEFT:
    case UI_Sign::HORSE_SELECT_UI_RIGHT:
        // The move comes first, so that the proposed equipment is that of the new horse. The mark
        // changes at once, while the figures follow after kRefreshAfterMove.
        s == UI_Sign::HORSE_SELECT_UI_LEFT ? Op().Left() : Op().Right();
        m_equip.ShiftRequireUpEuip(Op());
        Invoke("SetHorseInformation", kRefreshAfterMove);
        return;
    default:
        return;
    }
}

// Tries to buy one level of the selected equipment and acts on the result. Too few coins leads to
// the shop, and this screen is hidden only if the shop opened. The paths that break out of the
// switch reach the delayed clearing of the remark; the others return earlier.
void HorseSelectUI::Upgrade() {
    switch (Op().IsFinishUpdateEquip(m_equip.equipName)) {
    case enum_coin_not_enough:
        if (menu_nav::OpenCoinShop(enum_ui_horse_select))
            if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveHorseSelectUI();
        return;
    case enum_man_level:
        m_equip.SetRemark("Max level");
        break;
    case enum_success:
        File().SaveTodayUpdateEquipTimes();
        // The first successful upgrade on whichever level completes the tutorial, but the overlay
        // needs hiding just on its own level. The completion is saved before SetHorseInformation
        // runs, as that would show the overlay again while TutorialCondition holds.
        if (!File().bCompleteEquipUpTutorial) {
            if (game::Services().chooseLevel.m_iLevelNum == kEquipTutorialLevel)
                if (DynamicLoadUI* l = menu_nav::Loader()) l->InactiveTutorialEquipUpUI();
            File().SaveCompleteEquipUpTutorial();
        }
        m_equip.ShowUpdateOFF(Op());
        SetHorseInformation();
        menu_sound::Play(EuAudioType::enum_type_update_equip_success);
        return;
    default:
        break;
    }
    Invoke("ClearDisplayRemark", kRemarkTime);
}

void HorseSelectUI::SetGamingScence() {
    GameServices& g = game::Services();
    g.levelInformation.EnsureLoaded();
    const int n = g.chooseLevel.m_iLevelNum;
    // The level number is used as an array index, so it is checked first. An invalid level or
    // another kind of track leaves the previously set next scene in place, and the shift below
    // goes there.
    if (LevelInformation::IsValidLevel(n)) {
        switch (g.levelInformation.arrLevel[static_cast<size_t>(n)].euSite) {
        case EuSiteType::enum_sitetype_ring:
            ShiftToNextScence::g_euShiftNextScence = enum_next_scence_game_ring;
            break;
        case EuSiteType::enum_sitetype_line:
        case EuSiteType::enum_sitetype_lineAI:
            ShiftToNextScence::g_euShiftNextScence = enum_next_scence_game_linear;
            break;
        default:
            break;
        }
    }
    CommonData::euCurScence = EuScence::enum_scence_game;
    eng::Assets::UnloadUnusedAssets();
    ShiftToNextScence::ShiftTo(ShiftToNextScence::g_euShiftNextScence);
}
