#pragma once
// A screen-space image: a texture (by resource path, "Texture/btn_start") drawn into the element's
// rectangle, tinted by its colour and alpha. White (1, 1, 1, 1) draws the texture unchanged; an empty
// texture name draws a plain rectangle of the colour.
//
// A layout that names a texture nobody can provide fails when it is instantiated, naming the file, the
// object and the field, instead of drawing nothing later. The gui module cannot see the texture registry
// (it lives in render, which depends on gui), so render installs the check (SetTextureCheck).
//
// Prefab fields: { "type": "GUITexture", "texture": "Texture/btn", "rect": [x, y, w, h],
//                  "color": [r, g, b] or [r, g, b, a], "alpha": a, "depth": d, "enabled": true }
#include "engine/gui/GUIElement.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace eng {

class GUITexture : public GUIElement {
public:
    const std::string& texture() const { return m_texture; }
    void SetTexture(std::string path) { m_texture = std::move(path); }

    void ReadFields(const nlohmann::json& fields);

    // Returns an empty string when the texture `path` can be loaded, else why not. Without a check
    // (gui alone, as in its own tests) every name is accepted.
    using TextureCheck = std::function<std::string(const std::string& path)>;
    static void SetTextureCheck(TextureCheck check);

private:
    std::string m_texture;
};

} // namespace eng
