#pragma once
// Turns successive raw frames into what the game reads: key and button edges, touch phases.
//
// Touch phases follow each finger by id: a new id is Began, a known one Moved or Stationary by whether its
// position changed, a lifted one Ended (or Canceled) in the frame it leaves, and one that simply vanishes
// from the feed Ended where it was last seen. A finger given as already lifted in the frame it first
// appears is reported Began in that frame and Ended in the next, so the press is never lost.
//
// Multi-touch off: the first finger that touches down while none is reported is the only one reported
// for its whole contact; others are ignored until they lift (they never show up half-way). Switching
// multi-touch off drops the extra fingers silently (no phase); switching it on shows the hidden ones
// from then on, starting with Began.
//
// Touch emulation: the primary mouse button is finger 0 at the mouse position (down while held, Ended in
// the frame it is released). While it is present it takes id 0 over any real finger with that id.
#include "engine/input/RawInputFrame.hpp"
#include "engine/input/Touch.hpp"

#include <vector>

namespace eng {

class InputTracker {
public:
    struct Options {
        bool multiTouch = true;
        bool touchEmulation = false;
    };

    void Apply(const RawInputFrame& raw, const Options& options);

    const std::bitset<kKeyCodeCount>& keys() const { return m_keys; }
    const std::bitset<kKeyCodeCount>& keysDown() const { return m_keysDown; }
    const std::bitset<kKeyCodeCount>& keysUp() const { return m_keysUp; }
    bool button(int b) const { return m_buttons[b]; }
    bool buttonDown(int b) const { return m_buttonsDown[b]; }
    bool buttonUp(int b) const { return m_buttonsUp[b]; }
    Vector2 mousePosition() const { return m_mousePos; }
    Vector3 acceleration() const { return m_accel; }
    Vector2 leftStick() const { return m_stick; }
    KeySource keySource() const { return m_keySource; }
    const std::vector<Touch>& touches() const { return m_touches; }

private:
    struct Finger {
        int id;
        Vector2 pos;
        TouchPhase phase;
        Vector2 delta;
        bool seen;          // appeared in this frame's raw data
        bool pendingEnd;    // lifted in the frame it began: ends in the next frame
        bool pendingCancel; // ... as Canceled
        bool visible;       // reported under the multi-touch rule
        bool reported;      // has been reported (so the next report is not Began)
    };

    void ApplyKeys(const RawInputFrame& raw);
    void ApplyMouse(const RawInputFrame& raw);
    // Fills m_gathered (kept between frames so that steady frames allocate nothing).
    void GatherTouches(const RawInputFrame& raw, bool emulate);
    void TrackFingers(const std::vector<RawTouch>& raw);
    void TrackOne(const RawTouch& t);
    void ApplyVisibility(bool multiTouch);
    void Report();
    Finger* Find(int id);

    std::bitset<kKeyCodeCount> m_keys, m_keysDown, m_keysUp;
    std::array<bool, kMouseButtonCount> m_buttons{}, m_buttonsDown{}, m_buttonsUp{};
    Vector2 m_mousePos{0.0f, 0.0f};
    Vector3 m_accel{0.0f, 0.0f, -1.0f};
    Vector2 m_stick{0.0f, 0.0f};
    KeySource m_keySource = KeySource::Keyboard;
    std::vector<Finger> m_fingers; // in touch-down order
    std::vector<Touch> m_touches;
    std::vector<RawTouch> m_gathered;
};

} // namespace eng
