#pragma once
// A screen-space image: a texture (by resource path, "Texture/btn_start") drawn into the element's
// rectangle, tinted by its colour and alpha. White (1, 1, 1, 1) draws the texture unchanged; an empty
// texture name draws a plain rectangle of the colour.
//
// Prefab fields: { "type": "GUITexture", "texture": "Texture/btn", "rect": [x, y, w, h],
//                  "color": [r, g, b] or [r, g, b, a], "alpha": a, "depth": d, "enabled": true }
#include "engine/gui/GUIElement.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace eng {

class GUITexture : public GUIElement {
public:
    const std::string& texture() const { return m_texture; }
    void SetTexture(std::string path) { m_texture = std::move(path); }

    void ReadFields(const nlohmann::json& fields);

private:
    std::string m_texture;
};

} // namespace eng
