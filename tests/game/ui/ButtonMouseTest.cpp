// The mouse path of a button (the desktop's one finger) and the hover highlight.
#include "game/ui/UiFixture.hpp"

using namespace ui_test;
using eng::RawInputFrame;
using eng::Vector2;

namespace {

using Strings = std::vector<std::string>;

class ButtonMouseTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The input path is a class-wide setting, chosen before the screen with its buttons is
        // opened.
        ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
        screen = &Open(menu, "UI/TestMenu", "TestMenu");
        Step();
    }
    // Each call is one whole frame. A press or a release is only the difference in `held` between
    // two calls, so the order of calls is the gesture.
    void Mouse(Vector2 at, bool held) { Frame(RawInputFrame{}.Mouse(at, held)); }
    ClickButton& A() const { return screen->Button("btnA"); }
    TestScreen* screen = nullptr;
};

TEST_F(ButtonMouseTest, ClickDragOffAndDragOn) {
    const Vector2 a = Centre(A()), away{5, 5};
    Mouse(a, false);
    Mouse(a, true);
    Mouse(a, false);
    EXPECT_EQ(screen->Compact(), (Strings{"touch 1", "click 1", "leave 1"}));

    screen->log.clear();
    Mouse(a, true);
    Mouse(away, true);
    Mouse(away, false);
    EXPECT_EQ(screen->Compact(), (Strings{"touch 1", "leave 1"})) << "dragged off: no click";

    screen->log.clear();
    // The mouse is already held when it reaches the button, so there is no fresh press over it;
    // the slide alone must count as one.
    Mouse(away, true);
    Mouse(a, true);
    EXPECT_EQ(A().m_euNewOpState, BaseButton::ENUM_MOVE) << "a held mouse sliding on presses";
    Mouse(a, false);
    EXPECT_EQ(screen->Compact(), (Strings{"touch 1", "click 1", "leave 1"}));
}

TEST_F(ButtonMouseTest, HoverGrowsTheButtonAndNeverMovesItsHitRectangle) {
    const eng::Rect up = A().element()->pixelRect();
    // Both rectangles are copies taken before the mouse arrives: `up` is what is drawn, `hit` is
    // what is tested against the pointer. Hovering may change only the first.
    const eng::Rect hit = A().rect;
    Mouse(Centre(A()), false);
    const eng::Rect hovered = A().element()->pixelRect();
    EXPECT_GT(hovered.width, up.width);
    EXPECT_EQ(A().rect, hit);
    EXPECT_TRUE(screen->log.empty()) << "hovering is not pressing";

    Mouse(Centre(A()), true);
    // Compared with the resting width and not the hovered one, so merely dropping the highlight
    // would not pass.
    EXPECT_LT(A().element()->pixelRect().width, up.width) << "the pressed look wins over the highlight";
    Mouse(Centre(A()), false);
    EXPECT_EQ(A().element()->pixelRect(), hovered) << "still under the mouse after the click";
    Mouse({5, 5}, false);
    EXPECT_EQ(A().element()->pixelRect(), up);
}

} // namespace
