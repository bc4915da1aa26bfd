/*
 * Runs a press-and-release state machine for one button, fed by fingers, mouse or keyboard. Update
 * takes one pointer path per frame, which moves m_euNewOpState from ENUM_WAIT through ENUM_TOUCH
 * or ENUM_MOVE to ENUM_CLICK and back. touch only tells whether the screen accepts the press; its
 * callers set the state, and leave returns it to ENUM_WAIT. A keyboard press shares that state and
 * holds the pointer paths off until it ends.
 */
#include "ui/ClickButton.hpp"

#include "engine/core/Screen.hpp"
#include "engine/input/Input.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UiFocus.hpp"
#include "ui/UiFront.hpp"

#ifdef __ANDROID__
ClickButton::InputPath ClickButton::g_euInputPath = ClickButton::InputPath::Touch;
#else
ClickButton::InputPath ClickButton::g_euInputPath = ClickButton::InputPath::Mouse;
#endif

using eng::Input;
using eng::TouchPhase;

void ClickButton::Update() {
    if (ShiftUiWithBackground::g_bLockUI) return;
    UiFocus::Step();
    RecaptureIfResized();
    if (m_bKeyHeld && Pressed()) return;
    // Reached with the flag still set when the press ended some other way, such as through reset;
    // clearing it hands the button back to the pointer.
    m_bKeyHeld = false;
    if (g_euInputPath == InputPath::Touch)
        AndroidInput();
    else
        NoAndroidInput();
    UpdateHighlight();
}

bool ClickButton::Reaches(const eng::Vector2& point) const {
    return IsInArea(point) && !UiFront::Covers(*this, point);
}

// The down look goes on before the screen is asked and comes off again on refusal. Without a
// touchDelegate the press counts as refused.
bool ClickButton::touch() {
    SetHighlighted(false);
    ShowLook(rectPixelinsetDown);
    if (touchDelegate && touchDelegate(*this)) return true;
    ShowLook(rectPixelinsetUp);
    return false;
}

void ClickButton::click() {
    // The state is still ENUM_CLICK while the delegate runs; leave restores look and state
    // afterwards.
    if (clickDelegate) clickDelegate(*this);
    leave();
}

void ClickButton::leave() {
    ShowLook(rectPixelinsetUp);
    if (leaveDelegate) leaveDelegate(*this);
    m_euNewOpState = ENUM_WAIT;
}

void ClickButton::OnTouch(const eng::Touch& t) {
    switch (t.phase) {
    case TouchPhase::Began:
        if (m_euNewOpState == ENUM_WAIT && touch()) m_euNewOpState = ENUM_TOUCH;
        break;
    case TouchPhase::Moved:
        // A finger sliding onto the button presses it.
        if (m_euNewOpState == ENUM_WAIT && touch()) m_euNewOpState = ENUM_MOVE;
        break;
    case TouchPhase::Stationary:
        // The screen hears about a resting finger every frame; its answer no longer matters.
        if (Pressed()) touch();
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (Pressed()) {
            m_euNewOpState = ENUM_CLICK;
            click();
        }
        break;
    }
}

void ClickButton::AndroidInput() {
    bool inside = false;
    // By index: a click may open or close screens, but the frame's touch list stays as it is.
    const std::vector<eng::Touch>& touches = Input::touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        if (!Reaches(touches[i].position)) continue;
        inside = true;
        OnTouch(touches[i]);
    }
    // A finger lifted outside the button lands here, so the press ends without a click. With two
    // fingers down, one still on the button keeps it pressed.
    if (!inside && Pressed()) leave();
}

void ClickButton::NoAndroidInput() {
    const eng::Vector3 m = Input::mousePosition();
    if (!Reaches({m.x, m.y})) {
        if (Pressed()) leave();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        if (touch() && m_euNewOpState == ENUM_WAIT) m_euNewOpState = ENUM_TOUCH;
    } else if (Input::GetMouseButtonUp(0)) {
        // The release asks the screen once more: a press accepted earlier gives no click if the
        // screen refuses by now.
        if (touch() && Pressed()) {
            m_euNewOpState = ENUM_CLICK;
            click();
        }
    } else if (Input::GetMouseButton(0)) {
        if (touch() && m_euNewOpState == ENUM_WAIT) m_euNewOpState = ENUM_MOVE;
    }
}

void ClickButton::KeyPress() {
    if (m_euNewOpState != ENUM_WAIT || !touch()) return;
    m_euNewOpState = ENUM_TOUCH;
    m_bKeyHeld = true;
}

void ClickButton::KeyRelease() {
    if (!m_bKeyHeld || !Pressed()) return;
    // Cleared before the click, so a KeyCancel arriving from inside the delegate does nothing.
    m_bKeyHeld = false;
    m_euNewOpState = ENUM_CLICK;
    click();
}

void ClickButton::KeyCancel() {
    if (!m_bKeyHeld) return;
    m_bKeyHeld = false;
    if (Pressed()) leave();
}

void ClickButton::RecaptureIfResized() {
    if (m_capturedWidth == eng::Screen::width() && m_capturedHeight == eng::Screen::height()) return;
    // A pressed button keeps its old rectangle; the stored size still differs, so the next Update
    // tries again.
    if (!Pressed()) ResetRect();
}

void ClickButton::UpdateHighlight() {
    bool hover = false;
    // A held mouse button rules out hover, which would otherwise undo the highlight removal touch
    // did earlier in this Update.
    if (g_euInputPath == InputPath::Mouse && !Input::GetMouseButton(0)) {
        const eng::Vector3 m = Input::mousePosition();
        hover = UiFocus::MouseInUse() && Reaches({m.x, m.y});
    }
    SetHighlighted(hover || UiFocus::IsFocused(*this));
}
