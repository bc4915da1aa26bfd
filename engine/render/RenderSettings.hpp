#pragma once
// Scene-wide look: ambient light, distance fog and the sky gradient that "Skybox" cameras clear to.
// Class-wide, as the game sets it once per scene; Reset() restores the defaults.
#include "engine/math/Math.hpp"

namespace eng {

enum class FogMode {
    Linear,             // 0 at fogStartDistance .. full at fogEndDistance
    Exponential,        // 1 - exp(-density * d)
    ExponentialSquared, // 1 - exp(-(density * d)^2)
};

class RenderSettings {
public:
    static Vector4 ambientLight; // added to every lit surface, whatever its facing
    static bool fog;
    static Vector4 fogColor;
    static FogMode fogMode;
    static float fogStartDistance; // linear fog, in units along the view
    static float fogEndDistance;
    static float fogDensity;        // exponential fogs
    static Vector4 skyTopColor;     // straight up
    static Vector4 skyHorizonColor; // at the horizon and (a little darker) below it

    // How much fog covers a point `distance` away: 0 (clear) .. 1 (fog colour only).
    static float FogFactor(float distance);
    static void Reset();
};

} // namespace eng
