#pragma once
// The sun: one directional light shining along its object's forward axis. Ambient light and fog are
// scene-wide (RenderSettings).
//
// Design: the game's looks need a single sun; when several lights are enabled the renderer uses the
// brightest (largest intensity) and ignores the rest, which keeps the shaders one-light simple.
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace eng {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Vector4 color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool isActiveAndEnabled() const;
    // World direction the light travels in.
    Vector3 direction() const;

    void OnAttach() override;
    void OnDetach() override;

private:
    bool m_enabled = true;
};

} // namespace eng
