// The finger path of a button, driven through the real input dispatch: scripted frames of fingers at
// the button's own rectangle, and the notifications the screen hears.
#include "game/ui/UiFixture.hpp"

#include "ui/ShiftUiWithBackground.hpp"

using namespace ui_test;
using eng::RawInputFrame;
using eng::Vector2;

namespace {

using Strings = std::vector<std::string>;

// Where a finger is, relative to button A.
enum class At { Centre, Beside, Edge, Away };

// One finger in one frame. The id ties its steps together from frame to frame.
struct FingerStep {
    int id;
    At at;
    bool down; // false: lifted this frame at that place
};

// The outer list holds frames, the inner one the fingers present in that frame. `heard` is the
// complete list of notifications in order, so an extra one fails the case as well as a missing
// one.
struct TouchCase {
    const char* name;
    std::vector<std::vector<FingerStep>> frames;
    Strings heard;
    BaseButton::EuOpertaeState finalState;
};

class ButtonTouchTest : public UiTest {
protected:
    // Works from A's current rectangle, so a screen must be open. Beside is 10 pixels left of the
    // left edge and Edge exactly on it; with an edge at 100 they give x = 90 and x = 100. Away
    // leaves the switch and takes the fixed point at the end.
    Vector2 Where(At at) const {
        const eng::Rect& r = A().rect;
        switch (at) {
        case At::Centre:
            return Centre(A());
        case At::Beside:
            return {r.xMin() - 10.0f, r.y + r.height * 0.5f};
        case At::Edge:
            return {r.xMin(), r.y + r.height * 0.5f};
        case At::Away:
            break;
        }
        return {5.0f, 5.0f};
    }
    ClickButton& A() const { return screen->Button("btnA"); }
    // Fingers listed together go into a single input frame, so the buttons see them at the same
    // time; each inner list advances the game by one frame.
    void Play(const std::vector<std::vector<FingerStep>>& frames) {
        for (const auto& fingers : frames) {
            RawInputFrame f;
            for (const FingerStep& s : fingers) {
                if (s.down)
                    f.Finger(s.id, Where(s.at));
                else
                    f.Lifted(s.id, Where(s.at));
            }
            Frame(f);
        }
    }
    TestScreen* screen = nullptr;
};

TEST_F(ButtonTouchTest, FingerSequencesGiveTheNotificationsOfThePart) {
    // A release clicks only if the finger is inside at that moment; where it landed does not
    // matter, as the slide-on case shows. The resting finger is notified again in each frame, but
    // Compact joins equal neighbours, so three frames read as one "touch 1".
    const std::vector<TouchCase> cases = {
        {"tap inside",
         {{{0, At::Centre, true}}, {{0, At::Centre, false}}},
         {"touch 1", "click 1", "leave 1"},
         BaseButton::ENUM_WAIT},
        {"lands, slides off, lifts elsewhere",
         {{{0, At::Centre, true}}, {{0, At::Away, true}}, {{0, At::Away, false}}},
         {"touch 1", "leave 1"},
         BaseButton::ENUM_WAIT},
        {"lands beside, slides on, lifts there",
         {{{0, At::Beside, true}}, {{0, At::Centre, true}}, {{0, At::Centre, false}}},
         {"touch 1", "click 1", "leave 1"},
         BaseButton::ENUM_WAIT},
        {"on the edge is outside",
         {{{0, At::Edge, true}}, {{0, At::Edge, false}}},
         {},
         BaseButton::ENUM_WAIT},
        {"a resting finger keeps the press",
         {{{0, At::Centre, true}}, {{0, At::Centre, true}}, {{0, At::Centre, true}}},
         {"touch 1"},
         BaseButton::ENUM_TOUCH},
        {"two fingers: pressed while either is inside, the first release inside clicks",
         {{{0, At::Centre, true}},
          {{0, At::Centre, true}, {1, At::Centre, true}},
          {{0, At::Away, true}, {1, At::Centre, true}},
          {{0, At::Away, true}, {1, At::Centre, false}}},
         {"touch 1", "click 1", "leave 1"},
         BaseButton::ENUM_WAIT},
        {"a tap outside every button",
         {{{0, At::Away, true}}, {{0, At::Away, false}}},
         {},
         BaseButton::ENUM_WAIT},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so the log starts empty and button A starts out waiting. The
        // resting-finger case ends with A still pressed, which must not reach the next one.
        screen = &Open(menu, "UI/TestMenu", "TestMenu");
        Step();
        Play(c.frames);
        EXPECT_EQ(screen->Compact(), c.heard);
        EXPECT_EQ(A().m_euNewOpState, c.finalState);
        loader->DestroyIn(menu);
        Frame({}); // the fingers of this case are gone before the next one starts
        Step();
    }
}

TEST_F(ButtonTouchTest, PressedLookShrinksAboutTheAnchorAndARefusedPressLeavesNoTrace) {
    screen = &Open(menu, "UI/TestMenu", "TestMenu");
    Step();
    const eng::Rect up = A().element()->pixelRect();
    Frame(RawInputFrame{}.Finger(0, Where(At::Centre)));
    // Position and size are both multiplied by 0.9, so the button moves towards its anchor as it
    // shrinks: x = 100 and width = 80 would become 90 and 72.
    EXPECT_EQ(A().element()->pixelRect(),
              (eng::Rect{up.x * 0.9f, up.y * 0.9f, up.width * 0.9f, up.height * 0.9f}));
    Frame(RawInputFrame{}.Lifted(0, Where(At::Centre)));
    EXPECT_EQ(A().element()->pixelRect(), up);

    screen->log.clear();
    // The screen now turns presses down. It still hears the touch, but the button keeps its normal
    // size and goes back to waiting.
    screen->accept = false;
    Frame(RawInputFrame{}.Finger(0, Where(At::Centre)));
    EXPECT_EQ(A().element()->pixelRect(), up);
    Frame(RawInputFrame{}.Lifted(0, Where(At::Centre)));
    EXPECT_EQ(screen->Compact(), Strings{"touch 1"}) << "a refused press gives neither leave nor click";
    EXPECT_EQ(A().m_euNewOpState, BaseButton::ENUM_WAIT);
}

TEST_F(ButtonTouchTest, TheUiLockFreezesEveryButtonAndAPressResumesAfter) {
    screen = &Open(menu, "UI/TestMenu", "TestMenu");
    Step();
    Frame(RawInputFrame{}.Finger(0, Where(At::Centre)));
    // The lock falls while A is pressed, so the release of finger 0 in the next frame is lost to
    // it and A stays in the touch state.
    ShiftUiWithBackground::g_bLockUI = true;
    Frame(RawInputFrame{}.Lifted(0, Where(At::Centre)));
    // A press begun under the lock is ignored too: "touch 2" must not appear in the log.
    Frame(RawInputFrame{}.Finger(1, Centre(screen->Button("btnB"))));
    Frame(RawInputFrame{}.Lifted(1, Centre(screen->Button("btnB"))));
    EXPECT_EQ(screen->Compact(), Strings{"touch 1"}) << "not even a release reaches a locked button";
    EXPECT_EQ(A().m_euNewOpState, BaseButton::ENUM_TOUCH) << "frozen in its state";
    ShiftUiWithBackground::g_bLockUI = false;
    // Another finger finishes the press that finger 0 began, so the pressed state is not bound to
    // a finger's id. Its touch follows the earlier one directly and both read as one "touch 1".
    Frame(RawInputFrame{}.Finger(2, Where(At::Centre)));
    Frame(RawInputFrame{}.Lifted(2, Where(At::Centre)));
    EXPECT_EQ(screen->Compact(), (Strings{"touch 1", "click 1", "leave 1"}));
}

TEST_F(ButtonTouchTest, SeveralFingersHoldSeveralButtonsAtOnce) {
    screen = &Open(menu, "UI/TestMenu", "TestMenu");
    Step();
    const Vector2 a = Where(At::Centre), b = Centre(screen->Button("btnB"));
    Frame(RawInputFrame{}.Finger(0, a).Finger(1, b));
    EXPECT_EQ(A().m_euNewOpState, BaseButton::ENUM_TOUCH);
    EXPECT_EQ(screen->Button("btnB").m_euNewOpState, BaseButton::ENUM_TOUCH);
    // B's finger lifts while A's rests. A's repeated touch now stands between "touch 2" and "click
    // 2", so it is not joined with the first "touch 1" and shows up as an entry of its own.
    Frame(RawInputFrame{}.Finger(0, a).Lifted(1, b));
    EXPECT_EQ(A().m_euNewOpState, BaseButton::ENUM_TOUCH);
    // Buttons update in creation order: A hears its resting finger before B hears the release.
    EXPECT_EQ(screen->Compact(), (Strings{"touch 1", "touch 2", "touch 1", "click 2", "leave 2"}));
}

} // namespace
