/*
 * Keeps a button's hit rectangle and its two looks in step with the drawn element. ResetRect
 * captures all three from the element, and the highlight and pressed looks are then derived from
 * that capture without moving the hit rectangle.
 */
#include "ui/BaseButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "ui/UI_Logic.hpp"

namespace {

// Position scales along with size, which shrinks the look about the anchor: {-50, -20, 100, 40} at
// 0.9 becomes {-45, -18, 90, 36}.
eng::Rect Scaled(const eng::Rect& r, float k) {
    return {r.x * k, r.y * k, r.width * k, r.height * k};
}

} // namespace

void BaseButton::Awake() {
    m_element = gameObject().GetComponent<eng::GUIElement>();
    ResetRect();
}

UI_Logic* BaseButton::owner() const {
    return m_owner.get();
}

void BaseButton::SetOwner(UI_Logic* screen) {
    m_owner = screen;
}

void BaseButton::ResetRect() {
    eng::GUIElement* e = element();
    if (!e) return;
    // A highlighted button shows a grown look; the released look is the one before it.
    if (m_highlighted) e->SetPixelRect(rectPixelinsetUp);
    m_highlighted = false;
    rect = e->GetScreenRect();
    rectPixelinsetUp = e->pixelRect();
    rectPixelinsetDown = Scaled(rectPixelinsetUp, N);
    m_capturedWidth = eng::Screen::width();
    m_capturedHeight = eng::Screen::height();
}

// Call it after ResetRect, which overwrites `rect`. On a screen 1000 wide, l_width 0.1 and r_width
// 0.05 move x left by 100 and add 150 to the width.
void BaseButton::ExtraRect(float l_width, float r_width, float t_height, float d_height) {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    rect.x -= w * l_width;
    rect.width += w * (l_width + r_width);
    rect.y -= h * d_height;
    rect.height += h * (d_height + t_height);
}

void BaseButton::ShowLook(const eng::Rect& look) {
    if (eng::GUIElement* e = element()) e->SetPixelRect(look);
}

void BaseButton::SetHighlighted(bool on) {
    if (on == m_highlighted || Pressed() || !element()) return;
    m_highlighted = on;
    ShowLook(on ? Scaled(rectPixelinsetUp, kHighlightScale) : rectPixelinsetUp);
}
