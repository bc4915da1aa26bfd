#pragma once
// Which screen is in front, from what is drawn: the screen that owns the topmost visible interface
// element (screens that only show something, m_bTakesFront off, are passed over). The back key and the
// keyboard focus go to that screen only, and a tap reaches a button only where no other screen draws over it
// (a screen that only shows something shields nothing).
//
// Design: the front is read off the drawing order rather than kept in a stack of opened screens, so it
// can never disagree with what the player sees: a dialog shown over a screen (greater depth) is in
// front, and a hidden one is not, whoever opened or closed it and in whatever order. Elements that
// belong to no screen (a badge, the fade) shield nothing.
#include "engine/math/Math.hpp"

#include <vector>

class UI_Logic;
class ClickButton;

class UiFront {
public:
    // The screen in front, or none when no screen draws anything.
    static UI_Logic* Front();
    // True when the topmost element drawn at `point` belongs to another screen than `button`'s.
    static bool Covers(const ClickButton& button, const eng::Vector2& point);

    // Screens tell while they exist (UI_Logic), so that a lone screen, the common case in a race,
    // skips the search for covers.
    static void Add(const UI_Logic& screen);
    static void Remove(const UI_Logic& screen);
    // Every screen that exists now, shown or not, in the order they came.
    static const std::vector<const UI_Logic*>& All();
};
