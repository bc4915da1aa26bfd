#pragma once
// The hit-tested part of a tappable interface element: its state, its identifier, its hit rectangle,
// the four notifications and the pressed look (the released rectangle shrunk to N about the anchor).
//
// Design: the four notifications are routines bound once by the screen (UI_Logic::
// commonClickBtnDelegateSet), so a press costs no lookup. The nested routine types keep their names;
// `ClickButton` the routine type is BaseButton::ClickButton, apart from the button class ::ClickButton.
// Desktop highlight (hover or keyboard focus) grows the released look by kHighlightScale; the pressed
// look always wins over it, and the hit rectangle never moves with either look.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/gui/GUIElement.hpp"
#include "engine/gui/Rect.hpp"

#include <functional>

class UI_Logic;

class BaseButton : public eng::Behaviour {
public:
    enum EuOpertaeState {
        ENUM_WAIT = 0,
        ENUM_TOUCH = 1,
        ENUM_MOVE = 2,
        ENUM_CLICK = 3,
        ENUM_DRAG = 4, // defined, never entered
    };
    using TouchButton = std::function<bool(BaseButton&)>;
    using LeaveButton = std::function<void(BaseButton&)>;
    using DragButton = std::function<void(BaseButton&)>;
    using ClickButton = std::function<void(BaseButton&)>;

    static constexpr float kPressedScale = 0.9f;
    static constexpr float kHighlightScale = 1.06f;

    EuOpertaeState m_euOldOpState = ENUM_WAIT;
    EuOpertaeState m_euNewOpState = ENUM_WAIT;
    int m_iSign = 0;
    eng::Rect rect;
    TouchButton touchDelegate;
    LeaveButton leaveDelegate;
    DragButton dragDelegate;
    ClickButton clickDelegate;
    eng::Rect rectPixelinsetDown;
    eng::Rect rectPixelinsetUp;
    float N = kPressedScale;

    void Awake() override;
    void Start() override { m_euOldOpState = ENUM_WAIT; }

    // Captures the element's current screen rectangle and released look (and the pressed look from it).
    void ResetRect();
    void UpdateRectData() { ResetRect(); }
    // Widens the hit rectangle by fractions of the screen size.
    void ExtraRect(float l_width, float r_width, float t_height, float d_height);
    // Strictly inside `rect`: a point on an edge is outside.
    bool IsInArea(const eng::Vector2& point) const { return rect.Contains(point); }

    // The element drawn for this button (its texture, or a text), none if the object has neither.
    eng::GUIElement* element() const { return m_element.get(); }
    // The screen whose handlers this button calls (set by commonClickBtnDelegateSet).
    UI_Logic* owner() const;
    void SetOwner(UI_Logic* screen);

    // Desktop highlight; ignored while pressed.
    void SetHighlighted(bool on);
    bool highlighted() const { return m_highlighted; }

protected:
    bool Pressed() const { return m_euNewOpState == ENUM_TOUCH || m_euNewOpState == ENUM_MOVE; }
    void ShowLook(const eng::Rect& look);
    // Screen size the rectangle was captured at: a resized window recaptures it.
    int m_capturedWidth = 0;
    int m_capturedHeight = 0;

private:
    eng::Handle<eng::GUIElement> m_element;
    eng::Handle<UI_Logic> m_owner;
    bool m_highlighted = false;
};
