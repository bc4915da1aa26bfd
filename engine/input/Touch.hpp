#pragma once
// One finger on the screen as the game sees it in the current frame.
#include "engine/math/Math.hpp"

namespace eng {

enum class TouchPhase {
    Began,      // the finger touched down this frame
    Moved,      // it moved since the last frame
    Stationary, // it rests where it was
    Ended,      // it was lifted this frame (last report of this finger)
    Canceled    // the system took it away this frame (last report of this finger)
};

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};      // pixels, origin at the bottom-left corner, y up
    Vector2 deltaPosition{0.0f, 0.0f}; // movement since the last frame; zero on Began
    TouchPhase phase = TouchPhase::Began;
};

} // namespace eng
