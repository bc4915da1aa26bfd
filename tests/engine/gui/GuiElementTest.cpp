/*
 * Checks where GUI elements sit on screen, which points hit them, when they are visible, in what
 * order they are drawn and when they leave the layer. Elements are created in the active scene,
 * whose GUILayer collects and hit-tests them. An object's position does double duty: x and y are
 * the anchor in screen fractions, while z is the depth unless an explicit one is set. Screen size
 * and scene are global, hence the engine reset on both sides of a test.
 */
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GUILayer.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class GuiTest : public testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    // The object has no parent yet, so the position given is also its world position: the anchor
    // in x and y, the depth in z.
    static GUITexture& Texture(const std::string& name, Vector3 position, Rect rect) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        auto& t = o.AddComponent<GUITexture>();
        t.SetPixelRect(rect);
        return t;
    }
    // Keeps the order CollectVisible returns, lowest depth first, so a test can compare the
    // drawing order as a list of names.
    static std::vector<std::string> VisibleNames() {
        std::vector<std::string> names;
        for (GUIElement* e : GUILayer::CollectVisible(SceneManager::Active()))
            names.push_back(e->gameObject().name());
        return names;
    }
};

struct ScreenRectCase {
    int screenW, screenH;
    Vector2 anchor;
    Rect pixel;
    Rect expected;
};

TEST_F(GuiTest, ScreenRectIsAnchorInScreenFractionsPlusPixelRectFromTheBottomLeft) {
    // The anchor times the screen size gives the origin and the pixel rect is added to it. In the
    // last case 0.97 * 1280 - 16 = 1225.6 and 0.88 * 720 - 16 = 617.6, while width and height pass
    // through unchanged.
    const ScreenRectCase cases[] = {
        {800, 480, {0.0f, 0.0f}, {10, 20, 100, 50}, {10, 20, 100, 50}},
        {800, 480, {0.5f, 0.5f}, {-50, -25, 100, 50}, {350, 215, 100, 50}},
        {800, 480, {1.0f, 1.0f}, {-100, -50, 100, 50}, {700, 430, 100, 50}},
        {1280, 720, {0.97f, 0.88f}, {-16, -16, 32, 32}, {1225.6f, 617.6f, 32, 32}},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.screenW, c.screenH);
        GUITexture& t = Texture("t", {c.anchor.x, c.anchor.y, 0}, c.pixel);
        const Rect r = t.GetScreenRect();
        // The origin comes from float products such as 0.97 * 1280 and needs a tolerance; the size
        // is not computed, so it is compared exactly.
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

TEST_F(GuiTest, AnchorIsTheWorldPositionAndScaleDoesNotResizeTheRect) {
    GameObject& layout = GameObject::Create("layout");
    layout.transform().SetPosition({0.25f, 0.5f, 0});
    GUITexture& t = Texture("child", {0, 0, 0}, {0, 0, 80, 40});
    t.transform().SetParent(&layout.transform(), false);
    t.transform().SetLocalPosition({0.25f, 0.0f, 0.0f});
    // A zero scale would collapse the rect if scale took part in its size.
    t.transform().SetLocalScale({0, 0, 1});
    // World x is 0.25 + 0.25 = 0.5 and y is 0.5 + 0 = 0.5, which on the 800 x 480 screen left by
    // the reset gives 400, 240.
    EXPECT_EQ(t.GetScreenRect(), (Rect{400, 240, 80, 40}));
}

struct HitCase {
    Vector2 point;
    bool hit;
};

TEST_F(GuiTest, HitTestIsStrictlyInsideAndHandlesMirroredRects) {
    GUITexture& t = Texture("t", {0, 0, 0}, {100, 100, 50, 20});
    // The rect spans x 100..150 and y 100..120. A point on any of the four edges misses, while
    // 0.01 inside the corner hits.
    const HitCase cases[] = {
        {{125, 110}, true},  {{100, 110}, false},        {{150, 110}, false}, {{125, 100}, false},
        {{125, 120}, false}, {{100.01f, 100.01f}, true}, {{99, 110}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.HitTest(c.point), c.hit) << c.point.x << ", " << c.point.y;
    // A negative width mirrors the texture; the area is the same.
    t.SetPixelRect({150, 100, -50, 20});
    // From x 150 a width of -50 reaches back to 100, so 125 is inside and 151 is past the right
    // edge.
    EXPECT_TRUE(t.HitTest({125, 110}));
    EXPECT_FALSE(t.HitTest({151, 110}));
}

TEST_F(GuiTest, HiddenOrDisabledElementsAreNotVisibleAndTakeNoHits) {
    GameObject& screen = GameObject::Create("screen");
    GUITexture& t = Texture("button", {0, 0, 0}, {0, 0, 100, 100});
    t.transform().SetParent(&screen.transform(), false);
    // Proves the point hits while everything is on, so the misses below come from the switch being
    // tested.
    ASSERT_TRUE(t.HitTest({50, 50}));

    // Only the parent is switched off; the button must follow it although its own state is
    // untouched.
    screen.SetActive(false);
    EXPECT_FALSE(t.visible());
    EXPECT_FALSE(t.HitTest({50, 50}));
    EXPECT_TRUE(VisibleNames().empty());
    screen.SetActive(true);

    t.SetEnabled(false);
    EXPECT_FALSE(t.HitTest({50, 50}));
    EXPECT_TRUE(VisibleNames().empty());
    t.SetEnabled(true);

    t.SetAlpha(0.0f);
    EXPECT_TRUE(t.visible()) << "transparent is still drawn (fades)";
}

TEST_F(GuiTest, CollectVisibleOrdersByDepthThenCreation) {
    Texture("back", {0, 0, 1}, {});
    Texture("front", {0, 0, 5}, {});
    Texture("midA", {0, 0, 2}, {});
    Texture("midB", {0, 0, 2}, {});
    GUITexture& forced = Texture("forced", {0, 0, 9}, {});
    // The explicit 1.5 wins over the z of 9 and puts the element between depths 1 and 2. midA and
    // midB tie at 2 and keep their creation order.
    forced.SetDepth(1.5f);
    EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"back", "forced", "midA", "midB", "front"}));
    // Without the explicit depth z counts again, and 9 is above the 5 of "front".
    forced.ClearDepth();
    EXPECT_EQ(VisibleNames().back(), "forced");
}

TEST_F(GuiTest, LayerHitTestFindsTheTopmostVisibleElement) {
    Texture("panel", {0, 0, 1}, {0, 0, 400, 400});
    GUITexture& button = Texture("button", {0, 0, 2}, {100, 100, 50, 50});
    Scene& scene = SceneManager::Active();
    // The point lies in both rects; the button wins with depth 2 over 1.
    EXPECT_EQ(GUILayer::HitTest(scene, {120, 120}), &button);
    EXPECT_EQ(GUILayer::HitTest(scene, {10, 10})->gameObject().name(), "panel");
    // An inactive element does not shield what lies beneath it, so the same point now reaches the
    // panel.
    button.gameObject().SetActive(false);
    EXPECT_EQ(GUILayer::HitTest(scene, {120, 120})->gameObject().name(), "panel");
    EXPECT_EQ(GUILayer::HitTest(scene, {500, 500}), nullptr);
}

TEST_F(GuiTest, DestroyedElementsLeaveTheLayer) {
    GUITexture& a = Texture("a", {0, 0, 0}, {});
    GUIText& text = GameObject::Create("label").AddComponent<GUIText>();
    Scene& scene = SceneManager::Active();
    ASSERT_EQ(scene.GetSystem<GUILayer>().elementCount(), 2u);
    // Destroying takes two stages: the element is hidden at once, and the layer's count is checked
    // after the next Step.
    GameObject::Destroy(&a.gameObject());
    EXPECT_EQ(VisibleNames().size(), 1u) << "marked for destruction: already hidden";
    scene.Step();
    EXPECT_EQ(scene.GetSystem<GUILayer>().elementCount(), 1u);
    EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"label"}));
    // Here only the component is destroyed, not its object, and the element must leave the layer
    // all the same.
    GameObject::Destroy(&text);
    scene.Step();
    EXPECT_EQ(scene.GetSystem<GUILayer>().elementCount(), 0u);
}

TEST_F(GuiTest, TextDefaultsAndDrawScale) {
    GUIText& text = GameObject::Create("label").AddComponent<GUIText>();
    EXPECT_EQ(text.fontSize(), GUIText::kDefaultFontSize);
    EXPECT_EQ(text.alignment(), TextAlignment::UpperLeft);
    EXPECT_EQ(text.color(), Vector4(1.0f));
    // Size 0 set from code reads back as the default, whereas the JSON route refuses it with an
    // error.
    text.SetFontSize(0);
    EXPECT_EQ(text.fontSize(), GUIText::kDefaultFontSize);
    // Text takes its local scale as a draw factor, unlike a texture's rect, which ignores it.
    text.transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    EXPECT_EQ(text.drawScale(), Vector2(0.9f, 0.9f));
    EXPECT_EQ(ParseTextAlignment("MiddleCenter"), TextAlignment::MiddleCenter);
    EXPECT_STREQ(TextAlignmentName(TextAlignment::LowerRight), "LowerRight");
    // An unknown name gives an empty optional here, not an exception.
    EXPECT_FALSE(ParseTextAlignment("Centre").has_value());
}

} // namespace
