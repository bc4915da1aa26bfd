#pragma once
// The one concrete button. Every frame it turns the fingers (on a phone) or the mouse (elsewhere) into
// the four notifications of its screen:
//   - a press that begins on it, or a finger or held mouse sliding onto it, calls touch; the screen may
//     refuse it;
//   - a release on it calls click, then leave;
//   - leaving it while pressed calls leave, without a click.
// While the UI lock of a screen switch is set it does nothing at all, frozen in its state.
//
// Desktop additions: the mouse hovering it and the keyboard or gamepad focus highlight it (UiFocus);
// the focused button is pressed by the keyboard through the same touch, click and leave as a finger.
// A point counts as on the button only when no other screen draws over it there (UiFront), so a
// dialog's panel shields the screen beneath it.
#include "engine/input/Touch.hpp"
#include "ui/BaseButton.hpp"

class ClickButton : public BaseButton {
public:
    // Which per-frame path the buttons take: the fingers on a phone, the mouse on a desktop.
    enum class InputPath { Touch, Mouse };
    static InputPath g_euInputPath;

    void Update() override;

    bool touch();
    void click();
    void leave();
    void reset() { m_euNewOpState = ENUM_WAIT; }

    void AndroidInput();
    void NoAndroidInput();

    // The keyboard's press and release of the focused button (UiFocus).
    void KeyPress();
    void KeyRelease();
    // The focus moved away while the key was held: the press ends without a click.
    void KeyCancel();

    // On the button and not covered by another screen's drawing.
    bool Reaches(const eng::Vector2& point) const;

private:
    void OnTouch(const eng::Touch& t);
    void RecaptureIfResized();
    void UpdateHighlight();
    // Pressed by the keyboard: the pointer paths leave it alone until the key comes up.
    bool m_bKeyHeld = false;
};
