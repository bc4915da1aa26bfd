#pragma once
// Where a frame's raw input comes from: the desktop window (SDL events), or a script in tests.
//
// Contract for implementers:
// - Poll() is called once per logic frame, at the start of the frame, and returns the state as of now.
// - Positions are in pixels with the origin at the bottom-left corner and y up (a window feed flips its
//   top-left y: y = Screen::height() - y).
// - A press and release that both happen between two polls must not be lost: report the press in one
//   frame and the release in the next. InputFrameBuilder does exactly this for event-driven feeds.
// - Touch emulation (mouse as finger 0) is applied by the input system, not by feeds. A window feed
//   should leave out mouse events that the window system synthesises from real touches, or every
//   finger would also press the mouse.
#include "engine/input/RawInputFrame.hpp"

namespace eng {

class IInputFeed {
public:
    virtual ~IInputFeed() = default;
    virtual RawInputFrame Poll() = 0;
};

} // namespace eng
