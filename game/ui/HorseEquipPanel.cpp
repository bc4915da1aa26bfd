/*
 * Binds the equipment widgets of a screen's layout and redraws them from a ShiftHorseOp, which
 * supplies the prices, levels and gains. Find has to come first: it fills the handles and records
 * the bar rectangles that the later calls build on. Select sets equipName, and ShowOwned and
 * ShowUpdateOFF read it to decide which equipment's figures to print, so a change of selection
 * shows in the texts only after the next of those calls. PressLook and ReleaseLook work as a pair
 * through m_pressedLook.
 */
#include "ui/HorseEquipPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/ButtonUpDownState.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/UI_Logic.hpp"

namespace {
// Button and bar names by EQUIP_NAME (rein, saddle, shoe, whip).
constexpr std::array<const char*, EQUIP_COUNT> kButtonNames{"rein", "saddle", "shoe", "whip"};
constexpr std::array<const char*, EQUIP_COUNT> kIconPaths{"childOfRein", "childOfSaddle", "childOfShoe",
                                                          "childOfWhip"};
// Of a pressed icon the level bar fill (texture 3) shrinks in place; the others sink together.
constexpr int kShrunkInPlace = 3;
constexpr std::array<const char*, EQUIP_COUNT> kBarPaths{
    "childOfRein/textureRein", "childOfSaddle/textureSaddle", "childOfShoe/textureShoe",
    "childOfWhip/textureWhip"};
// Remark and PayText return references, so their fallback has to be an object that outlives the
// call.
const std::string kEmpty;
} // namespace

// Looks everything up by path below the screen. An empty `icons` means the icons sit directly
// under objDisplay; otherwise they are under the given path, while the texts are read from
// objDisplay in both cases.
void HorseEquipPanel::Find(const UI_Logic& s, const std::string& icons, PayPlace enable, PayPlace disable) {
    m_enable = enable;
    m_disable = disable;
    const std::string base = icons.empty() ? "objDisplay/" : icons + "/";
    for (int e = 0; e < EQUIP_COUNT; ++e) {
        const size_t i = static_cast<size_t>(e);
        m_buttons[i] = s.FindObject(std::string("objOperateUiParent/") + kButtonNames[i])
                           .GetComponent<eng::GUITexture>();
        m_bars[i] = s.FindObject(base + kBarPaths[i]).GetComponent<eng::GUITexture>();
        m_icons[i].clear();
        // The parts are kept in child order, because kShrunkInPlace is a position in this list.
        // Children without a GUITexture are skipped and take no position.
        for (eng::Transform* part : s.FindObject(base + kIconPaths[i]).transform().children())
            if (auto* t = part->gameObject().GetComponent<eng::GUITexture>()) m_icons[i].emplace_back(t);
    }
    // Height of a completely filled bar: a background 100 pixels high gives 85 with kBarShare at
    // 0.85.
    height =
        s.FindObject(base + "heightEquipBackgroundBar").GetComponent<eng::GUITexture>()->pixelRect().height *
        kBarShare;
    // The layout's rectangles are remembered here so that ShowLevels starts from them each time
    // and repeated refreshes do not add up.
    for (size_t i = 0; i < m_bars.size(); ++i) {
        m_barRects[i] = m_bars[i]->pixelRect();
        m_barRects[i].height = height;
    }
    auto text = [&](const char* n) {
        return s.FindObject(std::string("objDisplay/") + n).GetComponent<eng::GUIText>();
    };
    textPay = text("textPay");
    textLevelValue = text("textLevelValue");
    textRemark = text("textRemark");
    SpeedOFF = text("SpeedOFF");
    PowerOFF = text("PowerOFF");
    StaminaOFF = text("StaminaOFF");
    oSmallCoinFlag = &s.FindObject("objDisplay/oSmallCoinFlag");
    m_pay = &s.FindObject("objOperateUiParent/pay");
    textureSelect = s.FindObject("textures/textureSelect").GetComponent<eng::GUITexture>()->texture();
    textureNoSelect = s.FindObject("textures/textureNoSelect").GetComponent<eng::GUITexture>()->texture();
}

// The old button is unmarked before the new one is marked. Selecting the same equipment again
// therefore still ends with it marked.
void HorseEquipPanel::Select(EQUIP_NAME e) {
    m_buttons[static_cast<size_t>(equipName)]->SetTexture(textureNoSelect);
    equipName = e;
    m_buttons[static_cast<size_t>(equipName)]->SetTexture(textureSelect);
}

// Builds a fresh list of raw pointers for the press helpers; it is meant for immediate use, as the
// panel itself holds the handles.
std::vector<eng::GUITexture*> HorseEquipPanel::Icon(EQUIP_NAME e) const {
    std::vector<eng::GUITexture*> parts;
    for (const auto& t : m_icons[static_cast<size_t>(e)])
        if (t) parts.push_back(t.get());
    return parts;
}

void HorseEquipPanel::PressLook(EQUIP_NAME e) {
    // A press that arrives while the shared flag is set is dropped without touching m_pressedLook,
    // so the matching release finds nothing to undo.
    if (ButtonUpDownState::bArrDown) return;
    const eng::Rect r = m_buttons[static_cast<size_t>(e)]->pixelRect();
    ButtonUpDownState::BtnDownState(Icon(e), kShrunkInPlace, false, r.x, r.y, true);
    m_pressedLook = static_cast<int>(e);
}

void HorseEquipPanel::ReleaseLook(EQUIP_NAME e) {
    // Undoes the look just for the equipment recorded by PressLook; releasing another one, or
    // releasing twice, does nothing.
    if (m_pressedLook != static_cast<int>(e)) return;
    ButtonUpDownState::BtnUpState(Icon(e), true);
    m_pressedLook = -1;
}

// Moves the mark to the equipment that op proposes. Price, value and gains are not redrawn here,
// so a ShowOwned should follow.
void HorseEquipPanel::ShiftRequireUpEuip(ShiftHorseOp& op) {
    Select(op.GetRequireUpEquipIndex());
}

void HorseEquipPanel::ShowOwned(const ShiftHorseOp& op) {
    textLevelValue->SetText(op.GetEquipUpdateValue(equipName));
    const int price = op.GetEquipUpdatePay(equipName);
    // A price of -1 stands for an equipment with no further level to buy, so it must not be
    // printed as a number.
    if (price == -1) {
        textPay->SetText("max up");
        DisablePay();
    } else {
        textPay->SetText(std::to_string(price));
        EnablePay();
    }
    ShowLevels(op);
}

void HorseEquipPanel::ShowLevels(const ShiftHorseOp& op) {
    for (int e = 0; e < EQUIP_COUNT; ++e) {
        eng::Rect r = m_barRects[static_cast<size_t>(e)];
        // Each level adds a fifth of the full height: with height 85, level 3 gives 51 and level 5
        // fills the bar. Level 0 gives a bar of no height.
        r.height = height * static_cast<float>(op.GetEquipLevel(static_cast<EQUIP_NAME>(e))) * 0.2f;
        m_bars[static_cast<size_t>(e)]->SetPixelRect(r);
    }
}

void HorseEquipPanel::EnablePay() {
    textPay->transform().SetPosition(m_enable.position);
    m_pay->SetActive(true);
    oSmallCoinFlag->SetActive(true);
    textLevelValue->gameObject().SetActive(true);
}

void HorseEquipPanel::DisablePay() {
    textPay->transform().SetPosition(m_disable.position);
    oSmallCoinFlag->SetActive(false);
}

void HorseEquipPanel::ShowUpdateOFF(const ShiftHorseOp& op) {
    PowerOFF->SetText(op.GetEquipPowerOFFValue(equipName));
    SpeedOFF->SetText(op.GetEquipSpeedOFFValue(equipName));
    StaminaOFF->SetText(op.GetEquipStaminaOFFValue(equipName));
    for (auto* t : {PowerOFF.get(), SpeedOFF.get(), StaminaOFF.get()})
        t->gameObject().SetActive(true);
}

void HorseEquipPanel::DisableOFFObject() {
    // Texts that have not been found are skipped, so hiding the gains needs no earlier Find.
    for (auto* t : {PowerOFF.get(), SpeedOFF.get(), StaminaOFF.get()})
        if (t) t->gameObject().SetActive(false);
}

void HorseEquipPanel::SetRemark(const std::string& text) {
    if (textRemark) textRemark->SetText(text);
}
const std::string& HorseEquipPanel::Remark() const {
    return textRemark ? textRemark->text() : kEmpty;
}
const std::string& HorseEquipPanel::PayText() const {
    return textPay ? textPay->text() : kEmpty;
}
