/*
 * Queues device events and replays them into a running state of keys, buttons, fingers and
 * sensors, one frame at a time. The public event methods only append; TakeFrame applies events
 * from the front through TryApply until one is refused, then copies the state out. FrameMarks,
 * fresh for each frame, records which keys, buttons and fingers have already changed and so
 * decides the refusal.
 */
#include "engine/input/InputFrameBuilder.hpp"

#include "engine/core/Screen.hpp"

#include <algorithm>

namespace eng {

// Invalid keys are dropped here, so the code can later index the bitsets unchecked.
void InputFrameBuilder::KeyDown(KeyCode k) {
    if (IsValidKey(k)) m_events.push_back({Kind::KeyDown, static_cast<int>(KeyIndex(k))});
}
void InputFrameBuilder::KeyUp(KeyCode k) {
    if (IsValidKey(k)) m_events.push_back({Kind::KeyUp, static_cast<int>(KeyIndex(k))});
}
void InputFrameBuilder::MouseButtonDown(int button) {
    if (button >= 0 && button < kMouseButtonCount) m_events.push_back({Kind::MouseDown, button});
}
void InputFrameBuilder::MouseButtonUp(int button) {
    if (button >= 0 && button < kMouseButtonCount) m_events.push_back({Kind::MouseUp, button});
}
void InputFrameBuilder::MouseMove(Vector2 pos) {
    m_events.push_back({Kind::MouseMove, 0, Vector3(pos, 0.0f)});
}
void InputFrameBuilder::FingerDown(int id, Vector2 pos) {
    m_events.push_back({Kind::FingerDown, id, Vector3(pos, 0.0f)});
}
void InputFrameBuilder::FingerMove(int id, Vector2 pos) {
    m_events.push_back({Kind::FingerMove, id, Vector3(pos, 0.0f)});
}
void InputFrameBuilder::FingerUp(int id, Vector2 pos) {
    m_events.push_back({Kind::FingerUp, id, Vector3(pos, 0.0f)});
}
// The position is looked up when the event is applied, so moves queued ahead of it still count.
void InputFrameBuilder::FingerUp(int id) {
    m_events.push_back({Kind::FingerUp, id, Vector3(0.0f), false, true});
}
// A cancel is a lift with the canceled flag set, so it follows the same queueing rules.
void InputFrameBuilder::FingerCancel(int id) {
    m_events.push_back({Kind::FingerUp, id, Vector3(0.0f), true, true});
}
void InputFrameBuilder::SetAcceleration(Vector3 a) {
    m_events.push_back({Kind::Accel, 0, a});
}

void InputFrameBuilder::SetLeftStick(Vector2 s) {
    m_events.push_back({Kind::Stick, 0, Vector3(s, 0.0f)});
}

// Queues releases instead of clearing the state, so a key pressed just before still shows as down
// in one frame and up in the next.
void InputFrameBuilder::ReleaseAll() {
    // Judged against the state once everything queued so far has been applied.
    std::bitset<kKeyCodeCount> keys = m_keys;
    // Copies are used because the real state must not change before TakeFrame.
    std::array<bool, kMouseButtonCount> buttons = m_buttons;
    std::vector<int> fingers;
    for (const Finger& f : m_fingers)
        fingers.push_back(f.id);
    // The scan finishes before anything is appended, since push_back on a deque invalidates its
    // iterators.
    for (const Event& e : m_events) {
        switch (e.kind) {
        case Kind::KeyDown:
            keys.set(e.code);
            break;
        case Kind::KeyUp:
            keys.reset(e.code);
            break;
        case Kind::MouseDown:
            buttons[e.code] = true;
            break;
        case Kind::MouseUp:
            buttons[e.code] = false;
            break;
        case Kind::FingerDown:
            // Listing an id once gives it a single cancel.
            if (std::find(fingers.begin(), fingers.end(), e.code) == fingers.end()) fingers.push_back(e.code);
            break;
        case Kind::FingerUp:
            std::erase(fingers, e.code);
            break;
        default:
            break;
        }
    }
    for (size_t k = 0; k < kKeyCodeCount; ++k)
        if (keys.test(k)) m_events.push_back({Kind::KeyUp, static_cast<int>(k)});
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (buttons[b]) m_events.push_back({Kind::MouseUp, b});
    for (int id : fingers)
        FingerCancel(id);
}

bool InputFrameBuilder::FrameMarks::HasFinger(int id) const {
    return std::find(fingers.begin(), fingers.end(), id) != fingers.end();
}

InputFrameBuilder::Finger* InputFrameBuilder::FindFinger(int id) {
    auto it = std::find_if(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; });
    return it == m_fingers.end() ? nullptr : &*it;
}

// Down, up, down queued together take three frames: the first down sets the mark, the up is
// refused until frame two, and the second down until frame three. An event that changes nothing is
// consumed before the marks are tested, so key repeat never holds up the queue.
bool InputFrameBuilder::TryKey(size_t key, bool down, FrameMarks& marks) {
    if (m_keys.test(key) == down) return true; // no change (key repeat, stray release)
    if (marks.keys.test(key)) return false;    // would undo this frame's change
    m_keys.set(key, down);
    marks.keys.set(key);
    return true;
}

bool InputFrameBuilder::TryButton(int button, bool down, FrameMarks& marks) {
    if (m_buttons[button] == down) return true;
    if (marks.buttons[button]) return false;
    m_buttons[button] = down;
    marks.buttons[button] = true;
    return true;
}

bool InputFrameBuilder::TryFingerDown(int id, Vector2 pos, FrameMarks& marks) {
    // No mark is set for a finger already down, so its lift can still land in this frame.
    if (Finger* f = FindFinger(id)) {
        f->pos = pos;
        return true;
    }
    // Otherwise one frame would list the id twice, as lifted and as down, and InputTracker counts
    // only the first entry for an id.
    if (marks.HasFinger(id)) return false; // lifted this frame: the new touch starts next frame
    m_fingers.push_back({id, pos});
    marks.fingers.push_back(id);
    return true;
}

bool InputFrameBuilder::TryFingerUp(const Event& e, FrameMarks& marks, std::vector<RawTouch>& lifted) {
    Finger* f = FindFinger(e.code);
    // A lift for an unknown finger is consumed, not refused; refusing it would block the queue for
    // good.
    if (!f) return true;
    if (marks.HasFinger(e.code)) return false; // touched down this frame: lift it next frame
    // Read the position before the erase below, which invalidates f.
    Vector2 pos = e.atLastPos ? f->pos : Vector2(e.value);
    lifted.push_back({e.code, pos, false, e.canceled});
    std::erase_if(m_fingers, [&](const Finger& g) { return g.id == e.code; });
    marks.fingers.push_back(e.code);
    return true;
}

bool InputFrameBuilder::TryApply(const Event& e, FrameMarks& marks, std::vector<RawTouch>& lifted) {
    switch (e.kind) {
    case Kind::KeyDown:
        return TryKey(e.code, true, marks);
    case Kind::KeyUp:
        return TryKey(e.code, false, marks);
    case Kind::MouseDown:
        return TryButton(e.code, true, marks);
    case Kind::MouseUp:
        return TryButton(e.code, false, marks);
    case Kind::MouseMove:
        m_mousePos = Vector2(e.value);
        return true;
    case Kind::FingerDown:
        return TryFingerDown(e.code, Vector2(e.value), marks);
    case Kind::FingerMove:
        // Moves are never refused, so several in one frame collapse into the last position.
        if (Finger* f = FindFinger(e.code)) f->pos = Vector2(e.value);
        return true;
    case Kind::FingerUp:
        return TryFingerUp(e, marks, lifted);
    case Kind::Accel:
        m_accel = e.value;
        return true;
    case Kind::Stick:
        m_stick = Vector2(e.value);
        return true;
    }
    return true;
}

// Every frame starts with empty marks, so the first queued event is always accepted and a waiting
// queue shrinks with each call.
RawInputFrame InputFrameBuilder::TakeFrame() {
    FrameMarks marks;
    std::vector<RawTouch> lifted;
    while (!m_events.empty() && TryApply(m_events.front(), marks, lifted))
        m_events.pop_front();

    RawInputFrame frame;
    frame.keys = m_keys;
    frame.mouse = m_buttons;
    frame.mousePosition = m_mousePos;
    frame.acceleration = m_accel;
    frame.leftStick = m_stick;
    // The key source is not queued: the frame carries the latest value set, even while key events
    // still wait.
    frame.keySource = m_keySource;
    for (const Finger& f : m_fingers)
        frame.touches.push_back({f.id, f.pos, true, false});
    // Lifted fingers have already left m_fingers, so they are added here to report their end,
    // once, after those still down.
    frame.touches.insert(frame.touches.end(), lifted.begin(), lifted.end());
    return frame;
}

void InputFrameBuilder::Clear() {
    *this = InputFrameBuilder();
}

// On a screen 480 high, y = 100 from the top becomes 380.
Vector2 InputFrameBuilder::FromTopLeftPixels(float x, float y) {
    return {x, static_cast<float>(Screen::height()) - y};
}

// On 800 x 480, (0.25, 0.25) becomes (200, 360).
Vector2 InputFrameBuilder::FromTopLeftNormalised(float nx, float ny) {
    return {nx * static_cast<float>(Screen::width()), (1.0f - ny) * static_cast<float>(Screen::height())};
}

} // namespace eng
