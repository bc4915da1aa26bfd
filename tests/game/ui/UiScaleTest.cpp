// The interface on screens other than the 800 x 480 design: one uniform factor with anchors for
// everything, and UI_Scale's stretch for what must cover the screen.
#include "game/ui/UiFixture.hpp"

#include "common/CommonData.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/GuiScale.hpp"
#include "ui/UI_Scale.hpp"

using namespace ui_test;
using eng::Rect;

namespace {

// Runs real GUI elements on screens of several sizes and compares the pixels they occupy with
// numbers worked out by hand from the 800 x 480 design. Two rules are told apart: UI_Scale
// stretches each axis by its own ratio, while other elements grow by the one GuiScale factor
// around their anchors. Buttons are also checked for a hit rectangle that matches the drawn one.
// The scale is kept in static state, so teardown resets it before the base fixture cleans up.
class UiScaleTest : public UiTest {
protected:
    void TearDown() override {
        CommonData::Reset();
        UiTest::TearDown();
    }
    // The drawn rectangle relative to the anchor, in screen pixels.
    static Rect Drawn(const eng::GUIElement& e) {
        // GetScreenRect is absolute, so the anchor's pixel position (its 0 to 1 share of the
        // screen) is taken off to leave the scaled offset alone.
        const Rect r = e.GetScreenRect();
        const eng::Vector2 a = e.anchor();
        return {r.x - a.x * eng::Screen::width(), r.y - a.y * eng::Screen::height(), r.width, r.height};
    }
};

TEST_F(UiScaleTest, AStretchedTextureFollowsBothScreenSides) {
    eng::Screen::SetSize(1280, 720);
    eng::GameObject& o = eng::GameObject::Create("backdrop");
    o.AddComponent<eng::GUITexture>().SetPixelRect({10, 20, 100, 50});
    o.AddComponent<UI_Scale>();
    EXPECT_EQ(CommonData::m_vtScreenScale, eng::Vector2(1.6f, 1.5f));
    const Rect d = Drawn(*o.GetComponent<eng::GUITexture>());
    EXPECT_FLOAT_EQ(d.x, 16.0f);
    EXPECT_FLOAT_EQ(d.y, 30.0f);
    EXPECT_FLOAT_EQ(d.width, 160.0f);
    EXPECT_FLOAT_EQ(d.height, 75.0f);

    // Width is back at the design's 800 and height is doubled, so 50 becomes 100. The Step lets
    // the component notice the new size.
    eng::Screen::SetSize(800, 960); // a resized window
    Step();
    EXPECT_FLOAT_EQ(Drawn(*o.GetComponent<eng::GUITexture>()).height, 100.0f);
}

TEST_F(UiScaleTest, EverythingElseKeepsItsShapeAndItsAnchor) {
    struct Case {
        int w, h;
        float factor;
    };
    // The factor is the smaller of w/800 and h/480: 1280 x 720 gives 1.6 and 1.5, so 1.5; 600 x
    // 600 gives 0.75 and 1.25, so 0.75.
    const Case cases[] = {
        {800, 480, 1.0f}, {1600, 480, 1.0f}, {1280, 720, 1.5f}, {600, 600, 0.75f}, {400, 960, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        eng::Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(eng::GuiScale::factor(), c.factor);
        TestScreen& s = Open(menu, "UI/TestMenu", "TestMenu");
        const eng::GUIElement& a = *s.Button("btnA").element();
        const Rect r = a.GetScreenRect();
        EXPECT_FLOAT_EQ(r.width / r.height, 240.0f / 72.0f) << "no stretch";
        EXPECT_FLOAT_EQ(r.width, 240.0f * c.factor);
        EXPECT_FLOAT_EQ(r.x + r.width / 2, c.w * 0.5f) << "a centred button stays centred";
        const Rect coins = s.FindObject("coins").GetComponent<eng::GUIElement>()->GetScreenRect();
        // The 20 unit margin scales too: at 1280 x 720 the right edge lies at 1280 - 30 = 1250.
        EXPECT_FLOAT_EQ(coins.xMax(), c.w - 20.0f * c.factor) << "the corner group stays in its corner";
        EXPECT_EQ(s.Button("btnA").rect, r) << "the hit rectangle is the drawn one";
        loader->DestroyIn(menu);
    }
}

TEST_F(UiScaleTest, AResizedWindowMovesTheHitRectanglesWithTheButtons) {
    TestScreen& s = Open(menu, "UI/TestMenu", "TestMenu");
    Step();
    // The screen was already open and stepped, so the buttons must refresh their rectangles within
    // the next frame, before the tap is aimed at one.
    eng::Screen::SetSize(1280, 720);
    Frame({});
    EXPECT_EQ(s.Button("btnA").rect, s.Button("btnA").element()->GetScreenRect());
    feed->Tap(0, Centre(s.Button("btnA")));
    Step(2);
    EXPECT_EQ(s.Compact(), (std::vector<std::string>{"touch 1", "click 1", "leave 1"}));
}

} // namespace
