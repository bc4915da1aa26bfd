/*
 * Moves a keyboard focus among the buttons of the front screen and presses the focused one. Step
 * reads the input once per frame: mouse movement drops the focus, a direction key goes through
 * Move to pick a button, and Press passes the press keys on. All of it works on one shared State,
 * and a screen with m_bKeyboardFocus off is left alone.
 */
#include "ui/UiFocus.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Logic.hpp"
#include "ui/UiFront.hpp"

#include <array>
#include <limits>

namespace {

using eng::KeyCode;
using eng::Vector2;

struct DirectionKey {
    KeyCode key;
    Vector2 direction;
};
constexpr std::array<DirectionKey, 6> kDirections{{
    {KeyCode::UpArrow, {0, 1}},
    {KeyCode::W, {0, 1}},
    {KeyCode::DownArrow, {0, -1}},
    {KeyCode::S, {0, -1}},
    {KeyCode::LeftArrow, {-1, 0}},
    {KeyCode::RightArrow, {1, 0}},
}};
constexpr std::array<KeyCode, 2> kPressKeys{KeyCode::Return, KeyCode::Space};
// A button off to the side of the direction counts this much more than one straight ahead.
constexpr float kSidewaysPenalty = 2.0f;

struct State {
    eng::Handle<ClickButton> focused;
    // Starts at a value no real frame reaches, so the first Step is not taken for a repeat.
    uint64_t lastFrame = std::numeric_limits<uint64_t>::max();
    eng::Vector3 lastMouse{0.0f};
    bool mouseInUse = true;
};
State& S() {
    static State s;
    return s;
}

Vector2 Centre(const ClickButton& b) {
    return {b.rect.x + b.rect.width * 0.5f, b.rect.y + b.rect.height * 0.5f};
}

// The first button a player reads: the top-most, then the left-most.
ClickButton* FirstOf(const std::vector<ClickButton*>& buttons) {
    ClickButton* best = nullptr;
    for (ClickButton* b : buttons) {
        if (!best) best = b;
        const Vector2 c = Centre(*b), bc = Centre(*best);
        // y grows upwards here, so the larger y is the higher button; x only settles ties.
        if (c.y > bc.y || (c.y == bc.y && c.x < bc.x)) best = b;
    }
    return best;
}

// The nearest button in the direction; the focused one itself when there is none that way.
ClickButton* Neighbour(ClickButton& from, const std::vector<ClickButton*>& buttons, Vector2 dir) {
    ClickButton* best = &from;
    float bestScore = std::numeric_limits<float>::max();
    const Vector2 origin = Centre(from);
    for (ClickButton* b : buttons) {
        const Vector2 d = Centre(*b) - origin;
        const float ahead = d.x * dir.x + d.y * dir.y;
        // Buttons level with the current one or behind it are skipped, so the focus never moves
        // backwards.
        if (b == &from || ahead <= 0.0f) continue;
        const float sideways = std::abs(d.x * dir.y - d.y * dir.x);
        // A button 100 ahead and in line scores 100; one 60 ahead but 30 to the side scores 120
        // and loses.
        const float score = ahead + kSidewaysPenalty * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

bool Contains(const std::vector<ClickButton*>& buttons, const ClickButton* b) {
    for (const ClickButton* x : buttons)
        if (x == b) return true;
    return false;
}

void Move(Vector2 dir) {
    UI_Logic* front = UiFront::Front();
    if (!front || !front->m_bKeyboardFocus) return;
    const std::vector<ClickButton*> buttons = front->ShownButtons();
    if (buttons.empty()) return;
    State& s = S();
    s.mouseInUse = false;
    ClickButton* cur = s.focused.get();
    // The old button drops its key press before the focus moves, since the key release will go to
    // the new one.
    if (cur) cur->KeyCancel();
    // With no focus, or a focused button that is no longer shown, the first button is taken and
    // the direction is ignored.
    s.focused = Contains(buttons, cur) ? Neighbour(*cur, buttons, dir) : FirstOf(buttons);
}

void Press() {
    ClickButton* b = S().focused.get();
    UI_Logic* front = UiFront::Front();
    // A button of a screen that is no longer in front gets no keys, even if it still holds the
    // focus.
    if (!b || !front || !front->m_bKeyboardFocus || b->owner() != front) return;
    for (KeyCode k : kPressKeys) {
        if (eng::Input::GetKeyDown(k)) b->KeyPress();
        if (eng::Input::GetKeyUp(k)) b->KeyRelease();
    }
}

} // namespace

void UiFocus::Step() {
    State& s = S();
    // Further calls in the same frame do nothing, so one key press moves the focus once.
    if (s.lastFrame == eng::Time::frameCount()) return;
    s.lastFrame = eng::Time::frameCount();
    const eng::Vector3 mouse = eng::Input::mousePosition();
    if (mouse != s.lastMouse) {
        s.lastMouse = mouse;
        s.mouseInUse = true;
        s.focused.reset();
    }
    for (const DirectionKey& d : kDirections)
        if (eng::Input::GetKeyDown(d.key)) Move(d.direction);
    Press();
}

bool UiFocus::IsFocused(const ClickButton& button) {
    return S().focused.get() == &button;
}

ClickButton* UiFocus::Focused() {
    return S().focused.get();
}

bool UiFocus::MouseInUse() {
    return S().mouseInUse;
}

void UiFocus::Reset() {
    S() = State{};
}
