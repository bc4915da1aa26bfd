#pragma once
// Collects device events as they arrive and hands them out as one RawInputFrame per logic frame.
//
// Design: events are kept in arrival order and a frame takes them up to the first event that would undo
// a change already made in that frame (a key released after being pressed in the same frame, a finger
// lifted after touching down in it). That event and everything after it wait for the next frame, so a
// quick tap shows as a press in one frame and a release in the next, and nothing is ever lost or
// reordered. Both the desktop feed and the scripted test feed are built on this.
#include "engine/input/RawInputFrame.hpp"

#include <deque>
#include <vector>

namespace eng {

class InputFrameBuilder {
public:
    void KeyDown(KeyCode k);
    void KeyUp(KeyCode k);
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    void MouseMove(Vector2 pos);
    // A finger that is already down moves instead; a move or lift of an unknown finger is ignored.
    void FingerDown(int id, Vector2 pos);
    void FingerMove(int id, Vector2 pos);
    void FingerUp(int id, Vector2 pos);
    void FingerUp(int id); // where it was last
    void FingerCancel(int id);
    void SetAcceleration(Vector3 a);
    void SetLeftStick(Vector2 s);
    void SetKeySource(KeySource s) { m_keySource = s; }
    // Releases every key and button and cancels every finger (focus lost, device gone).
    void ReleaseAll();

    // The frame as of the events taken; the rest stay queued.
    RawInputFrame TakeFrame();
    bool hasPendingEvents() const { return !m_events.empty(); }
    void Clear();

    // Helpers for window feeds: a top-left window pixel, or a normalised [0, 1] touch position with
    // top-left origin, to the engine's bottom-left pixels for the current Screen size.
    static Vector2 FromTopLeftPixels(float x, float y);
    static Vector2 FromTopLeftNormalised(float nx, float ny);

private:
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        FingerDown,
        FingerMove,
        FingerUp,
        Accel,
        Stick
    };
    struct Event {
        Kind kind;
        int code = 0; // key index, button or finger id
        Vector3 value{0.0f};
        bool canceled = false;
        bool atLastPos = false; // a lift without a position of its own
    };
    struct Finger {
        int id;
        Vector2 pos;
    };
    // What already changed in the frame being taken.
    struct FrameMarks {
        std::bitset<kKeyCodeCount> keys;
        std::array<bool, kMouseButtonCount> buttons{};
        std::vector<int> fingers;
        bool HasFinger(int id) const;
    };

    // Applies the event unless it conflicts with the marks; false means "leave it for the next frame".
    bool TryApply(const Event& e, FrameMarks& marks, std::vector<RawTouch>& lifted);
    bool TryKey(size_t key, bool down, FrameMarks& marks);
    bool TryButton(int button, bool down, FrameMarks& marks);
    bool TryFingerDown(int id, Vector2 pos, FrameMarks& marks);
    bool TryFingerUp(const Event& e, FrameMarks& marks, std::vector<RawTouch>& lifted);
    Finger* FindFinger(int id);

    std::deque<Event> m_events;
    std::bitset<kKeyCodeCount> m_keys;
    std::array<bool, kMouseButtonCount> m_buttons{};
    Vector2 m_mousePos{0.0f, 0.0f};
    std::vector<Finger> m_fingers; // in touch-down order
    Vector3 m_accel{0.0f, 0.0f, -1.0f};
    Vector2 m_stick{0.0f, 0.0f};
    KeySource m_keySource = KeySource::Keyboard;
};

} // namespace eng
