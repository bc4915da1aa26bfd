/*
 * Fills the shared horse panel of a screen. Find looks up the widgets under the screen's display
 * path and records the full size of each stat bar; Show then scales the bars from those records
 * and writes the horse's figures, ending with the totals. ShowTotals can also be called alone when
 * just the coins or stars have changed. Both do nothing until Find has run.
 */
#include "ui/HorsePanel.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "services/GameServices.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/ShiftHorseOp.hpp"
#include "ui/UI_Logic.hpp"

namespace {
template <class T> T* Part(const UI_Logic& s, const std::string& path) {
    T* c = s.FindObject(path).GetComponent<T>();
    return c;
}
// Works on a copy, so the recorded full rectangle passed in stays unchanged.
eng::Rect WithWidth(eng::Rect r, float w) {
    r.width = w;
    return r;
}
} // namespace

void HorsePanel::Find(const UI_Logic& s, const std::string& d, float barShare) {
    textHorseName = Part<eng::GUIText>(s, d + "/textHorseName");
    textSpeedValue = Part<eng::GUIText>(s, d + "/textSpeedValue");
    textPowerValue = Part<eng::GUIText>(s, d + "/textPowerValue");
    textStaminaValue = Part<eng::GUIText>(s, d + "/textStaminaValue");
    textCoin = Part<eng::GUIText>(s, d + "/textCoin");
    textStar = Part<eng::GUIText>(s, d + "/textStar");
    textureSpeed = Part<eng::GUITexture>(s, d + "/textureSpeed");
    texturePower = Part<eng::GUITexture>(s, d + "/texturePower");
    textureStamina = Part<eng::GUITexture>(s, d + "/textureStamina");
    for (int i = 0; i < STAR_COUNT; ++i)
        arrHorseStar[static_cast<size_t>(i)] =
            Part<eng::GUITexture>(s, d + "/arrHorseStar/star" + std::to_string(i + 1));
    // The full width must be known before the three rectangles below are built. A background 200
    // pixels wide with a barShare of 0.855 gives 171.
    width = Part<eng::GUITexture>(s, d + "/widthOfBackgroundBar")->pixelRect().width * barShare;
    rectOfSpeed = WithWidth(textureSpeed->pixelRect(), width);
    rectOfPower = WithWidth(texturePower->pixelRect(), width);
    rectOfStamina = WithWidth(textureStamina->pixelRect(), width);
}

void HorsePanel::Show(const ShiftHorseOp& op) {
    // One handle stands for the whole panel, since Find fills them all together.
    if (!textHorseName) return;
    // The percent getters are used as fractions of the full width: 0.5 of 171 gives a bar of 85.5.
    // Starting from the recorded rectangle keeps the bar's position and height as laid out.
    textureSpeed->SetPixelRect(WithWidth(rectOfSpeed, op.GetHorseSpeedPercent() * width));
    texturePower->SetPixelRect(WithWidth(rectOfPower, op.GetHorsePowerPercent() * width));
    textureStamina->SetPixelRect(WithWidth(rectOfStamina, op.GetHorseStaminaPercent() * width));
    textSpeedValue->SetText(std::to_string(op.GetHorseSpeed()));
    textPowerValue->SetText(std::to_string(op.GetHorsePower()));
    textStaminaValue->SetText(std::to_string(op.GetHorseStamina()));
    textHorseName->SetText(op.GetHorseName());
    // Four base stars with equipment levels 4, 4, 4 and 3 reach the sum of 15 and light five
    // stars; a sum of 14 leaves four. The loop stops at STAR_COUNT, so a count above seven simply
    // lights them all.
    const int lit = op.GetHorseStarCount() + (op.GetHorseToolEquipLevel() >= EXTRA_STAR_EQUIP_LEVEL ? 1 : 0);
    for (int i = 0; i < STAR_COUNT; ++i)
        arrHorseStar[static_cast<size_t>(i)]->SetTexture(i < lit ? DynamicLoadUI::kLightStar
                                                                 : DynamicLoadUI::kGrayStar);
    ShowTotals();
}

void HorsePanel::ShowTotals() {
    if (!textCoin) return;
    textCoin->SetText(game::Services().gameData.ShowCoin());
    textStar->SetText(game::Services().gameData.ShowStar());
}
