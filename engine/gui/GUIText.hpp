#pragma once
// A screen-space text, laid out inside the element's rectangle by its alignment. A rectangle of zero
// size places the text at the point (anchor + x, y), aligned around it. Lines are separated by '\n' and
// spaced by fontSize x lineSpacing. The object's local scale x and y multiply the drawn size (the pressed
// look of a text button shrinks it to 90 %); the rectangle stays as it is.
//
// Prefab fields: { "type": "GUIText", "text": "Start", "fontSize": 24, "alignment": "MiddleCenter",
//                  "lineSpacing": 1, "font": "", "rect": [x, y, w, h], "color": [r, g, b, a],
//                  "alpha": a, "depth": d, "enabled": true }
// "font" empty means the renderer's default font.
#include "engine/gui/GUIElement.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

std::optional<TextAlignment> ParseTextAlignment(std::string_view name);
const char* TextAlignmentName(TextAlignment a);

class GUIText : public GUIElement {
public:
    static constexpr int kDefaultFontSize = 16;

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size > 0 ? size : kDefaultFontSize; }
    TextAlignment alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment a) { m_alignment = a; }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s) { m_lineSpacing = s; }
    const std::string& font() const { return m_font; }
    void SetFont(std::string font) { m_font = std::move(font); }
    // Local scale x, y: the factor the renderer applies to glyphs.
    Vector2 drawScale() const;

    void ReadFields(const nlohmann::json& fields);

private:
    std::string m_text;
    std::string m_font;
    int m_fontSize = kDefaultFontSize;
    TextAlignment m_alignment = TextAlignment::UpperLeft;
    float m_lineSpacing = 1.0f;
};

} // namespace eng
