#pragma once
// The shared pressed look of a composite button (up to nLen textures that move together) and of a
// pressed text. Class-wide only: one composite button and one text can be shown pressed at a time, and
// the saved rectangles and scale are shared by every screen.
#include "engine/math/Math.hpp"

#include <array>
#include <vector>

namespace eng {
class GUITexture;
class Transform;
} // namespace eng

class ButtonUpDownState {
public:
    static constexpr int nLen = 4;
    static constexpr float N = 0.9f;
    // Offsets of the other textures of a pressed composite button, as fractions of the pressed
    // button's own rectangle x (left side, right side) and y.
    static constexpr float kLeftSideShift = 0.102f;
    static constexpr float kRightSideShift = 0.05f;
    static constexpr float kTopShift = 0.02f;
    // How far texture 1 of an equipment button rises when pressed (screen fraction).
    static constexpr float kEquipRise = 0.005f;

    static inline bool bArrDown = false;
    static inline std::array<float, nLen> arrLeft{}, arrTop{}, arrWidth{}, arrHeight{};
    static inline eng::Vector3 vtOriYellowPos{0.0f};
    static inline float scale_x = 0.0f;
    static inline float scale_y = 0.0f;
    static inline bool bScale = false;

    static void BtnDownState(const std::vector<eng::GUITexture*>& btn, int iSpecTextrue, bool bLeftSide,
                             float left, float top, bool bEquipUp);
    static void BtnUpState(const std::vector<eng::GUITexture*>& btn, bool bEquipUp);
    static void DownStateOfText(eng::Transform& text);
    static void UpStateOfText(eng::Transform& text);
    static void ResetClassState();
};
