#pragma once
// The horse information panel the three horse screens share: stat bars and values, name, the seven
// stars, the coin and star totals. Each screen finds it under its own display object and refreshes
// it for the horse in front of the camera.
#include "engine/core/Object.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/Rect.hpp"

#include <array>

class ShiftHorseOp;
class UI_Logic;

class HorsePanel {
public:
    static constexpr int STAR_COUNT = 7;
    // An extra star for a horse whose four equipment levels add up to this.
    static constexpr int EXTRA_STAR_EQUIP_LEVEL = 15;

    // Finds the panel under `display` (a path of the screen: "objDisplay", "objMainUi/objUiDisplay");
    // the bars are `barShare` of the full bar behind them.
    void Find(const UI_Logic& screen, const std::string& display, float barShare);
    void Show(const ShiftHorseOp& op);
    void ShowTotals();

private:
    eng::Handle<eng::GUIText> textHorseName, textSpeedValue, textPowerValue, textStaminaValue, textCoin,
        textStar;
    eng::Handle<eng::GUITexture> textureSpeed, texturePower, textureStamina;
    std::array<eng::Handle<eng::GUITexture>, STAR_COUNT> arrHorseStar;
    eng::Rect rectOfSpeed, rectOfPower, rectOfStamina;
    float width = 0.0f;
};
