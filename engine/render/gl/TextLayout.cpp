/*
 * Turns a string into textured glyph quads in screen space, or just into the size it would take.
 * Both entry points derive the same scale factors from the style and walk the text line by line,
 * summing advances and kerning. Layout first measures the whole block to find its top edge, then
 * each line again to find its left edge, and then walks the glyphs with a pen. The measuring and
 * placing loops must treat kerning and missing glyphs alike, or centred and right-aligned lines
 * shift.
 */
#include "engine/render/gl/TextLayout.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

enum class HAlign { Left, Center, Right };
enum class VAlign { Upper, Middle, Lower };

// Both helpers rely on alignments being numbered row by row, three to a row: value 5 gives Right
// here and 5 / 3 = 1, Middle, in Vertical.
HAlign Horizontal(TextAlignment a) {
    static constexpr HAlign kTable[] = {HAlign::Left, HAlign::Center, HAlign::Right,
                                        HAlign::Left, HAlign::Center, HAlign::Right,
                                        HAlign::Left, HAlign::Center, HAlign::Right};
    return kTable[static_cast<int>(a)];
}

VAlign Vertical(TextAlignment a) {
    return static_cast<VAlign>(static_cast<int>(a) / 3);
}

struct Metrics {
    float k;       // drawn pixels per atlas pixel
    float advance; // baseline to baseline
    float ascent;
    float lineHeight;
};

Metrics MetricsFor(const FontAtlas& atlas, const TextStyle& s) {
    // Vertical scale picks the size; horizontal scale enters later as a stretch. A size of 24 on a
    // 32-pixel atlas gives k = 0.75.
    const float size = s.pixelSize * std::max(0.0f, s.scale.y);
    Metrics m;
    m.k = size / static_cast<float>(atlas.pixelSize);
    m.advance = size * s.lineSpacing;
    m.ascent = atlas.ascent * m.k;
    m.lineHeight = (atlas.ascent - atlas.descent) * m.k;
    return m;
}

// Width in drawn pixels of text[begin, end).
float LineWidth(Font& font, const FontAtlas& atlas, const std::string& text, size_t begin, size_t end,
                float k) {
    float w = 0.0f;
    uint32_t prev = 0;
    for (size_t i = begin; i < end;) {
        uint32_t cp = NextCodepoint(text, i);
        if (const Glyph* g = atlas.Find(cp)) {
            if (prev) w += font.Kerning(atlas, prev, cp);
            w += g->advance;
        }
        // A codepoint without a glyph adds no width yet still becomes prev, just as in Layout.
        prev = cp;
    }
    return w * k;
}

// Passes f each line's bounds without its line break: "a\r\nb\n" yields [0,1), [3,4) and an empty
// [5,5). Even empty text yields one line, so Measure counts at least one.
template <typename F> void ForEachLine(const std::string& text, F f) {
    size_t begin = 0;
    int index = 0;
    while (true) {
        size_t end = text.find('\n', begin);
        size_t stop = end == std::string::npos ? text.size() : end;
        size_t trimmed = (stop > begin && text[stop - 1] == '\r') ? stop - 1 : stop;
        f(begin, trimmed, index++);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
}

} // namespace

TextBlockSize TextLayout::Measure(Font& font, const std::string& text, const TextStyle& style) {
    const FontAtlas& atlas = font.AtlasFor(style.pixelSize * std::max(0.0f, style.scale.y));
    const Metrics m = MetricsFor(atlas, style);
    const float stretch = style.scale.y > 0.0f ? style.scale.x / style.scale.y : 0.0f;
    TextBlockSize size;
    ForEachLine(text, [&](size_t b, size_t e, int) {
        size.width = std::max(size.width, LineWidth(font, atlas, text, b, e, m.k) * stretch);
        ++size.lines;
    });
    size.height = m.lineHeight + static_cast<float>(size.lines - 1) * m.advance;
    return size;
}

const FontAtlas& TextLayout::Layout(Font& font, const std::string& text, const TextStyle& style,
                                    const Rect& rect, std::vector<GlyphQuad>& out) {
    const FontAtlas& atlas = font.AtlasFor(style.pixelSize * std::max(0.0f, style.scale.y));
    // Leaves before the division by scale.y below; the caller still gets an atlas.
    if (text.empty() || style.scale.x <= 0.0f || style.scale.y <= 0.0f) return atlas;
    const Metrics m = MetricsFor(atlas, style);
    const float stretch = style.scale.x / style.scale.y;
    const TextBlockSize block = Measure(font, text, style);
    const HAlign h = Horizontal(style.alignment);
    const VAlign v = Vertical(style.alignment);
    // A zero-size rectangle is a point: both edges collapse onto it and the same rules align around it.
    const float yLo = rect.yMin(), yHi = rect.yMax();
    // y grows upwards. With edges 100 and 200 and a block 40 high, top is 200, 170 or 140.
    float top = yHi;
    if (v == VAlign::Middle) top = (yLo + yHi) * 0.5f + block.height * 0.5f;
    if (v == VAlign::Lower) top = yLo + block.height;
    const float xLo = rect.xMin(), xHi = rect.xMax();

    ForEachLine(text, [&](size_t b, size_t e, int index) {
        const float width = LineWidth(font, atlas, text, b, e, m.k) * stretch;
        float x = xLo;
        if (h == HAlign::Center) x = (xLo + xHi) * 0.5f - width * 0.5f;
        if (h == HAlign::Right) x = xHi - width;
        // Whole pixels keep small text crisp.
        float penX = std::round(x);
        // Each baseline is rounded from its exact position, so errors do not add up: from 100 with
        // an advance of 18.4 they fall at 100, 82 and 63.
        const float baseline = std::round(top - m.ascent - static_cast<float>(index) * m.advance);
        uint32_t prev = 0;
        for (size_t i = b; i < e;) {
            uint32_t cp = NextCodepoint(text, i);
            const Glyph* g = atlas.Find(cp);
            if (!g) {
                prev = cp;
                continue;
            }
            if (prev) penX += font.Kerning(atlas, prev, cp) * m.k * stretch;
            // A glyph with no width, typically a space, gets no quad but still moves the pen.
            if (g->x1 > g->x0) {
                GlyphQuad q;
                q.p0 = {penX + g->x0 * m.k * stretch, baseline + g->y0 * m.k};
                q.p1 = {penX + g->x1 * m.k * stretch, baseline + g->y1 * m.k};
                q.uv0 = {g->u0, g->v0};
                q.uv1 = {g->u1, g->v1};
                out.push_back(q);
            }
            penX += g->advance * m.k * stretch;
            prev = cp;
        }
    });
    return atlas;
}

} // namespace eng
