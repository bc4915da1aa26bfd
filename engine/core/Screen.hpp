#pragma once
// Size of the drawing surface in pixels. Layouts are designed for 800 x 480.
namespace eng {

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static void SetSize(int w, int h) {
        s_width = w > 0 ? w : 1;
        s_height = h > 0 ? h : 1;
    }
    static void Reset() {
        SetSize(800, 480);
        s_keepAwake = false;
    }
    // The device screen must not dim or sleep while the game runs; the window backend applies it.
    static bool keepAwake() { return s_keepAwake; }
    static void SetKeepAwake(bool on) { s_keepAwake = on; }

private:
    static inline int s_width = 800;
    static inline int s_height = 480;
    static inline bool s_keepAwake = false;
};

} // namespace eng
