/*
 * Checks what Input reports frame by frame for keys, mouse, tilt and stick, and how
 * InputFrameBuilder cuts a stream of events into frames. Most tests push events into the scripted
 * feed, call Step so the input system takes one frame, and then read Input's static state; nothing
 * given to the feed shows before that Step. A control changes at most once per frame, so a second
 * change waits for a later one and a quick tap still shows both its edges. The InputFrameBuilder
 * tests drive the builder directly, without fixture or scene.
 */
#include "InputFixture.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// "D" down, "H" held, "U" up, "-" nothing: what one key reads in one frame.
std::string KeyState(KeyCode k) {
    // The letters have a fixed order so that states compare as strings. The frame of a press reads
    // "DH", since the key already counts as held, and the frame of a release reads "U" alone.
    std::string s;
    if (Input::GetKeyDown(k)) s += "D";
    if (Input::GetKey(k)) s += "H";
    if (Input::GetKeyUp(k)) s += "U";
    return s.empty() ? "-" : s;
}

// Same letters as KeyState. An index that is no button reads false three times and so gives "-".
std::string ButtonState(int b) {
    std::string s;
    if (Input::GetMouseButtonDown(b)) s += "D";
    if (Input::GetMouseButton(b)) s += "H";
    if (Input::GetMouseButtonUp(b)) s += "U";
    return s.empty() ? "-" : s;
}

struct KeyCase {
    const char* name;
    // Events given before each frame; one entry per frame.
    std::vector<std::function<void(ScriptedInputFeed&)>> before;
    // Compared as a whole with the states seen, so it needs exactly as many entries as before.
    std::vector<std::string> expected;
};

void Press(ScriptedInputFeed& f) {
    f.PressKey(KeyCode::W);
}
void Release(ScriptedInputFeed& f) {
    f.ReleaseKey(KeyCode::W);
}
// Lets a frame pass without new events, so that a held state or a change still waiting in the feed
// shows by itself.
void Nothing(ScriptedInputFeed&) {}

} // namespace

class KeysTest : public InputFixture {};

TEST_F(KeysTest, EdgesLastExactlyOneFrameAndQuickTapsAreNotLost) {
    // Two taps before one frame queue down, up, down, up. Each frame takes one of these changes,
    // giving "DH", "U", "DH", "U", and the fifth frame has nothing left. A release and press while
    // held likewise become "U" and then "DH", not an unbroken hold.
    const std::vector<KeyCase> cases = {
        {"press, hold, release", {Press, Nothing, Release, Nothing}, {"DH", "H", "U", "-"}},
        {"press and release before one frame",
         {[](auto& f) { Press(f), Release(f); }, Nothing, Nothing},
         {"DH", "U", "-"}},
        {"two taps before one frame",
         {[](auto& f) { Press(f), Release(f), Press(f), Release(f); }, Nothing, Nothing, Nothing, Nothing},
         {"DH", "U", "DH", "U", "-"}},
        {"repeated press while held is no new edge", {Press, Press, Press, Release}, {"DH", "H", "H", "U"}},
        {"stray release", {Release, Nothing}, {"-", "-"}},
        {"release then press before one frame while held",
         {Press, [](auto& f) { Release(f), Press(f); }, Nothing, Nothing},
         {"DH", "U", "DH", "H"}},
    };
    for (const KeyCase& c : cases) {
        // The framework runs SetUp once per test, not per case. Calling it again gives a fresh
        // feed, so no held key or waiting event leaks from one case into the next.
        SetUp();
        std::vector<std::string> seen;
        for (const auto& before : c.before) {
            // The order matters: events go in first, Step turns them into a frame, and only then
            // does the key show them.
            before(*feed);
            Step();
            seen.push_back(KeyState(KeyCode::W));
        }
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST_F(KeysTest, KeysAreIndependentAndInvalidCodesReadFalse) {
    feed->PressKey(KeyCode::A);
    feed->PressKey(KeyCode::Escape);
    Step();
    // A second frame with other changes lets one reading cover held (A), released (Escape), newly
    // pressed (Space) and untouched (D).
    feed->ReleaseKey(KeyCode::Escape);
    feed->PressKey(KeyCode::Space);
    Step();
    EXPECT_EQ(KeyState(KeyCode::A), "H");
    EXPECT_EQ(KeyState(KeyCode::Escape), "U");
    EXPECT_EQ(KeyState(KeyCode::Space), "DH");
    EXPECT_EQ(KeyState(KeyCode::D), "-");
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(250)));
    feed->PressKey(static_cast<KeyCode>(250)); // ignored, not a crash
    Step();
    // A and Space are still held, but holding is no down edge, and the ignored code must not
    // produce one.
    EXPECT_FALSE(Input::anyKeyDown());
}

namespace {
// Records what W reads in each phase of the frame it lives in.
class KeyProbe : public Behaviour {
public:
    // Not owned. It must be set before the first Step, because Start dereferences it, and must
    // outlive the last frame the probe runs in.
    std::vector<std::string>* log = nullptr;
    void Start() override { log->push_back("Start:" + KeyState(KeyCode::W)); }
    void Update() override { log->push_back("Update:" + KeyState(KeyCode::W)); }
    void LateUpdate() override { log->push_back("Late:" + KeyState(KeyCode::W)); }
};
} // namespace

TEST_F(KeysTest, EveryPhaseOfAFrameSeesThatFramesInput) {
    std::vector<std::string> log;
    GameObject::Create("probe").AddComponent<KeyProbe>().log = &log;
    feed->PressKey(KeyCode::W);
    Step();
    Step();
    // The first frame reads the same edge in Start, Update and LateUpdate, so the input is taken
    // before any of them runs. In the second frame Start is not called again and only the hold
    // remains.
    EXPECT_EQ(log, (std::vector<std::string>{"Start:DH", "Update:DH", "Late:DH", "Update:H", "Late:H"}));
}

TEST_F(KeysTest, WithoutTheSystemInstalledNothingChanges) {
    SceneManager::Reset(); // a fresh scene without the input system
    feed->PressKey(KeyCode::W);
    // With no input system in the scene this Step takes nothing from the feed. The press stays
    // waiting there and shows as a fresh "DH" once the system is installed.
    Step();
    EXPECT_EQ(KeyState(KeyCode::W), "-");
    Input::Install(SceneManager::Active());
    Input::Install(SceneManager::Active()); // twice is harmless
    Step();
    EXPECT_EQ(KeyState(KeyCode::W), "DH");
}

TEST_F(KeysTest, RemovingTheFeedReleasesEverythingAndResetForgetsIt) {
    feed->PressKey(KeyCode::S);
    feed->MouseDown(0);
    Step();
    // Having no feed counts as nothing held, so the next frame gives up edges instead of leaving
    // the controls stuck down.
    Input::SetFeed(nullptr);
    Step();
    EXPECT_EQ(KeyState(KeyCode::S), "U");
    EXPECT_EQ(ButtonState(0), "U");

    Input::SetFeed(feed);
    Step(); // S and the button are still held in the feed
    // The previous frame read S as up, so finding it held again counts as a new press.
    EXPECT_EQ(KeyState(KeyCode::S), "DH");
    // Both switches are moved off their defaults first, so that the checks below can tell whether
    // Reset restored them.
    Input::SetMultiTouchEnabled(false);
    Input::SetTouchEmulation(true);
    Input::Reset();
    // No Step comes between: Reset clears the state at once, and the key that was held gives no
    // "U".
    EXPECT_EQ(KeyState(KeyCode::S), "-");
    EXPECT_EQ(Input::feed(), nullptr);
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_FALSE(Input::touchEmulation());
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
}

class MouseTest : public InputFixture {};

TEST_F(MouseTest, ButtonsHaveEdgesAndThePositionIsBottomLeft) {
    feed->MouseMove({100, 50});
    feed->MouseDown(0);
    Step();
    EXPECT_EQ(ButtonState(0), "DH");
    EXPECT_EQ(ButtonState(1), "-");
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    feed->MouseMove({120, 60});
    feed->MouseDown(1);
    Step();
    EXPECT_EQ(ButtonState(0), "H");
    EXPECT_EQ(ButtonState(1), "DH");
    EXPECT_EQ(Input::mousePosition(), Vector3(120, 60, 0));
    feed->MouseUp(0);
    feed->MouseUp(1);
    Step();
    EXPECT_EQ(ButtonState(0), "U");
    EXPECT_EQ(ButtonState(1), "U");
    // Indices outside the buttons, negative ones included, read false instead of failing.
    for (int bad : {-1, 3, 1000}) {
        EXPECT_FALSE(Input::GetMouseButton(bad));
        EXPECT_FALSE(Input::GetMouseButtonDown(bad));
        EXPECT_FALSE(Input::GetMouseButtonUp(bad));
    }
}

TEST_F(MouseTest, AClickBeforeOneFrameIsDownThenUpAtTheClickPosition) {
    // Click gives a position, a press and a release together. The position arrives with the press
    // in the first frame, and the release has to wait for the second.
    feed->Click({300, 200});
    Step();
    EXPECT_EQ(ButtonState(0), "DH");
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 200, 0));
    Step();
    EXPECT_EQ(ButtonState(0), "U");
    Step();
    EXPECT_EQ(ButtonState(0), "-");
}

TEST_F(MouseTest, NonFinitePositionsKeepTheLastGoodOne) {
    feed->MouseMove({10, 20});
    Step();
    // One bad coordinate rejects the whole position: y stays 20 and does not become 5.
    feed->MouseMove({NAN, 5});
    Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
}

class AccelerationTest : public InputFixture {};

TEST_F(AccelerationTest, TiltIsReadFromTheNextFrameAndBadValuesReadZero) {
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
    feed->SetTilt(0.3f);
    EXPECT_EQ(Input::acceleration().x, 0.0f); // not before the frame
    Step();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.3f);
    Step();
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.3f); // it stays
    // Here the components are judged one by one, unlike the mouse position: infinity and NaN
    // become 0 while the valid -0.5 is kept.
    feed->SetAcceleration({INFINITY, NAN, -0.5f});
    Step();
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -0.5f));
}

// The stick reads as the pad gives it, from the next frame on; a value past full travel reads as full
// travel and one that is not a number as the centre.
TEST_F(AccelerationTest, TheLeftStickIsReadFromTheNextFrameClampedAndBadValuesReadZero) {
    EXPECT_EQ(Input::leftStick(), Vector2(0, 0));
    feed->SetLeftStick({0.04f, -0.5f});
    EXPECT_EQ(Input::leftStick(), Vector2(0, 0));
    Step();
    EXPECT_EQ(Input::leftStick(), Vector2(0.04f, -0.5f)); // no dead zone: the reader applies its own
    feed->SetLeftStick({3.0f, NAN});
    Step();
    EXPECT_EQ(Input::leftStick(), Vector2(1.0f, 0.0f));
}

TEST(InputFrameBuilderTest, WindowCoordinatesFlipToBottomLeft) {
    ResetEngine();
    Screen::SetSize(1280, 720);
    // Only y flips, measured against the screen height: 720 - 20 = 700.
    EXPECT_EQ(InputFrameBuilder::FromTopLeftPixels(10, 20), Vector2(10, 700));
    // Fractions are scaled as well as flipped: 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540.
    EXPECT_EQ(InputFrameBuilder::FromTopLeftNormalised(0.5f, 0.25f), Vector2(640, 540));
    // A plain TEST has no TearDown, so the changed screen size is undone by hand before other
    // tests run.
    ResetEngine();
}

TEST(InputFrameBuilderTest, ReleaseAllLetsGoOfEverythingInEventOrder) {
    InputFrameBuilder b;
    b.KeyDown(KeyCode::W);
    b.FingerDown(3, {5, 5});
    b.MouseButtonDown(0);
    // Changes to different controls can share a frame; only a second change to the same one has to
    // wait.
    RawInputFrame f1 = b.TakeFrame();
    EXPECT_TRUE(f1.keys.test(KeyIndex(KeyCode::W)));
    b.KeyDown(KeyCode::A); // not yet taken when everything is let go
    // This queues releases behind the waiting press of A and does not wipe the state, which is why
    // W still reads as held in the next frame.
    b.ReleaseAll();
    // A goes down; its release cannot share the frame, and what follows it waits too.
    RawInputFrame f2 = b.TakeFrame();
    EXPECT_TRUE(f2.keys.test(KeyIndex(KeyCode::A)));
    EXPECT_TRUE(f2.keys.test(KeyIndex(KeyCode::W)));
    RawInputFrame f3 = b.TakeFrame();
    EXPECT_FALSE(f3.keys.any());
    EXPECT_FALSE(f3.mouse[0]);
    ASSERT_EQ(f3.touches.size(), 1u);
    EXPECT_FALSE(f3.touches[0].down);
    // A finger let go this way is canceled, not lifted, and keeps its last known position.
    EXPECT_TRUE(f3.touches[0].canceled);
    EXPECT_EQ(f3.touches[0].position, Vector2(5, 5));
    // A finger that has gone up is listed for one frame and then dropped.
    EXPECT_TRUE(b.TakeFrame().touches.empty());
    EXPECT_FALSE(b.hasPendingEvents());
}

TEST(InputFrameBuilderTest, ATapIsSplitOverTwoFramesWithItsLiftPosition) {
    InputFrameBuilder b;
    b.FingerDown(1, {10, 10});
    b.FingerMove(1, {12, 10});
    b.FingerUp(1, {15, 10});
    RawInputFrame f1 = b.TakeFrame();
    ASSERT_EQ(f1.touches.size(), 1u);
    EXPECT_TRUE(f1.touches[0].down);
    // The move joins the frame of the touch-down, so the finger first appears at x 12, not 10.
    EXPECT_EQ(f1.touches[0].position, Vector2(12, 10));
    RawInputFrame f2 = b.TakeFrame();
    ASSERT_EQ(f2.touches.size(), 1u);
    EXPECT_FALSE(f2.touches[0].down);
    EXPECT_FALSE(f2.touches[0].canceled);
    // The lift gets a frame of its own and brings its own position, so the 15 does not overwrite
    // where the tap began.
    EXPECT_EQ(f2.touches[0].position, Vector2(15, 10));
}
