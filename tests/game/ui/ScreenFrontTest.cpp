// The screen in front: a dialog shields the screen beneath it from taps, takes the back key alone, and
// owns the keyboard focus.
#include "game/ui/UiFixture.hpp"

#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UiFocus.hpp"
#include "ui/UiFront.hpp"

using namespace ui_test;
using eng::KeyCode;
using eng::RawInputFrame;
using eng::Vector2;

namespace {

using Strings = std::vector<std::string>;

class ScreenFrontTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        under = &Open(menu, "UI/TestMenu", "TestMenu");
        over = &Open(dialog, "UI/TestDialog", "TestDialog");
        Step();
    }
    void Tap(Vector2 at) {
        Frame(RawInputFrame{}.Finger(0, at));
        Frame(RawInputFrame{}.Lifted(0, at));
    }
    void Keys(std::initializer_list<KeyCode> held) {
        RawInputFrame f;
        for (KeyCode k : held)
            f.Key(k);
        Frame(f);
    }
    void PressKey(KeyCode k) {
        Keys({k});
        Keys({});
    }
    TestScreen* under = nullptr;
    TestScreen* over = nullptr;
};

TEST_F(ScreenFrontTest, ADialogShieldsTheScreenBeneathIt) {
    // The dialog's OK sits where the menu's first button is; its panel covers the lower part of the
    // menu's second one.
    const Vector2 lowerB{Centre(under->Button("btnB")).x, under->Button("btnB").rect.y + 8.0f};
    Tap(Centre(under->Button("btnA")));
    Tap(lowerB);
    EXPECT_EQ(over->Compact(), (Strings{"touch 1", "click 1", "leave 1"}));
    EXPECT_TRUE(under->log.empty());

    loader->DestroyIn(dialog);
    Step();
    Tap(lowerB);
    EXPECT_EQ(under->Compact(), (Strings{"touch 2", "click 2", "leave 2"})) << "uncovered again";
}

TEST_F(ScreenFrontTest, TheBackKeyReachesTheScreenInFrontOnceAFrame) {
    EXPECT_EQ(UiFront::Front(), over);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(over->backs, 1);
    EXPECT_EQ(under->backs, 0);

    // A dialog that closes on the back key: the screen beneath, in front from then on, does not hear
    // the same press in the same frame.
    over->backs = 0;
    dialog->SetActive(false);
    Step();
    EXPECT_EQ(UiFront::Front(), under);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(under->backs, 1);

    // Pressed and released many times within one frame: the frame sees one release.
    feed->PressKey(KeyCode::Escape);
    feed->ReleaseKey(KeyCode::Escape);
    feed->PressKey(KeyCode::Escape);
    feed->ReleaseKey(KeyCode::Escape);
    Step(6);
    EXPECT_EQ(under->backs, 3);
}

TEST_F(ScreenFrontTest, TheBackKeyDoesNothingDuringAFade) {
    ShiftUiWithBackground::g_bLockUI = true;
    PressKey(KeyCode::Escape);
    EXPECT_EQ(over->backs + under->backs, 0);
}

TEST_F(ScreenFrontTest, ArrowsMoveTheFocusOnTheFrontScreenAndEnterClicks) {
    PressKey(KeyCode::DownArrow);
    ASSERT_EQ(UiFocus::Focused(), &over->Button("btnA")) << "the first key focuses the top button";
    EXPECT_TRUE(over->Button("btnA").highlighted());
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(UiFocus::Focused(), &over->Button("btnB"));
    PressKey(KeyCode::DownArrow);
    EXPECT_EQ(UiFocus::Focused(), &over->Button("btnB")) << "nothing further down";
    PressKey(KeyCode::UpArrow);
    EXPECT_EQ(UiFocus::Focused(), &over->Button("btnA"));
    PressKey(KeyCode::Return);
    EXPECT_EQ(over->Compact(), (Strings{"touch 1", "click 1", "leave 1"}));
    EXPECT_TRUE(under->log.empty());
}

TEST_F(ScreenFrontTest, ScreensWhoseKeysRideTheHorseTakeNoFocus) {
    over->m_bKeyboardFocus = false;
    PressKey(KeyCode::S);
    PressKey(KeyCode::Space);
    EXPECT_EQ(UiFocus::Focused(), nullptr);
    EXPECT_TRUE(over->log.empty());
    EXPECT_TRUE(under->log.empty());
}

TEST_F(ScreenFrontTest, MovingTheMouseDropsTheKeyboardFocus) {
    PressKey(KeyCode::DownArrow);
    ASSERT_NE(UiFocus::Focused(), nullptr);
    Frame(RawInputFrame{}.Mouse({10, 10}, false));
    EXPECT_EQ(UiFocus::Focused(), nullptr);
    Step();
    EXPECT_FALSE(over->Button("btnA").highlighted());
}

} // namespace
