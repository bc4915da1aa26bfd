#pragma once
// Places the glyphs of a GUI text: lines split at '\n', each aligned on its own inside the rectangle,
// the block aligned vertically. A rectangle of zero size is a point the block aligns around.
#include "engine/gui/GUIText.hpp"
#include "engine/gui/Rect.hpp"
#include "engine/render/gl/Font.hpp"

#include <string>
#include <vector>

namespace eng {

struct GlyphQuad {
    Vector2 p0, p1;   // screen pixels, bottom-left and top-right
    Vector2 uv0, uv1; // atlas
};

struct TextStyle {
    float pixelSize = 16.0f;
    float lineSpacing = 1.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    Vector2 scale{1.0f}; // multiplies the drawn glyphs (not the rectangle)
};

struct TextBlockSize {
    float width = 0.0f;  // widest line, drawn pixels
    float height = 0.0f; // first line's full height plus the line advances
    int lines = 0;
};

class TextLayout {
public:
    // Appends the quads; returns the atlas they sample.
    static const FontAtlas& Layout(Font& font, const std::string& text, const TextStyle& style,
                                   const Rect& rect, std::vector<GlyphQuad>& out);
    static TextBlockSize Measure(Font& font, const std::string& text, const TextStyle& style);
};

} // namespace eng
