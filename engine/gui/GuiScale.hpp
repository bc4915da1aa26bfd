#pragma once
// The interface's design size and the one factor that fits it to the screen.
//
// Design: layouts are drawn for one design size (the game's is 800 x 480). Scaling x and y apart would
// stretch round buttons into ovals and squash text on every screen that is not 5:3, so rectangles and
// font sizes are all scaled by a single factor, min(screen width / design width, screen height / design
// height): the design fits inside the screen. Anchors stay screen fractions, so whatever a layout pins to
// an edge or a corner stays there, and whatever it centres stays centred; on a wider screen the extra
// width falls between the anchored groups instead of into the art. A background that must cover the
// whole screen asks for a stretch of its own (the game's UI_Scale).
//
// Off until a design size is set: the factor is then 1 and pixel rectangles are plain screen pixels.
#include "engine/math/Math.hpp"

namespace eng {

class GuiScale {
public:
    // Width and height of the design; 0 x 0 switches scaling off.
    static void SetDesignSize(int width, int height);
    static bool enabled() { return s_width > 0 && s_height > 0; }
    static Vector2 designSize() { return {static_cast<float>(s_width), static_cast<float>(s_height)}; }
    // The uniform factor for the current Screen size (1 while off).
    static float factor();
    static void Reset() { SetDesignSize(0, 0); }

private:
    static inline int s_width = 0;
    static inline int s_height = 0;
};

} // namespace eng
