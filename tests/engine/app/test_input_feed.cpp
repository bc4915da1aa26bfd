// The desktop input feed: SDL events to raw input frames, and through Input to what the game reads.
#include "engine/app/SdlInputFeed.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace eng;

namespace {

SDL_Event Key(SDL_Keycode k, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
// Motion and button data are different members of the SDL_Event union, so the position has to go
// into the member that matches the event type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
// unlike the mouse events, which carry whole window coordinates.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Pad(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}
// Stick values span the whole Sint16 range, from -32768 at the far left to 32767 at the far right.
SDL_Event Stick(Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    return e;
}

class InputFeedTest : public ::testing::Test {
protected:
    // The expected positions in these tests are worked out from the 800 by 480 screen set here, so
    // a change of size changes them too.
    void SetUp() override {
        ResetEngine();
        Input::Reset();
        Screen::SetSize(800, 480);
    }
    // The settings of Input are static and outlive a test. Without this reset, touch emulation or
    // an installed feed would leak into whatever runs next.
    void TearDown() override { Input::Reset(); }
    // Most tests poll this feed directly, without going through Input. GoogleTest builds a new
    // fixture for each test, so no held key or finger carries over.
    SdlInputFeed feed;
};

} // namespace

TEST_F(InputFeedTest, KeysMapAndRepeatsAreIgnored) {
    const std::pair<SDL_Keycode, KeyCode> map[] = {
        {SDLK_w, KeyCode::W},         {SDLK_a, KeyCode::A},           {SDLK_UP, KeyCode::UpArrow},
        {SDLK_SPACE, KeyCode::Space}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_5, KeyCode::Alpha5},    {SDLK_F3, KeyCode::F3},
    };
    for (auto [sdl, key] : map)
        EXPECT_EQ(SdlInputFeed::MapKey(sdl), key) << SDL_GetKeyName(sdl);
    // A key without a mapping gives an empty optional, not KeyCode::None.
    EXPECT_FALSE(SdlInputFeed::MapKey(SDLK_CAPSLOCK).has_value());

    feed.HandleEvent(Key(SDLK_w, true));
    // The repeat arrives while W is already down. One release must still clear the key, so repeats
    // cannot add up as further presses.
    feed.HandleEvent(Key(SDLK_w, true, true));
    EXPECT_TRUE(feed.Poll().keys.test(KeyIndex(KeyCode::W)));
    feed.HandleEvent(Key(SDLK_w, false));
    EXPECT_FALSE(feed.Poll().keys.test(KeyIndex(KeyCode::W)));
}

TEST_F(InputFeedTest, MouseAndFingersUseBottomLeftPixels) {
    feed.HandleEvent(Mouse(SDL_MOUSEMOTION, 100, 30));
    RawInputFrame f = feed.Poll();
    // SDL counts y from the top and the engine from the bottom, so y becomes 480 - 30 = 450.
    EXPECT_EQ(f.mousePosition, Vector2(100, 450));
    feed.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 200, 80));
    f = feed.Poll();
    EXPECT_TRUE(f.mouse[0]);
    EXPECT_EQ(f.mousePosition, Vector2(200, 400));
    feed.SetPixelScale(2, 2); // a high-density screen: window points are two pixels
    feed.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 50, 40));
    f = feed.Poll();
    EXPECT_FALSE(f.mouse[0]);
    // The scale applies before the flip: x is 50 * 2 = 100 and y is 480 - 40 * 2 = 400. The
    // release event moves the pointer as well as letting the button go.
    EXPECT_EQ(f.mousePosition, Vector2(100, 400));

    // SDL's finger ids are arbitrary, so the feed hands out small ids in order of arrival: 9001
    // becomes 0 and 77 becomes 1. The first position is 0.25 * 800 = 200 and (1 - 0.5) * 480 =
    // 240.
    feed.HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    feed.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    f = feed.Poll();
    ASSERT_EQ(f.touches.size(), 2u);
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[0].position, Vector2(200, 240));
    EXPECT_EQ(f.touches[1].fingerId, 1);
    EXPECT_EQ(f.touches[1].position, Vector2(400, 360));
    feed.HandleEvent(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    f = feed.Poll();
    // A lifted finger is still reported in the next frame, with down false, so that the reader
    // sees the touch end. Finger 1 remains down beside it.
    ASSERT_EQ(f.touches.size(), 2u);
    for (const RawTouch& t : f.touches)
        EXPECT_EQ(t.down, t.fingerId == 1) << "finger " << t.fingerId;
    // A new finger takes the lowest free id.
    feed.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    f = feed.Poll();
    // Two touches, not three: the lifted finger was reported once and is gone by this poll, which
    // is what frees its id 0.
    ASSERT_EQ(f.touches.size(), 2u);
    std::vector<int> ids = {f.touches[0].fingerId, f.touches[1].fingerId};
    // The ids are sorted because the order of touches in a frame is not part of what is checked.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1})); // finger 1 stays, the new one gets 0
}

TEST_F(InputFeedTest, RealFingersAvoidTheMouseFingerWhileEmulating) {
    // With emulation on, the mouse appears as finger 0, so a real finger has to start at 1 even
    // when no mouse button is down. Otherwise two touches could share one id.
    Input::SetTouchEmulation(true);
    feed.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    RawInputFrame f = feed.Poll();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].fingerId, 1);
}

TEST_F(InputFeedTest, GamepadButtonsAreKeysOfTheirOwnAndTheStickTilts) {
    struct Case {
        Uint8 button;
        KeyCode pad;
        KeyCode menu; // None: the button is only its own key
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::PadDPadUp, KeyCode::UpArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::PadDPadDown, KeyCode::DownArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::PadDPadLeft, KeyCode::LeftArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::PadDPadRight, KeyCode::RightArrow},
        {SDL_CONTROLLER_BUTTON_A, KeyCode::PadA, KeyCode::Return},
        {SDL_CONTROLLER_BUTTON_B, KeyCode::PadB, KeyCode::Escape},
        {SDL_CONTROLLER_BUTTON_X, KeyCode::PadX, KeyCode::None},
        {SDL_CONTROLLER_BUTTON_Y, KeyCode::PadY, KeyCode::None},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::PadStart, KeyCode::None},
        {SDL_CONTROLLER_BUTTON_BACK, KeyCode::PadBack, KeyCode::None},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::PadLeftShoulder, KeyCode::None},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::PadRightShoulder, KeyCode::None},
    };
    // Each button is pressed, polled and released before the next row, so the exact key count
    // shows both a missing menu key and an unwanted extra one. X, for example, must set one key,
    // while A sets PadA and Return.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        feed.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, c.button));
        RawInputFrame f = feed.Poll();
        EXPECT_TRUE(f.keys.test(KeyIndex(c.pad)));
        EXPECT_EQ(f.keys.count(), c.menu == KeyCode::None ? 1u : 2u) << "and nothing else";
        if (c.menu != KeyCode::None) {
            EXPECT_TRUE(f.keys.test(KeyIndex(c.menu)));
        }
        EXPECT_EQ(f.keySource, KeySource::Gamepad);
        feed.HandleEvent(Pad(SDL_CONTROLLERBUTTONUP, c.button));
        EXPECT_FALSE(feed.Poll().keys.any());
    }
    // The up arrow held on the keyboard stays down when the pad lets go of its d-pad up.
    feed.HandleEvent(Key(SDLK_UP, true));
    feed.HandleEvent(Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP));
    // This poll lets the pad press take part in a frame before its release arrives. Both devices
    // then hold the same menu key for a moment, and the key may clear only when neither holds it.
    feed.Poll();
    feed.HandleEvent(Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP));
    EXPECT_TRUE(feed.Poll().keys.test(KeyIndex(KeyCode::UpArrow)));

    feed.HandleEvent(Stick(32767));
    // Full deflection gives the whole stick tilt. The value -32768 further down is one larger in
    // size than 32767, yet must land on the same tilt with the sign reversed.
    EXPECT_NEAR(feed.Poll().acceleration.x, SdlInputFeed::kStickTilt, 1e-4f);
    feed.HandleEvent(Stick(-3000)); // inside the dead zone
    EXPECT_EQ(feed.Poll().acceleration.x, 0.0f);
    feed.HandleEvent(Stick(-32768));
    EXPECT_NEAR(feed.Poll().acceleration.x, -SdlInputFeed::kStickTilt, 1e-4f);
}

TEST_F(InputFeedTest, TriggersPastTheirPressPointAreKeys) {
    auto trigger = [](SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        return e;
    };
    struct Case {
        SDL_GameControllerAxis axis;
        KeyCode key;
    };
    // Triggers are axes, not buttons, so a threshold turns them into keys. The rows place it
    // between 8000 and 30000, about 24% and 92% of the full 32767, without fixing the exact point.
    for (const Case c : {Case{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, KeyCode::PadRightTrigger},
                         Case{SDL_CONTROLLER_AXIS_TRIGGERLEFT, KeyCode::PadLeftTrigger}}) {
        feed.HandleEvent(trigger(c.axis, 8000)); // a light touch: not yet
        EXPECT_FALSE(feed.Poll().keys.test(KeyIndex(c.key)));
        feed.HandleEvent(trigger(c.axis, 30000));
        EXPECT_TRUE(feed.Poll().keys.test(KeyIndex(c.key)));
        feed.HandleEvent(trigger(c.axis, 0));
        EXPECT_FALSE(feed.Poll().keys.test(KeyIndex(c.key)));
    }
}

TEST_F(InputFeedTest, QAndETiltSmoothlyAndReturnToZero) {
    feed.HandleEvent(Key(SDLK_e, true));
    float last = 0.0f;
    for (int i = 0; i < 10; ++i) {
        // Each poll moves the tilt a little further towards its target, so the number of calls
        // matters here. Polling more than once per frame would make the tilt ease faster.
        float x = feed.Poll().acceleration.x;
        EXPECT_GT(x, last); // eases towards the right
        last = x;
    }
    for (int i = 0; i < 60; ++i)
        last = feed.Poll().acceleration.x;
    EXPECT_NEAR(last, SdlInputFeed::kKeyTilt, 1e-3f);
    feed.HandleEvent(Key(SDLK_e, false));
    const float first = feed.Poll().acceleration.x;
    EXPECT_GT(first, 0.0f); // no jump back
    for (int i = 0; i < 120; ++i)
        last = feed.Poll().acceleration.x;
    // An exact comparison: after release the tilt must settle on zero itself and not merely come
    // close, or the game would go on reading a faint tilt.
    EXPECT_EQ(last, 0.0f);
    feed.HandleEvent(Key(SDLK_q, true));
    for (int i = 0; i < 120; ++i)
        last = feed.Poll().acceleration.x;
    EXPECT_NEAR(last, -SdlInputFeed::kKeyTilt, 1e-3f);
}

TEST_F(InputFeedTest, FocusLossReleasesEverything) {
    feed.HandleEvent(Key(SDLK_d, true));
    feed.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    feed.HandleEvent(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    feed.Poll();
    // Key, mouse button and finger have all been seen as held by the poll before this, so the next
    // frame must show them let go although SDL sent no release events.
    feed.ReleaseAll();
    RawInputFrame f = feed.Poll();
    EXPECT_FALSE(f.keys.any());
    EXPECT_FALSE(f.mouse[0]);
    // The lifted finger may appear with down false or not at all. The loop accepts both.
    for (const RawTouch& t : f.touches)
        EXPECT_FALSE(t.down);
}

TEST_F(InputFeedTest, TheGameReadsTheFeedThroughInput) {
    // The feed is held by a shared pointer so that the test can go on sending it events after
    // handing it to Input.
    auto shared = std::make_shared<SdlInputFeed>();
    Input::SetFeed(shared);
    shared->HandleEvent(Key(SDLK_SPACE, true));
    // Events reach the game only when Update takes a frame from the feed. GetKeyDown holds for the
    // one update in which the key went down, while GetKey stays true for as long as it is held.
    Input::Update();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Input::Update();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::SetTouchEmulation(true);
    // The emulated touch starts in the update that first sees the button down. It carries finger
    // id 0, and its y is 480 - 100 = 380.
    shared->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 400, 100));
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(400, 380));
}
