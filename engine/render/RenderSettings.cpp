/*
 * Holds the scene-wide look settings and works out fog cover from them. Start-up and Reset() share
 * the constants below, but a new setting still needs a line in both places.
 */
#include "engine/render/RenderSettings.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// The defaults, in one place for the first start and for Reset().
const Vector4 kAmbient{0.4f, 0.42f, 0.46f, 1.0f};
const Vector4 kFogColor{0.62f, 0.7f, 0.78f, 1.0f};
const Vector4 kSkyTop{0.32f, 0.53f, 0.85f, 1.0f};
const Vector4 kSkyHorizon{0.78f, 0.86f, 0.93f, 1.0f};
constexpr float kFogStart = 0.0f, kFogEnd = 300.0f, kFogDensity = 0.01f;
} // namespace

Vector4 RenderSettings::ambientLight = kAmbient;
bool RenderSettings::fog = false;
Vector4 RenderSettings::fogColor = kFogColor;
FogMode RenderSettings::fogMode = FogMode::Linear;
float RenderSettings::fogStartDistance = kFogStart;
float RenderSettings::fogEndDistance = kFogEnd;
float RenderSettings::fogDensity = kFogDensity;
Vector4 RenderSettings::skyTopColor = kSkyTop;
Vector4 RenderSettings::skyHorizonColor = kSkyHorizon;

float RenderSettings::FogFactor(float d) {
    if (!fog) return 0.0f;
    d = std::max(0.0f, d);
    switch (fogMode) {
    case FogMode::Linear: {
        float span = fogEndDistance - fogStartDistance;
        // Equal or reversed distances would divide by zero or flip the ramp, so the fog becomes a
        // hard step at fogEndDistance.
        if (span <= 0.0f) return d >= fogEndDistance ? 1.0f : 0.0f;
        // With the default 0 and 300, a point 75 away gets 0.25.
        return std::clamp((d - fogStartDistance) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential:
        return 1.0f - std::exp(-fogDensity * d);
    case FogMode::ExponentialSquared:
        // Squaring thins the near fog: at density 0.01 and distance 50 this gives about 0.22,
        // against 0.39 for the plain exponential.
        return 1.0f - std::exp(-(fogDensity * d) * (fogDensity * d));
    }
    return 0.0f;
}

void RenderSettings::Reset() {
    ambientLight = kAmbient;
    fog = false;
    fogColor = kFogColor;
    fogMode = FogMode::Linear;
    fogStartDistance = kFogStart;
    fogEndDistance = kFogEnd;
    fogDensity = kFogDensity;
    skyTopColor = kSkyTop;
    skyHorizonColor = kSkyHorizon;
}

} // namespace eng
