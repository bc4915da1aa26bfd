#pragma once
// The keyboard and gamepad focus: the arrows (the gamepad's d-pad gives the left and right arrows, and
// W and S for up and down, which move the focus too) move it between the buttons of the screen in front,
// Enter or Space (the gamepad's A) presses the focused button and releasing the key clicks it, through the
// button's own touch, click and leave. Escape (the gamepad's B) is the back key, which screens read
// themselves (UI_Logic).
//
// Design: one focus for the whole interface, stepped once per frame by the first button that updates,
// so no extra object has to be in every scene. The focus appears only once a direction key is used and
// goes away when the mouse moves: a mouse player never sees a stray highlight. Screens whose keys mean
// something else (the race controls: W, S and Space ride the horse) opt out (UI_Logic::
// m_bKeyboardFocus).
class ClickButton;
class UI_Logic;

class UiFocus {
public:
    static void Step();
    static bool IsFocused(const ClickButton& button);
    static ClickButton* Focused();
    // False while the keyboard drives the focus (no hover highlight then).
    static bool MouseInUse();
    static void Reset();
};
