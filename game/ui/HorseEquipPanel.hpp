#pragma once
// The equipment half of the horse panel that the horse upgrade and horse selection screens share: the
// four equipment buttons with the selected one marked, the equipment level bars, the price of the next
// level (or "max up"), the gains of one level, the gains flashed after an upgrade and the message line.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/Rect.hpp"
#include "progress/Equip.hpp"

#include <array>
#include <string>
#include <vector>

class ShiftHorseOp;
class UI_Logic;

class HorseEquipPanel {
public:
    static constexpr float kBarShare = 0.85f;
    // Where the price stands with and without its coin icon (screen fractions and depth). The scale
    // that goes with each place squeezed a text of this engine out of shape (our texts scale with
    // their object), so the price keeps the layout's size.
    struct PayPlace {
        eng::Vector3 position;
        eng::Vector3 scale;
    };

    EQUIP_NAME equipName = EQUIP_NAME::enum_equip_rein;

    // `icons` is the path of the equipment icons' parent ("" when they sit under objDisplay).
    void Find(const UI_Logic& screen, const std::string& icons, PayPlace enable, PayPlace disable);
    void Select(EQUIP_NAME e);
    // The pressed look of equipment e's composite icon (its four textures sink, the icon rises), and
    // back. One icon at a time shows pressed.
    void PressLook(EQUIP_NAME e);
    void ReleaseLook(EQUIP_NAME e);
    void ShiftRequireUpEuip(ShiftHorseOp& op);
    // Price, gains and level bars of the horse in front (owned).
    void ShowOwned(const ShiftHorseOp& op);
    void ShowLevels(const ShiftHorseOp& op);
    void EnablePay();
    void DisablePay();
    void ShowUpdateOFF(const ShiftHorseOp& op);
    void DisableOFFObject();
    void SetRemark(const std::string& text);
    const std::string& Remark() const;
    const std::string& PayText() const;

private:
    std::array<eng::Handle<eng::GUITexture>, EQUIP_COUNT> m_buttons, m_bars;
    std::array<eng::Rect, EQUIP_COUNT> m_barRects{};
    // Each equipment's composite icon: frame, icon, level bar back, level bar fill.
    std::array<std::vector<eng::Handle<eng::GUITexture>>, EQUIP_COUNT> m_icons;
    std::vector<eng::GUITexture*> Icon(EQUIP_NAME e) const;
    int m_pressedLook = -1; // the equipment shown pressed

    eng::Handle<eng::GUIText> textPay, textLevelValue, textRemark, SpeedOFF, PowerOFF, StaminaOFF;
    eng::Handle<eng::GameObject> oSmallCoinFlag, m_pay;
    std::string textureSelect, textureNoSelect;
    float height = 0.0f;
    PayPlace m_enable{}, m_disable{};
};
