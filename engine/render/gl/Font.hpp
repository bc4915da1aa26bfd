#pragma once
// A TrueType font (stb_truetype) with glyph atlases baked on demand per pixel size.
//
// Design: sizes are baked at a few fixed steps (8 .. 128 px) and drawn scaled to the exact size asked
// for, so a game that scales its layouts to every screen size does not bake a new atlas for each. Each
// atlas holds printable ASCII, Latin-1 and Latin Extended-A and common punctuation; other characters
// draw as nothing.
#include "engine/math/Math.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Glyph {
    // Quad relative to the pen on the baseline, y up, in atlas pixels.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
};

struct FontAtlas {
    int pixelSize = 0; // the baked size
    int width = 0, height = 0;
    std::vector<uint8_t> coverage; // one byte per pixel, bottom row first; empty once uploaded
    std::unordered_map<uint32_t, Glyph> glyphs;
    float ascent = 0, descent = 0; // baked pixels; descent is negative
    uint64_t id = 0;               // unique, for GPU caches
    const Glyph* Find(uint32_t codepoint) const;
};

class Font {
public:
    // Reads the font file; throws FontError when it is missing or not a font.
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans from the system font folders (or $TROTVALE_FONT when set). Throws FontError naming
    // every place looked in when it is absent.
    static std::string FindDefaultFontFile();

    // The atlas used for text of `pixelSize` pixels (baked on first use).
    const FontAtlas& AtlasFor(float pixelSize);
    // Frees an atlas's coverage once the renderer holds it as a texture; layout needs only the glyphs.
    void DropCoverage(const FontAtlas& atlas);
    // Extra advance between two characters, in pixels of the atlas.
    float Kerning(const FontAtlas& atlas, uint32_t a, uint32_t b) const;
    const std::string& path() const { return m_path; }
    size_t atlasCount() const { return m_atlases.size(); }

    static int BakedSize(float pixelSize);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_path;
    std::unordered_map<int, std::unique_ptr<FontAtlas>> m_atlases;
    // Kerning in font units by pair (a << 32 | b): the font's tables are slow to search per glyph.
    mutable std::unordered_map<uint64_t, int> m_kerning;
};

// Next code point of UTF-8 text at `i` (advanced); malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i);

} // namespace eng
