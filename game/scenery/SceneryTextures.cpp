/*
 * Draws the scenery's images in code, from palettes and tiling noise. Each image is a function
 * from (u, v) to a colour; Add registers it under a texture name, and Paint runs it over the
 * pixels when the generator is called. Register adds the sets, skies, distance boards and
 * remaining images, and EnsureRegistered does so only when a probe texture cannot be loaded. The
 * sky palette also supplies the horizon and zenith colours, so those match the painted skies.
 */
#include "scenery/SceneryTextures.hpp"

#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/Textures.hpp"
#include "scenery/SceneryRules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

using eng::TexturePtr;
using eng::Vector4;
using eng::procedural::TileNoise;

namespace {

using ColourAt = std::function<Vector4(float u, float v)>;

TexturePtr Paint(const std::string& name, int w, int h, const ColourAt& at) {
    auto t = std::make_shared<eng::Texture>(name, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1, so a cast such as
            // v * 4 stays within 0 to 3.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            // The painters may overshoot, as when Shade brightens by more than 1, so the range is
            // enforced here for all of them.
            t->SetPixel(x, y, glm::clamp(at(u, v), Vector4(0.0f), Vector4(1.0f)));
        }
    t->Apply();
    return t;
}

// The generator holds its own copy of `at`, which therefore outlives the registering call.
void Add(const std::string& name, int w, int h, ColourAt at) {
    eng::Textures::RegisterGenerator(name, [w, h, at](const std::string& n) { return Paint(n, w, h, at); });
}

// Blends all four channels, alpha included; t outside 0 to 1 gives one of the two ends.
Vector4 Mix(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
// Scales only the colour and leaves alpha alone, so shading never makes a texture see-through.
Vector4 Shade(const Vector4& c, float k) {
    return Vector4(glm::vec3(c) * k, c.w);
}
// The same cell count scales the coordinates and goes to TileNoise, so the unit square spans a
// whole number of cells.
float Noise(float u, float v, int cells, uint32_t seed) {
    return TileNoise(u * static_cast<float>(cells), v * static_cast<float>(cells), cells, seed);
}

// ---- scenery sets ---------------------------------------------------------------------------------

struct SetPalette {
    // kSets fills these fields by position, so a change of their order must be made in each of its
    // rows too.
    Vector4 grass, grassStripe, dirt, infield, rail, standSeat, standRoof, hedge, hills;
};

// Meadow, autumn downs, heather vale, golden plains, winter park.
constexpr std::array<SetPalette, scenery::SCENCE_COUNT> kSets{{
    {{0.33f, 0.62f, 0.25f, 1},
     {0.38f, 0.68f, 0.28f, 1},
     {0.66f, 0.5f, 0.33f, 1},
     {0.36f, 0.66f, 0.3f, 1},
     {0.96f, 0.96f, 0.94f, 1},
     {0.2f, 0.38f, 0.7f, 1},
     {0.9f, 0.9f, 0.92f, 1},
     {0.16f, 0.42f, 0.17f, 1},
     {0.35f, 0.55f, 0.38f, 1}},
    {{0.45f, 0.55f, 0.24f, 1},
     {0.5f, 0.6f, 0.27f, 1},
     {0.6f, 0.38f, 0.24f, 1},
     {0.5f, 0.6f, 0.28f, 1},
     {0.97f, 0.95f, 0.9f, 1},
     {0.72f, 0.18f, 0.15f, 1},
     {0.95f, 0.92f, 0.85f, 1},
     {0.78f, 0.42f, 0.14f, 1},
     {0.58f, 0.5f, 0.3f, 1}},
    {{0.38f, 0.52f, 0.3f, 1},
     {0.42f, 0.57f, 0.33f, 1},
     {0.48f, 0.4f, 0.33f, 1},
     {0.42f, 0.55f, 0.35f, 1},
     {0.95f, 0.95f, 0.95f, 1},
     {0.2f, 0.5f, 0.35f, 1},
     {0.85f, 0.85f, 0.8f, 1},
     {0.5f, 0.3f, 0.52f, 1},
     {0.42f, 0.45f, 0.5f, 1}},
    {{0.62f, 0.64f, 0.3f, 1},
     {0.68f, 0.68f, 0.33f, 1},
     {0.83f, 0.7f, 0.45f, 1},
     {0.6f, 0.65f, 0.32f, 1},
     {0.98f, 0.97f, 0.92f, 1},
     {0.9f, 0.5f, 0.12f, 1},
     {0.98f, 0.95f, 0.85f, 1},
     {0.45f, 0.5f, 0.2f, 1},
     {0.75f, 0.62f, 0.4f, 1}},
    {{0.9f, 0.93f, 0.97f, 1},
     {0.84f, 0.88f, 0.95f, 1},
     {0.62f, 0.58f, 0.55f, 1},
     {0.87f, 0.9f, 0.96f, 1},
     {0.85f, 0.15f, 0.15f, 1},
     {0.3f, 0.32f, 0.4f, 1},
     {0.95f, 0.96f, 1.0f, 1},
     {0.2f, 0.35f, 0.3f, 1},
     {0.82f, 0.87f, 0.95f, 1}},
}};

// Returns the painter for texture k of a set. The lambdas copy the palette and the seed, so they
// do not depend on the arguments staying alive.
ColourAt SetTexture(const SetPalette& p, int k, uint32_t seed) {
    switch (k) {
    case scenery::TEX_GRASS: // mown bands with a fine blade noise
        return [p, seed](float u, float v) {
            // Four bands, an even number, so the colours still alternate where the texture
            // repeats. At v 0.3 the band is 1, which is odd and takes grassStripe.
            const bool band = static_cast<int>(v * 4.0f) % 2 == 0;
            const float n = 0.85f + 0.2f * Noise(u, v, 16, seed) + 0.06f * Noise(u, v, 64, seed + 1);
            return Shade(band ? p.grass : p.grassStripe, n);
        };
    case scenery::TEX_TRACK: // raked dirt: grooves along the track and hoof-print specks
        return [p, seed](float u, float v) {
            // Twelve whole sine periods across u bring the wave back to its start at the edge, so
            // the grooves show no seam.
            const float groove = 0.94f + 0.06f * std::sin(u * 2.0f * 3.14159f * 12.0f);
            const float speck = Noise(u, v, 64, seed) > 0.8f ? 0.9f : 1.0f;
            return Shade(p.dirt, (0.92f + 0.1f * Noise(u, v, 16, seed + 2)) * groove * speck);
        };
    case scenery::TEX_INFIELD: // a checker of mowing directions
        return [p, seed](float u, float v) {
            // The parity of column plus row makes the checker: u 0.3 and v 0.6 give 1 + 2 = 3, a
            // darker cell.
            const bool cell = (static_cast<int>(u * 4.0f) + static_cast<int>(v * 4.0f)) % 2 == 0;
            return Shade(p.infield, (cell ? 1.0f : 0.9f) * (0.9f + 0.14f * Noise(u, v, 16, seed)));
        };
    case scenery::TEX_RAIL: // painted wood, nearly plain
        return [p, seed](float u, float v) { return Shade(p.rail, 0.92f + 0.08f * Noise(u, v, 8, seed)); };
    case scenery::TEX_STAND: // rows of seats with spectators in many colours under a roof band
        return [p, seed](float u, float v) {
            // The roof cuts through row 8 at 0.6 of its height, below the 0.7 where faces begin,
            // so that row shows no faces.
            if (v > 0.86f) return p.standRoof;
            const int row = static_cast<int>(v * 10.0f);
            const float inRow = v * 10.0f - static_cast<float>(row);
            const int col = static_cast<int>(u * 32.0f);
            // Scaled by 32 cells, the sample falls on the whole numbers col and 2 * row. All
            // pixels of a seat thus share one value, which decides both whether it is taken and
            // the shirt's colour.
            const float h = Noise(static_cast<float>(col) / 32.0f, static_cast<float>(row) / 16.0f, 32, seed);
            const float inCol = u * 32.0f - static_cast<float>(col);
            const bool person = inRow > 0.25f && inRow < 0.9f && inCol > 0.2f && inCol < 0.8f && h > 0.3f;
            if (!person) return Shade(p.standSeat, inRow < 0.25f ? 0.6f : 1.0f);
            static constexpr std::array<Vector4, 6> kShirts{{{0.95f, 0.85f, 0.2f, 1},
                                                             {0.9f, 0.25f, 0.2f, 1},
                                                             {0.95f, 0.95f, 0.95f, 1},
                                                             {0.25f, 0.5f, 0.9f, 1},
                                                             {0.3f, 0.7f, 0.35f, 1},
                                                             {0.95f, 0.55f, 0.7f, 1}}};
            if (inRow > 0.7f) return Vector4(0.92f, 0.75f, 0.6f, 1); // faces
            // Multiplying by 97 spreads close values over different shirts; h 0.5 gives 48, and 48
            // % 6 picks the first.
            return kShirts[static_cast<size_t>(h * 97.0f) % kShirts.size()];
        };
    case scenery::TEX_HEDGE: // leaves: clumped noise
        return [p, seed](float u, float v) {
            // The weights add up to 1, so the coarse clumps and the fine leaves together stay in
            // the range of a single noise value.
            const float n = Noise(u, v, 8, seed) * 0.6f + Noise(u, v, 32, seed + 3) * 0.4f;
            return Shade(p.hedge, 0.7f + 0.5f * n);
        };
    default: // hills: soft large-scale noise
        return [p, seed](float u, float v) { return Shade(p.hills, 0.85f + 0.25f * Noise(u, v, 4, seed)); };
    }
}

void RegisterSets() {
    for (int s = 0; s < scenery::SCENCE_COUNT; ++s)
        for (int k = 0; k < scenery::TEXTURE_COUNT; ++k) {
            // Sets are 13 apart, which leaves room for k up to 6 and for the painters' offsets of
            // up to 3. Set 1 with texture 2 gets 116.
            const uint32_t seed = static_cast<uint32_t>(101 + 13 * s + k);
            // The stand has 32 seat columns. At 128 pixels each gets four, enough for a gap beside
            // the spectator; at 64 both pixels of a column would fall on the spectator.
            const int size = k == scenery::TEX_STAND ? 128 : 64;
            Add(scenery::ScenceTexturePath(s, k), size, size,
                SetTexture(kSets[static_cast<size_t>(s)], k, seed));
        }
}

// ---- skies ----------------------------------------------------------------------------------------

struct SkyLook {
    Vector4 horizon, zenith, cloud;
    float cover; // 0 clear .. 1 overcast
};

// Morning, noon, afternoon haze, sunset, overcast, dusk, winter pale, storm, golden hour.
constexpr std::array<SkyLook, scenery::SKY_COUNT> kSkies{{
    {{0.78f, 0.88f, 0.97f, 1}, {0.35f, 0.6f, 0.92f, 1}, {1, 1, 1, 1}, 0.35f},
    {{0.7f, 0.85f, 1.0f, 1}, {0.2f, 0.47f, 0.9f, 1}, {1, 1, 1, 1}, 0.2f},
    {{0.88f, 0.9f, 0.88f, 1}, {0.5f, 0.68f, 0.88f, 1}, {0.98f, 0.98f, 0.96f, 1}, 0.45f},
    {{1.0f, 0.66f, 0.38f, 1}, {0.36f, 0.38f, 0.7f, 1}, {1.0f, 0.78f, 0.62f, 1}, 0.4f},
    {{0.8f, 0.82f, 0.84f, 1}, {0.58f, 0.62f, 0.68f, 1}, {0.9f, 0.9f, 0.92f, 1}, 0.85f},
    {{0.9f, 0.58f, 0.55f, 1}, {0.22f, 0.2f, 0.45f, 1}, {0.85f, 0.6f, 0.7f, 1}, 0.3f},
    {{0.9f, 0.93f, 0.97f, 1}, {0.62f, 0.75f, 0.9f, 1}, {1, 1, 1, 1}, 0.5f},
    {{0.6f, 0.62f, 0.65f, 1}, {0.3f, 0.33f, 0.4f, 1}, {0.5f, 0.52f, 0.56f, 1}, 0.9f},
    {{1.0f, 0.85f, 0.55f, 1}, {0.45f, 0.6f, 0.85f, 1}, {1.0f, 0.93f, 0.8f, 1}, 0.3f},
}};

// v runs from the bottom of the sky dome (0) to its top (1); the horizon is at v 0.5.
ColourAt SkyTexture(const SkyLook& s, uint32_t seed) {
    return [s, seed](float u, float v) {
        // Everything below the horizon becomes 0 and so takes the plain horizon colour; v 0.75
        // gives 0.5.
        const float up = std::clamp((v - 0.5f) * 2.0f, 0.0f, 1.0f);
        // An exponent below 1 brings the zenith colour in early: halfway up, the blend is already
        // about 0.66.
        Vector4 c = Mix(s.horizon, s.zenith, std::pow(up, 0.6f));
        // Clouds thin out toward the zenith and vanish below the horizon.
        const float n = Noise(u, up * 0.5f, 8, seed) * 0.65f + Noise(u, up * 0.5f, 16, seed + 1) * 0.35f;
        const float band = up > 0.02f ? (1.0f - up) : 0.0f;
        // Cover lowers the noise level at which clouds begin. With cover 0.35 they start at 0.65,
        // so noise 0.75 gives 0.3, halved to 0.15 by the band at half height. The factor 3 sets
        // how soft the edges are.
        const float cloud = std::clamp((n - (1.0f - s.cover)) * 3.0f, 0.0f, 1.0f) * band;
        return Mix(c, s.cloud, cloud);
    };
}

void RegisterSkies() {
    for (int i = 0; i < scenery::SKY_COUNT; ++i)
        Add(scenery::SkyTexturePath(i), 256, 64,
            SkyTexture(kSkies[static_cast<size_t>(i)], 300u + static_cast<uint32_t>(i)));
}

// ---- distance boards ------------------------------------------------------------------------------

// 5 x 7 glyphs, top row first, bit 4 the leftmost column: the ten digits and "m".
constexpr std::array<std::array<uint8_t, 7>, 11> kGlyphs{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
    {0x00, 0x00, 0x1A, 0x15, 0x15, 0x15, 0x15},
}};
// Follows the digits, which sit at the index equal to their value.
constexpr int kGlyphM = 10;

// Column 0 reads bit 4 and column 4 reads bit 0, so col must be 0 to 4, rowFromTop 0 to 6 and
// glyph 0 to 10.
bool GlyphPixel(int glyph, int col, int rowFromTop) {
    return (kGlyphs[static_cast<size_t>(glyph)][static_cast<size_t>(rowFromTop)] >> (4 - col)) & 1;
}

// A white board (three times as wide as high) with a green border and "<metres> m" centred in dark
// green, the line as tall as the board allows for the longest text, "5500 m".
constexpr float kBoardAspect = 3.0f;
constexpr int kLongestText = 6;

ColourAt SignTexture(int metres) {
    std::string text = std::to_string(metres);
    std::vector<int> glyphs;
    for (char ch : text)
        glyphs.push_back(ch - '0');
    // A negative entry takes up a cell but is never looked up in kGlyphs.
    glyphs.push_back(-1); // a space
    glyphs.push_back(kGlyphM);
    return [glyphs](float u, float v) {
        const Vector4 board(0.97f, 0.97f, 0.95f, 1), ink(0.08f, 0.32f, 0.16f, 1);
        // The board is three times as wide as high, so 0.03 of its width equals 0.09 of its height
        // and the border is evenly thick.
        if (u < 0.03f || u > 0.97f || v < 0.09f || v > 0.91f) return ink;
        // Glyph cells: 6 columns each (5 and a gap), 7 rows; `cell` is one pixel's height in v.
        constexpr float rows = 7.0f, advance = 6.0f;
        // Six characters of six columns fill 0.86 of the width, which makes a cell about 0.072
        // high and the text about half the board's height.
        const float cell = 0.86f * kBoardAspect / (advance * kLongestText);
        const float across = cell / kBoardAspect; // the same pixel's width in u
        const float width = static_cast<float>(glyphs.size()) * advance * across;
        // x counts glyph pixels from the left end of the centred text. Shorter texts such as "500
        // m" keep the same letter size and get wider margins.
        const float x = (u - 0.5f + 0.5f * width) / across;
        // v grows upward while glyph rows count from the top, hence the subtraction.
        const float y = (0.5f + 0.5f * rows * cell - v) / cell;
        // Tested before the casts below: truncation would turn -0.5 into 0 and smear the first
        // column or row outward.
        if (x < 0 || y < 0 || y >= rows) return board;
        // For x 13.5 this is glyph 2, column 1.
        const int gi = static_cast<int>(x / advance), col = static_cast<int>(x) % 6;
        // The bound on gi comes first because the last test indexes with it. Column 5 is the gap
        // between characters.
        if (gi >= static_cast<int>(glyphs.size()) || col > 4 || glyphs[static_cast<size_t>(gi)] < 0)
            return board;
        return GlyphPixel(glyphs[static_cast<size_t>(gi)], col, static_cast<int>(y)) ? ink : board;
    };
}

void RegisterSigns() {
    for (int s = 0; s < scenery::SIGN_COUNT; ++s)
        Add(scenery::RoadSignTexturePath(s), 192, 64,
            SignTexture(static_cast<int>(scenery::SIGN_STEP) * (s + 1)));
}

// ---- the rest -------------------------------------------------------------------------------------

void RegisterOthers() {
    // Streaks along u (the direction of travel on the speed-line tube), sparse round v.
    Add("Texture/Scenery/SpeedLine", 128, 64, [](float u, float v) {
        // The image is 64 pixels high, so each pixel row is a lane of its own with a single noise
        // value.
        const int lane = static_cast<int>(v * 64.0f);
        const float phase = Noise(static_cast<float>(lane) / 64.0f, 0.5f, 64, 901);
        if (phase < 0.4f) return Vector4(1, 1, 1, 0);
        // The lane's noise also shifts its streak, so neighbours do not line up. With phase 0.5, u
        // 0.6 becomes 4.1 and wraps to 0.1, inside the streak.
        const float along = std::fmod(u + phase * 7.0f, 1.0f);
        // Half a sine wave over 0.35 of the length fades the streak in and out, so it has no hard
        // ends.
        const float streak = along < 0.35f ? std::sin(along / 0.35f * 3.14159f) : 0.0f;
        return Vector4(1, 1, 1, 0.55f * streak);
    });
    Add("Texture/Scenery/Bark", 32, 32, [](float u, float v) {
        // The noise is stretched: 32 cells across u but only 4 along v, which gives a grain
        // running along v.
        const float n = Noise(u * 4.0f, v * 0.5f, 8, 911);
        return Shade(Vector4(0.42f, 0.3f, 0.2f, 1), 0.75f + 0.3f * n);
    });
    Add("Texture/Scenery/Sign", 16, 16, [](float, float) { return Vector4(0.55f, 0.4f, 0.25f, 1); });
}

} // namespace

namespace scenery_textures {

void Register() {
    RegisterSets();
    RegisterSkies();
    RegisterSigns();
    RegisterOthers();
}

eng::Vector4 SkyHorizon(int sIndexSky) {
    // SkyNumber maps an index outside 0 to 8 to sky 1, so the subtraction always lands inside
    // kSkies.
    return kSkies[static_cast<size_t>(scenery::SkyNumber(sIndexSky) - 1)].horizon;
}

eng::Vector4 SkyZenith(int sIndexSky) {
    return kSkies[static_cast<size_t>(scenery::SkyNumber(sIndexSky) - 1)].zenith;
}

void EnsureRegistered() {
    // The probe belongs to the last group Register adds, so finding it means the sets, skies and
    // boards were registered before it.
    if (!eng::Textures::TryLoad("Texture/Scenery/Bark")) Register();
}

} // namespace scenery_textures
