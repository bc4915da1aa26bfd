/*
 * Checks the touches Input reports: their phases, positions, deltas and order, the effect of
 * switching multi-touch off, and the mouse standing in for a finger. Tests give the scripted feed
 * either events or whole RawInputFrames, call Step once per frame and compare that frame's touches
 * as one short string. Phases and deltas come from comparing a finger with the frame before, so
 * the number of Steps matters as much as the events. An ended or canceled touch shows for one
 * frame and is then gone.
 */
#include "InputFixture.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace eng;

namespace {

const char* PhaseName(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began:
        return "B";
    case TouchPhase::Moved:
        return "M";
    case TouchPhase::Stationary:
        return "S";
    case TouchPhase::Ended:
        return "E";
    case TouchPhase::Canceled:
        return "C";
    }
    // Only a value outside the five phases above gets here.
    return "?";
}

// Every touch of the frame as "id:phase", in order.
std::string Touches() {
    // Indices run from 0 to touchCount() - 1, as GetTouch throws outside that range. Two fingers
    // give for example "4:S 2:B", and no touches give "-".
    std::string s;
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (!s.empty()) s += " ";
        s += std::to_string(t.fingerId) + ":" + PhaseName(t.phase);
    }
    return s.empty() ? "-" : s;
}

} // namespace

class TouchTest : public InputFixture {};

TEST_F(TouchTest, OneFingerGoesThroughItsPhasesWithPositionsAndDeltas) {
    feed->TouchBegin(7, {100, 40});
    Step();
    // ASSERT rather than EXPECT, because GetTouch(0) below would throw if the list were empty.
    ASSERT_EQ(Touches(), "7:B");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 40));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    // With no new event the finger stays in the list as stationary; it leaves only by a lift or a
    // cancel.
    Step();
    EXPECT_EQ(Touches(), "7:S");
    feed->TouchMove(7, {110, 35});
    Step();
    ASSERT_EQ(Touches(), "7:M");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(110, 35));
    // The delta is measured from the previous frame: 110 - 100 = 10 and 35 - 40 = -5.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -5));
    feed->TouchEnd(7, {112, 35});
    Step();
    ASSERT_EQ(Touches(), "7:E");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(112, 35));
    // A lift can move the finger too: 112 - 110 = 2, reported with Ended and not as a separate
    // move.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));
    Step();
    EXPECT_EQ(Touches(), "-");
}

TEST_F(TouchTest, ScriptsGiveTheSequencesTheGameMustSee) {
    struct Case {
        const char* name;
        std::vector<std::function<void(ScriptedInputFeed&)>> before;
        // Entry i is the string expected after before[i] has run and one Step has passed.
        std::vector<std::string> expected;
    };
    auto none = [](ScriptedInputFeed&) {};
    const std::vector<Case> cases = {
        {"tap within one frame",
         {[](auto& f) {
              // Begin and end come together but take a frame each, so the end shows in the second
              // frame, where no event is given.
              f.Tap(1, {5, 5});
          },
          none, none},
         {"1:B", "1:E", "-"}},
        {"cancel",
         {[](auto& f) {
              f.TouchBegin(1, {5, 5});
          },
          [](auto& f) { f.TouchCancel(1); }, none},
         {"1:B", "1:C", "-"}},
        {"two fingers keep the order they touched down in",
         {[](auto& f) {
              // Finger 4 comes down before finger 2 and stays ahead of it: the order is that of
              // touching down, not of the ids.
              f.TouchBegin(4, {1, 1});
          },
          [](auto& f) {
              f.TouchBegin(2, {9, 9});
          },
          [](auto& f) { f.TouchEnd(4); }, none},
         {"4:B", "4:S 2:B", "4:E 2:S", "2:S"}},
        {"same id lifted and down again before one frame",
         {[](auto& f) {
              f.TouchBegin(1, {5, 5});
          },
          [](auto& f) {
              // The lift takes this frame and the new begin waits, so the same id reads "1:E" and
              // then "1:B", never a jump from one contact into the next.
              f.TouchEnd(1), f.TouchBegin(1, {8, 8});
          },
          none, none},
         {"1:B", "1:E", "1:B", "1:S"}},
        {"move of an unknown finger is ignored",
         {[](auto& f) {
             f.TouchMove(3, {1, 1});
         }},
         {"-"}},
        {"begin of a finger already down is a move",
         {[](auto& f) {
              f.TouchBegin(1, {5, 5});
          },
          [](auto& f) {
              // No lift came between, so this is the same contact moving from x 5 to 6.
              f.TouchBegin(1, {6, 5});
          }},
         {"1:B", "1:M"}},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh feed and no fingers left over, and the framework calls SetUp
        // only once for the whole test.
        SetUp();
        std::vector<std::string> seen;
        for (const auto& before : c.before) {
            before(*feed);
            Step();
            seen.push_back(Touches());
        }
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST_F(TouchTest, HandWrittenFramesAreTakenAsTheyAre) {
    // A finger missing from a frame ends where it was; one that arrives already lifted still begins.
    feed->QueueFrame(RawInputFrame().Finger(1, {10, 10}).Finger(2, {20, 20}));
    // Finger 1 is missing here and so ends. Finger 5 arrives already lifted: it reads "5:B" in
    // this frame and "5:E" in the next.
    feed->QueueFrame(RawInputFrame().Finger(2, {25, 20}).Lifted(5, {50, 50}));
    // The first entry for finger 2 equals its last position and gives "2:S"; taking the second
    // would have given a move to 99, 99.
    feed->QueueFrame(RawInputFrame().Finger(2, {25, 20}).Finger(2, {99, 99}));
    feed->QueueFrame(RawInputFrame());
    feed->TouchBegin(9, {1, 1}); // events wait for the queue to run dry
    std::vector<std::string> seen;
    // Four Steps use up the queued frames, the empty one ending finger 2, and the fifth finally
    // takes the waiting begin of finger 9.
    for (int i = 0; i < 5; ++i) {
        Step();
        seen.push_back(Touches());
        if (i == 1) {
            EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10)) << "ended where last seen";
        }
        if (i == 2) {
            EXPECT_EQ(Input::GetTouch(0).position, Vector2(25, 20)) << "the first entry of an id counts";
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1:B 2:B", "1:E 2:M 5:B", "2:S 5:E", "2:E", "9:B"}));
    EXPECT_EQ(feed->queuedFrames(), 0u);
}

TEST_F(TouchTest, NonFinitePositionsDoNotReachTheGame) {
    feed->QueueFrame(RawInputFrame().Finger(1, {NAN, 3}));
    feed->QueueFrame(RawInputFrame().Finger(2, {4, 4}));
    feed->QueueFrame(RawInputFrame().Finger(2, {INFINITY, 4}));
    Step();
    // A finger without a usable position does not begin at all.
    EXPECT_EQ(Touches(), "-");
    // This Step begins finger 2 at 4, 4. The next one brings the infinite x, which is dropped, so
    // the finger keeps its position and reads as stationary.
    Step();
    Step();
    ASSERT_EQ(Touches(), "2:S");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(4, 4));
}

TEST_F(TouchTest, GetTouchOutsideTheRangeThrows) {
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    feed->TouchBegin(0, {1, 1});
    Step();
    EXPECT_NO_THROW(Input::GetTouch(0));
    // The argument is a place in the list, not a finger id; with one touch only 0 is valid.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
    EXPECT_EQ(Input::touches().size(), 1u);
}

class MultiTouchTest : public InputFixture {};

TEST_F(MultiTouchTest, WhenOffOnlyTheFirstFingerIsReportedForItsWholeContact) {
    Input::SetMultiTouchEnabled(false);
    std::vector<std::string> seen;
    // Runs one frame: gives the events, steps, then records the touches, so each call below
    // matches one entry of the expected list.
    auto frame = [&](auto&& events) {
        events();
        Step();
        seen.push_back(Touches());
    };
    // Both fingers land before the same frame; the one that came down first is reported and the
    // other stays hidden.
    frame([&] { feed->TouchBegin(1, {1, 1}), feed->TouchBegin(2, {2, 2}); });
    frame([&] { feed->TouchMove(2, {3, 3}); });
    frame([&] { feed->TouchEnd(1); });
    frame([] {}); // finger 2 is still down but never shows up half-way through its contact
    frame([&] { feed->TouchBegin(3, {4, 4}); }); // a new finger may take the free place
    frame([&] { feed->TouchBegin(5, {5, 5}); }); // ... but only one at a time
    // All three remaining fingers lift, but only finger 3 was being reported, so only it ends.
    frame([&] { feed->TouchEnd(2), feed->TouchEnd(3), feed->TouchEnd(5); });
    frame([] {});
    EXPECT_EQ(seen, (std::vector<std::string>{"1:B", "1:S", "1:E", "-", "3:B", "3:S", "3:E", "-"}));
}

TEST_F(MultiTouchTest, SwitchingDropsOrRevealsTheExtraFingers) {
    feed->TouchBegin(1, {1, 1});
    feed->TouchBegin(2, {2, 2});
    Step();
    EXPECT_EQ(Touches(), "1:B 2:B");
    Input::SetMultiTouchEnabled(false);
    Step();
    EXPECT_EQ(Touches(), "1:S"); // finger 2 leaves silently: no Ended that would read as a release
    Input::SetMultiTouchEnabled(true);
    Step();
    // Finger 2 never lifted, yet it comes back as a new Began, because the game had stopped seeing
    // it.
    EXPECT_EQ(Touches(), "1:S 2:B");
    Step();
    EXPECT_EQ(Touches(), "1:S 2:S");

    // A hidden finger that lifts in the frame it would show up in is not reported at all.
    feed->TouchBegin(3, {3, 3});
    // Set before the Step, so finger 3 is hidden from its very first frame and finger 2 drops out
    // again.
    Input::SetMultiTouchEnabled(false);
    Step();
    EXPECT_EQ(Touches(), "1:S");
    Input::SetMultiTouchEnabled(true);
    feed->TouchEnd(3);
    Step();
    // Finger 3 never had a Began, so it gets no Ended either; finger 2 is still down and begins
    // anew.
    EXPECT_EQ(Touches(), "1:S 2:B");
}

class TouchEmulationTest : public InputFixture {};

TEST_F(TouchEmulationTest, ThePrimaryButtonIsFingerZeroOnlyWhenSwitchedOn) {
    feed->MouseMove({50, 60});
    feed->MouseDown(0);
    Step();
    EXPECT_EQ(Touches(), "-");
    // Lets go of the button first, so the press after switching emulation on is a fresh touch.
    feed->MouseUp(0);
    Step();

    Input::SetTouchEmulation(true);
    feed->MouseDown(0);
    Step();
    ASSERT_EQ(Touches(), "0:B");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 60));
    feed->MouseMove({70, 60});
    Step();
    ASSERT_EQ(Touches(), "0:M");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    feed->MouseDown(1); // other buttons are not fingers
    Step();
    // The finger is held but did not move in this frame, and the second button adds no touch of
    // its own.
    EXPECT_EQ(Touches(), "0:S");
    feed->MouseUp(0);
    Step();
    ASSERT_EQ(Touches(), "0:E");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(70, 60));
    Step();
    EXPECT_EQ(Touches(), "-");
    EXPECT_TRUE(Input::GetMouseButton(1)); // the mouse itself still reads as a mouse
}

TEST_F(TouchEmulationTest, AClickIsATapAndTheMouseTakesIdZeroFromARealFinger) {
    Input::SetTouchEmulation(true);
    feed->Click({10, 10});
    Step();
    EXPECT_EQ(Touches(), "0:B");
    Step();
    // The click's press and release fall into separate frames, just as with a finger's tap.
    EXPECT_EQ(Touches(), "0:E");

    feed->TouchBegin(0, {300, 300});
    feed->TouchBegin(1, {400, 400});
    feed->MouseMove({20, 20});
    feed->MouseDown(0);
    Step();
    ASSERT_EQ(Touches(), "0:B 1:B");
    // Mouse and real finger both claim id 0. The position is the mouse's 20, 20 and not 300, 300,
    // while finger 1 is reported as usual.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 20));
}
