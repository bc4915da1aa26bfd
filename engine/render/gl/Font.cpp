/*
 * Bakes the glyphs of one TrueType file into square coverage atlases, one for each baked size
 * asked for, and keeps them until the font dies. The constructor loads the file; AtlasFor then
 * rounds the wanted size with BakedSize and packs an atlas if that step has none yet. The renderer
 * uploads the coverage and calls DropCoverage, after which the glyph table still serves layout.
 * Kerning and NextCodepoint help the layout step, the first with a cache of its own, the second
 * with no state at all.
 */
#include "engine/render/gl/Font.hpp"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace eng {
namespace {

// Must stay in ascending order, since BakedSize takes the first step that is large enough.
constexpr std::array<int, 15> kBakedSizes = {8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 64, 80, 96, 128};

struct Range {
    int first, count;
};
// First code point and count: 32..126, 160..383, 0x2013..0x2026 and 0x20AC, 340 glyphs together.
// AtlasFor walks this table once to pack and again to read back, so both walks must see the same
// order.
constexpr Range kRanges[] = {{32, 95}, {160, 224}, {0x2013, 20}, {0x20AC, 1}};

// Shared by all fonts, so atlases of two fonts never collide in a cache keyed by id.
std::atomic<uint64_t> g_nextAtlasId{1};

} // namespace

struct Font::Impl {
    // stbtt_fontinfo keeps a pointer into these bytes, so they must stay unchanged for as long as
    // info is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

const Glyph* FontAtlas::Find(uint32_t cp) const {
    auto it = glyphs.find(cp);
    return it == glyphs.end() ? nullptr : &it->second;
}

Font::Font(const std::string& path) : m_impl(std::make_unique<Impl>()), m_path(path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FontError("font " + path + " cannot be opened");
    m_impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(m_impl->data.data(), 0);
    if (m_impl->data.size() < 12 || offset < 0 || !stbtt_InitFont(&m_impl->info, m_impl->data.data(), offset))
        throw FontError("font " + path + " is not a TrueType font");
}

Font::~Font() = default;

std::string Font::FindDefaultFontFile() {
    // An empty variable counts as unset. A set one that cannot be opened throws instead of falling
    // back to the list below.
    if (const char* env = std::getenv("TROTVALE_FONT"); env && *env) {
        if (std::ifstream(env)) return env;
        throw FontError(std::string("TROTVALE_FONT=") + env + " cannot be opened");
    }
    const char* places[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
        "/Library/Fonts/DejaVuSans.ttf",
        "/system/fonts/DejaVuSans.ttf",
    };
    std::string tried;
    for (const char* p : places) {
        if (std::ifstream(p)) return p;
        tried += std::string("\n  ") + p;
    }
    throw FontError(
        "the DejaVu Sans font is missing (install fonts-dejavu-core, or set TROTVALE_FONT); looked in:" +
        tried);
}

// Rounds up to a step, with half a pixel of tolerance: 14.4 gives 14 because 14 >= 13.9, while
// 14.6 gives 16. Sizes beyond the last step get 128 and are drawn enlarged.
int Font::BakedSize(float pixelSize) {
    for (int s : kBakedSizes)
        if (static_cast<float>(s) >= pixelSize - 0.5f) return s;
    return kBakedSizes.back();
}

// The caller holds a const atlas, so the font finds its own mutable one by size and compares
// addresses; an atlas of another font is left alone. Swapping with an empty vector gives the
// memory back, which clear() would not.
void Font::DropCoverage(const FontAtlas& atlas) {
    auto it = m_atlases.find(atlas.pixelSize);
    if (it != m_atlases.end() && it->second.get() == &atlas)
        std::vector<uint8_t>().swap(it->second->coverage);
}

// The returned reference survives later bakes because the map holds each atlas through a
// unique_ptr. The slot is filled only at the end, so a bake that throws leaves it null and the
// next call tries again.
const FontAtlas& Font::AtlasFor(float pixelSize) {
    const int size = BakedSize(pixelSize);
    auto& slot = m_atlases[size];
    if (slot) return *slot;
    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize = size;
    atlas->id = g_nextAtlasId++;
    // Sizes up to 24 are rasterised at twice the resolution on both axes; from 28 up the plain
    // size is used.
    const int oversample = size <= 24 ? 2 : 1;
    std::vector<stbtt_packedchar> packed;
    // Tries 256, 512 and so on until the glyphs fit, with a fresh zeroed bitmap each time. Side
    // 4096 ends the loop whatever the packer reports.
    for (int side = 256;; side *= 2) {
        atlas->width = side;
        atlas->height = side;
        std::vector<uint8_t> topDown(static_cast<size_t>(side) * static_cast<size_t>(side));
        stbtt_pack_context ctx;
        // One pixel of padding keeps linear filtering from picking up a neighbouring glyph.
        if (!stbtt_PackBegin(&ctx, topDown.data(), side, side, 0, 1, nullptr))
            throw FontError("font atlas: out of memory");
        stbtt_PackSetOversampling(&ctx, static_cast<unsigned>(oversample), static_cast<unsigned>(oversample));
        size_t total = 0;
        for (const Range& r : kRanges)
            total += static_cast<size_t>(r.count);
        // Sized in full before the ranges take pointers into it; growing it afterwards would leave
        // them dangling.
        packed.assign(total, stbtt_packedchar{});
        std::vector<stbtt_pack_range> ranges;
        size_t at = 0;
        for (const Range& r : kRanges) {
            stbtt_pack_range pr{};
            pr.font_size = static_cast<float>(size);
            pr.first_unicode_codepoint_in_range = r.first;
            pr.num_chars = r.count;
            pr.chardata_for_range = &packed[at];
            at += static_cast<size_t>(r.count);
            ranges.push_back(pr);
        }
        const int ok = stbtt_PackFontRanges(&ctx, m_impl->data.data(), 0, ranges.data(),
                                            static_cast<int>(ranges.size()));
        stbtt_PackEnd(&ctx);
        if (!ok && side < 4096) continue;
        // GL textures start at the bottom row.
        atlas->coverage.resize(topDown.size());
        for (int y = 0; y < side; ++y)
            std::copy_n(&topDown[static_cast<size_t>(side - 1 - y) * static_cast<size_t>(side)], side,
                        &atlas->coverage[static_cast<size_t>(y) * static_cast<size_t>(side)]);
        break;
    }
    size_t at = 0;
    for (const Range& r : kRanges)
        for (int i = 0; i < r.count; ++i, ++at) {
            // Starting the pen at zero makes the quad relative to the baseline origin and leaves
            // the advance in px.
            float px = 0, py = 0;
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(packed.data(), atlas->width, atlas->height, static_cast<int>(at), &px, &py,
                                &q, 0);
            Glyph g;
            g.x0 = q.x0;
            g.x1 = q.x1;
            // Negating also swaps the ends: a quad from -10 to 2 in stb's terms becomes y0 = -2,
            // y1 = 10.
            g.y0 = -q.y1; // stb's y grows downwards
            g.y1 = -q.y0;
            g.u0 = q.s0;
            g.u1 = q.s1;
            g.v0 = 1.0f - q.t1; // the atlas was flipped to bottom-up
            g.v1 = 1.0f - q.t0;
            g.advance = px;
            atlas->glyphs.emplace(static_cast<uint32_t>(r.first + i), g);
        }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&m_impl->info, &ascent, &descent, &gap);
    // The packer scales a positive font size the same way, so the line metrics match the baked
    // glyphs.
    const float scale = stbtt_ScaleForPixelHeight(&m_impl->info, static_cast<float>(size));
    atlas->ascent = static_cast<float>(ascent) * scale;
    atlas->descent = static_cast<float>(descent) * scale;
    slot = std::move(atlas);
    return *slot;
}

// Caches the value in font units, so one entry serves each baked size and only the scale differs.
// The pair is ordered: (a, b) and (b, a) have separate keys. Though const, this writes m_kerning.
float Font::Kerning(const FontAtlas& atlas, uint32_t a, uint32_t b) const {
    const uint64_t key = (static_cast<uint64_t>(a) << 32) | b;
    auto it = m_kerning.find(key);
    if (it == m_kerning.end())
        it = m_kerning
                 .emplace(key, stbtt_GetCodepointKernAdvance(&m_impl->info, static_cast<int>(a),
                                                             static_cast<int>(b)))
                 .first;
    return static_cast<float>(it->second) *
           stbtt_ScaleForPixelHeight(&m_impl->info, static_cast<float>(atlas.pixelSize));
}

// Needs i < s.size() on entry and moves i by at least one byte, so a loop over the text ends even
// on malformed input.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c >= 0xF0 && c < 0xF8) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t cp = c & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so C3 41 reads as U+FFFD followed by 'A'.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3Fu);
    }
    return cp;
}

} // namespace eng
