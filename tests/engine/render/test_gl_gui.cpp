// Offscreen pictures of the screen-space interface: textures on their rectangles, depth, text layout.
#include "OffscreenGL.hpp"

#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/GuiScale.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/gl/Font.hpp"
#include "engine/render/gl/ImageIO.hpp"
#include "engine/resources/Resources.hpp"

#include "support/TempDir.hpp"

#include <algorithm>
#include <filesystem>

using namespace eng;
using trv_test::Near;
using trv_test::Rgb;

namespace {

// Starts inside out, with the low corner huge and the high corner at -1, so the first pixel sets
// both. Both corners are inclusive: the width in pixels is x1 - x0 + 1. The centre means nothing
// while the box is empty, so test empty() first.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
    bool empty() const { return count == 0; }
    float cx() const { return (x0 + x1) * 0.5f; }
    float cy() const { return (y0 + y1) * 0.5f; }
};

class GuiRender : public trv_test::OffscreenGL {
protected:
    void SetUp() override {
        OffscreenGL::SetUp();
        AddCamera(); // black background
    }
    // The anchor is a fraction of the screen, stored in the transform's x and y, with the depth in
    // z. The rectangle is in pixels, measured from the anchor.
    GUITexture& Image(Vector2 anchor, Rect rect, Vector4 color, const std::string& texture = "",
                      float depth = 0) {
        auto& o = GameObject::Create("Image");
        o.transform().SetPosition({anchor.x, anchor.y, depth});
        auto& t = o.AddComponent<GUITexture>();
        t.SetPixelRect(rect);
        t.SetColor(color);
        t.SetTexture(texture);
        return t;
    }
    // Sets no position, so the rectangle is measured from the bottom-left corner unless a test
    // moves the transform.
    GUIText& Text(const std::string& s, Rect rect, TextAlignment a, int size = 16) {
        auto& o = GameObject::Create("Text");
        auto& t = o.AddComponent<GUIText>();
        t.SetText(s);
        t.SetPixelRect(rect);
        t.SetAlignment(a);
        t.SetFontSize(size);
        return t;
    }
    // Bounding box of pixels brighter than half.
    Box Lit() const {
        Box b;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Rgb c = At(x, y);
                // The three channels must add up to at least 1.5 of 3. White text passes, but pure
                // red, green or blue adds up to 1 and is not counted.
                if (c.r + c.g + c.b < 1.5f) continue;
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
                ++b.count;
            }
        return b;
    }
};

} // namespace

TEST_F(GuiRender, RedTextureLandsOnItsRectangleByItsAnchor) {
    auto red = std::make_shared<Texture>("red", 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            red->SetPixel(x, y, {1, 0, 0, 1});
    // Called once the pixels are written, to publish them as a new version of the texture.
    red->Apply();
    Textures::Register("Texture/Red", red);
    struct Case {
        Vector2 anchor;
        Rect rect;
        int x0, y0, x1, y1; // expected pixels covered, inclusive, from the bottom-left
    };
    // On the 160x96 screen the second anchor is the top-right corner: 160 - 40 = 120 and 96 - 30 =
    // 66, and with a size of 30x20 the last covered pixel is (149, 85). The third is centred: 80 -
    // 20 = 60 and 48 - 10 = 38.
    const Case cases[] = {
        {{0, 0}, {10, 20, 30, 16}, 10, 20, 39, 35},
        {{1, 1}, {-40, -30, 30, 20}, 120, 66, 149, 85},
        {{0.5f, 0.5f}, {-20, -10, 40, 20}, 60, 38, 99, 57},
        {{0.25f, 0.75f}, {0, 0, 8, 8}, 40, 72, 47, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
        GUITexture& t = Image(c.anchor, c.rect, {1, 1, 1, 1}, "Texture/Red");
        Frame();
        EXPECT_TRUE(Near(At(c.x0, c.y0), {1, 0, 0}));
        EXPECT_TRUE(Near(At(c.x1, c.y1), {1, 0, 0}));
        // These four look one pixel beyond each edge, so a picture that is off by one or too large
        // fails. At does not check its range, so a new case has to keep a pixel free around its
        // rectangle.
        EXPECT_TRUE(Near(At(c.x0 - 1, c.y0), {0, 0, 0}));
        EXPECT_TRUE(Near(At(c.x1 + 1, c.y1), {0, 0, 0}));
        EXPECT_TRUE(Near(At(c.x0, c.y0 - 1), {0, 0, 0}));
        EXPECT_TRUE(Near(At(c.x1, c.y1 + 1), {0, 0, 0}));
        const Box b = Lit(); // red is 1/3 bright: nothing white anywhere
        EXPECT_TRUE(b.empty());
        // Removed so that it cannot cover pixels checked in the next case.
        GameObject::Destroy(&t.gameObject());
    }
}

// An image from a file, shown on screen: the driver's copy is the one kept, an unload between frames leaves
// it alone while it is in use, and one after it left the screen frees it so the file is read again.
TEST_F(GuiRender, AFileImageStaysLoadedWhileOnScreenAndKeepsNoPixelCopy) {
    testsupport::TempDir tmp("gui-file");
    // The resource root is global, so it is remembered here and put back at the end.
    const std::string oldRoot = Resources::Root();
    Resources::SetRoot(tmp.Dir().string());
    std::filesystem::create_directories(tmp.Dir() / "Texture");
    // Writes a 2x2 PNG of one colour over the same file. Red and green stand for the first and
    // second version, which lets a pixel on screen tell which one was decoded.
    const auto writeSolid = [&](uint8_t r, uint8_t g) {
        std::vector<uint8_t> px;
        for (int i = 0; i < 4; ++i)
            px.insert(px.end(), {r, g, 0, 255});
        std::string error;
        ASSERT_TRUE(WritePng((tmp.Dir() / "Texture" / "Solid.png").string(), 2, 2, px, error)) << error;
    };
    writeSolid(255, 0);
    // Set before the image names its texture, so the decoder is in place when the file is loaded.
    Textures::SetDecoder(DecodeImageFile);
    GUITexture& img = Image({0, 0}, {10, 20, 30, 16}, {1, 1, 1, 1}, "Texture/Solid");
    Frame();
    EXPECT_TRUE(Near(At(20, 25), {1, 0, 0}));
    // A weak pointer, because a strong one held by the test would itself keep the texture alive
    // and the expired() check further down could never pass.
    std::weak_ptr<Texture> shown = Textures::TryLoad("Texture/Solid");
    ASSERT_FALSE(shown.expired());
    EXPECT_TRUE(shown.lock()->pixels().empty()) << "the decoded pixels were kept after the upload";

    writeSolid(0, 255); // only a new decode would show this
    Textures::UnloadUnused();
    EXPECT_TRUE(Textures::IsCached("Texture/Solid")) << "unloaded while on screen";
    Frame();
    EXPECT_TRUE(Near(At(20, 25), {1, 0, 0})) << "decoded and uploaded again while on screen";

    img.gameObject().SetActive(false);
    // One frame is drawn without the image before unloading, so the renderer has seen it leave the
    // screen.
    Frame();
    Textures::UnloadUnused();
    EXPECT_TRUE(shown.expired()) << "still held after it left the screen";
    img.gameObject().SetActive(true);
    Frame();
    // The file has been green since the second write, so green here proves a new decode and not a
    // leftover copy.
    EXPECT_TRUE(Near(At(20, 25), {0, 1, 0})) << "the file was not read again";
    // The image is destroyed and a frame drawn while the temporary directory is still the resource
    // root.
    GameObject::Destroy(&img.gameObject());
    Frame();
    Resources::SetRoot(oldRoot);
}

// An image drawn at a fraction of its size leaves its unsampled largest levels out of GPU memory and
// still draws the very same pixels; drawn larger, it gets them back.
TEST_F(GuiRender, AnImageDrawnSmallLeavesOutLevelsItNeverSamples) {
    // Neighbouring texels differ strongly, so sampling from a wrong level would change the drawn
    // pixels; a smooth picture could hide it.
    auto noise = std::make_shared<Texture>("noise", 64, 32);
    uint32_t seed = 12345;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            // The seed is fixed, so each run gets the same noise, and unsigned overflow simply
            // wraps. The colours are taken from the upper bits.
            seed = seed * 1664525u + 1013904223u;
            noise->SetPixel(x, y, {(seed >> 24) / 255.0f, ((seed >> 16) & 255) / 255.0f, (x ^ y) / 64.0f, 1});
        }
    noise->Apply();
    Textures::Register("Texture/Noise", noise);
    // Copies red, green and blue of each pixel in the rectangle and skips alpha. Width and height
    // must be positive, or the loops copy nothing.
    const auto pixelsIn = [&](const Rect& r) {
        std::vector<uint8_t> out;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                out.insert(out.end(), &pixels[(static_cast<size_t>(y) * kWidth + x) * 4],
                           &pixels[(static_cast<size_t>(y) * kWidth + x) * 4 + 3]);
        return out;
    };
    struct Case {
        Rect small;
        int leftOut;
    };
    // The number left out is the base-2 logarithm of the texels per pixel, rounded down: 64 / 14
    // is 4.6 and gives 2, 64 / 26 is 2.5 and gives 1, 64 / 40 is 1.6 and gives 0.
    const Case cases[] = {
        {{10, 20, 14, 7}, 2},  // 4.6 texels a pixel: the two largest levels are never read
        {{10, 20, 26, 13}, 1}, // 2.5
        {{10, 20, 40, 20}, 0}, // 1.6: the full-size level is read
        {{24, 20, -14, 7}, 2}, // mirrored: the same, after a full upload
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.small.width);
        // Render state is reset and the noise registered again, so a case does not start from the
        // levels uploaded for the one before.
        ResetRenderState();
        Textures::Register("Texture/Noise", noise);
        noise->Apply(); // a new version: uploaded again for this case
        GUITexture& small = Image({0, 0}, c.small, {1, 1, 1, 1}, "Texture/Noise");
        Frame();
        EXPECT_EQ(renderer->textureLevelsLeftOut(*noise), c.leftOut);
        // Turns a mirrored rectangle into the area it covers: x 24 with width -14 becomes x 10
        // with width 14.
        const Rect seen{std::min(c.small.x, c.small.x + c.small.width), c.small.y, std::abs(c.small.width),
                        c.small.height};
        const std::vector<uint8_t> fewer = pixelsIn(seen);
        // Starts at x 80, clear of the small image, which ends before x 50. Drawing it changes
        // which levels are loaded but does not cover the pixels being compared.
        GUITexture& big = Image({0, 0}, {80, 10, 64, 32}, {1, 1, 1, 1}, "Texture/Noise");
        Frame();
        EXPECT_EQ(renderer->textureLevelsLeftOut(*noise), 0) << "drawn at full size: every level";
        // Compared byte for byte, with no tolerance.
        EXPECT_TRUE(pixelsIn(seen) == fewer) << "the small image changed with its levels";
        GameObject::Destroy(&small.gameObject());
        GameObject::Destroy(&big.gameObject());
    }
}

TEST_F(GuiRender, DepthOrdersOverlapsAndHiddenElementsDrawNothing) {
    // The two overlap from (50, 30) to (79, 59). The checked pixel (60, 40) lies inside the
    // overlap and (30, 30) lies in blue alone. The higher depth is drawn on top, so green wins at
    // 2 over 1 and blue wins once it has 5.
    GUITexture& blue = Image({0, 0}, {20, 20, 60, 40}, {0, 0, 1, 1}, "", 1);
    GUITexture& green = Image({0, 0}, {50, 30, 60, 40}, {0, 1, 0, 1}, "", 2);
    Frame();
    EXPECT_TRUE(Near(At(60, 40), {0, 1, 0}));
    blue.SetDepth(5);
    Frame();
    EXPECT_TRUE(Near(At(60, 40), {0, 0, 1}));
    blue.gameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(Near(At(60, 40), {0, 1, 0}));
    EXPECT_TRUE(Near(At(30, 30), {0, 0, 0}));
    // The other way of hiding: blue went through its game object, green goes through the
    // component's own switch.
    green.SetEnabled(false);
    Frame();
    EXPECT_TRUE(Near(At(60, 40), {0, 0, 0}));
}

TEST_F(GuiRender, HalfAlphaBlendsOverTheThreeDView) {
    AddBox({0, 0, 5}, {1, 0, 0, 1}).transform().SetLocalScale(Vector3(6));
    Image({0.5f, 0.5f}, {-10, -10, 20, 20}, {1, 1, 1, 0.5f});
    Frame();
    // Half white over red: red stays 1, and green and blue become 0.5 * 1 + 0.5 * 0 = 0.5. The
    // image covers x 70 to 89, so the next check at 95 sees only the box.
    EXPECT_TRUE(Near(Centre(), {1, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(At(kWidth / 2 + 15, kHeight / 2), {1, 0, 0}));
}

TEST_F(GuiRender, NegativeWidthMirrorsTheImage) {
    auto t = std::make_shared<Texture>("halves", 2, 1);
    t->SetPixel(0, 0, {1, 0, 0, 1});
    t->SetPixel(1, 0, {0, 0, 1, 1});
    // Point filtering keeps the halves as two flat colours; a linear filter would blend them
    // across the middle.
    t->filter = TextureFilter::Point;
    t->Apply();
    Textures::Register("Texture/Halves", t);
    GUITexture& img = Image({0, 0}, {20, 20, 40, 20}, {1, 1, 1, 1}, "Texture/Halves");
    Frame();
    EXPECT_TRUE(Near(At(25, 30), {1, 0, 0}));
    EXPECT_TRUE(Near(At(55, 30), {0, 0, 1}));
    // Starts at the right edge and runs back: 60 - 40 = 20, so the same pixels are covered with
    // left and right exchanged.
    img.SetPixelRect({60, 20, -40, 20}); // the same place, mirrored
    Frame();
    EXPECT_TRUE(Near(At(25, 30), {0, 0, 1}));
    EXPECT_TRUE(Near(At(55, 30), {1, 0, 0}));
}

TEST_F(GuiRender, TextStaysInsideItsRectangleByAlignment) {
    const Rect rect{10, 10, 140, 60};
    struct Case {
        TextAlignment align;
        float wantX, wantY; // where the text's centre should fall: 0 low edge, 0.5 middle, 1 high edge
    };
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 1},  {TextAlignment::MiddleCenter, 0.5f, 0.5f},
        {TextAlignment::LowerRight, 1, 0}, {TextAlignment::MiddleLeft, 0, 0.5f},
        {TextAlignment::UpperRight, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TextAlignmentName(c.align));
        GUIText& t = Text("Trotvale", rect, c.align, 16);
        Frame();
        const Box b = Lit();
        ASSERT_FALSE(b.empty());
        EXPECT_GE(b.x0, 10);
        EXPECT_LE(b.x1, 149);
        EXPECT_GE(b.y0, 10);
        EXPECT_LE(b.y1, 69);
        EXPECT_GT(b.x1 - b.x0, 40); // eight letters of 16 px
        EXPECT_LT(b.x1 - b.x0, 90);
        // The room left over in the rectangle, which the alignment shares out. Text 60 wide leaves
        // 80, so its left edge should sit 0, 40 or 80 pixels in for a want of 0, 0.5 or 1.
        const float spanX = 140 - static_cast<float>(b.x1 - b.x0),
                    spanY = 60 - static_cast<float>(b.y1 - b.y0);
        EXPECT_NEAR(b.x0 - 10, c.wantX * spanX, 4.0f);
        // The vertical tolerance is wider because the lit pixels of the letters do not fill the
        // whole line height.
        EXPECT_NEAR(b.y0 - 10, c.wantY * spanY, 6.0f);
        GameObject::Destroy(&t.gameObject());
    }
}

TEST_F(GuiRender, TextSizeLineBreaksAndScale) {
    GUIText& t = Text("Wide", {20, 48, 0, 0}, TextAlignment::MiddleLeft, 16); // a point: aligned around it
    Frame();
    const Box small = Lit();
    t.SetFontSize(32);
    Frame();
    const Box big = Lit();
    // Twice the font size should give twice the width, give or take a few pixels of glyph
    // rounding.
    EXPECT_NEAR(static_cast<float>(big.x1 - big.x0), 2.0f * static_cast<float>(small.x1 - small.x0), 4.0f);
    EXPECT_NEAR(big.cy(), 48.0f, 3.0f);
    EXPECT_GE(small.x0, 20);
    // Uploaded atlases keep no coverage of their own; text in a size drawn before still shows below.
    for (int size : {16, 32})
        EXPECT_TRUE(renderer->font().AtlasFor(static_cast<float>(size) * GuiScale::factor()).coverage.empty())
            << size;
    t.SetText("Wide\nWide");
    t.SetFontSize(16);
    Frame();
    const Box two = Lit();
    // A second line adds one line height, 16 pixels at size 16, and the check after it shows that
    // the block stays centred on its point at y 48 instead of growing downwards.
    EXPECT_NEAR(static_cast<float>(two.y1 - two.y0), static_cast<float>(small.y1 - small.y0) + 16.0f, 3.0f);
    EXPECT_NEAR(two.cy(), 48.0f, 3.0f);
    t.SetText("Wide");
    t.transform().SetLocalScale({0.5f, 0.5f, 1}); // the pressed look shrinks the glyphs
    Frame();
    const Box half = Lit();
    // Compared with the first picture, which had the same text at the same font size, so only the
    // transform's scale differs.
    EXPECT_NEAR(static_cast<float>(half.x1 - half.x0), 0.5f * static_cast<float>(small.x1 - small.x0), 3.0f);
    t.gameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(Lit().empty());
}

TEST_F(GuiRender, UnknownCharactersAndEmptyTextDrawSafely) {
    Text("", {10, 10, 100, 30}, TextAlignment::UpperLeft);
    // Holds bytes that are not valid UTF-8 and ends in the middle of a three-byte character, while
    // the next string has complete characters outside ASCII. The spaces after the escapes matter:
    // a hex escape in C++ takes in as many hex digits as follow it.
    Text("\xff\xfe bad \xe2\x82", {10, 50, 140, 30}, TextAlignment::UpperLeft);
    Text("caf\xc3\xa9 \xe2\x82\xac 5", {10, 10, 140, 30}, TextAlignment::UpperLeft);
    Frame();
    // Getting through the frame is the main point; beyond that, something readable must still have
    // been drawn.
    EXPECT_FALSE(Lit().empty());
}

// With a design size set, one factor scales rectangles and text alike about their anchors: the picture
// of a design twice as small as the screen is the design drawn twice as large.
TEST_F(GuiRender, ADesignSizeScalesRectanglesAndTextByOneFactor) {
    GUIText& t = Text("Trotvale", {0, 0, 0, 0}, TextAlignment::MiddleCenter, 16);
    t.transform().SetPosition({0.5f, 0.5f, 0});
    Frame();
    const Box plain = Lit();
    // A design of 80x48 on the 160x96 screen gives a factor of 2 in both directions.
    GuiScale::SetDesignSize(kWidth / 2, kHeight / 2);
    Frame();
    const Box scaled = Lit();
    // The design size is global, so it is reset before the checks; an ASSERT that ends the test
    // early then leaves nothing scaled behind.
    GuiScale::Reset();
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(scaled.empty());
    EXPECT_NEAR(scaled.x1 - scaled.x0, 2.0f * (plain.x1 - plain.x0), 0.12f * (plain.x1 - plain.x0))
        << "glyphs are baked per size, so not exactly twice";
    EXPECT_NEAR(scaled.cx(), plain.cx(), 2.0f) << "about its anchor";

    // The text goes first, since Lit would otherwise measure it together with the image.
    GameObject::Destroy(&t.gameObject());
    // The screen is 2 times the design in width and 1 time in height, and the factor must be 1, so
    // that the image still fits.
    GuiScale::SetDesignSize(kWidth / 2, kHeight); // a screen twice as wide as the design: factor 1
    Image({1, 0}, {-20, 0, 20, 10}, {1, 1, 1, 1});
    Frame();
    GuiScale::Reset();
    const Box corner = Lit();
    // The anchor is the bottom-right corner: 160 - 20 = 140, so the image covers x 140 to 159 and
    // y 0 to 9.
    EXPECT_EQ(corner.x1, kWidth - 1) << "stays in its corner";
    EXPECT_EQ(corner.x1 - corner.x0 + 1, 20) << "not stretched by the width";
    EXPECT_EQ(corner.y1 - corner.y0 + 1, 10);
}
