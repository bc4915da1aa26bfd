/*
 * Recomputes an element's stored rectangle from its design rectangle at Awake and whenever the
 * screen's width or height changes.
 */
#include "ui/UI_Scale.hpp"

#include "common/CommonData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gui/GUIElement.hpp"
#include "engine/gui/GuiScale.hpp"

void UI_Scale::Awake() {
    // Must be read before Apply, which overwrites the element's rectangle. Later resizes start
    // from this copy, so their scaling does not add up.
    if (auto* e = gameObject().GetComponent<eng::GUIElement>()) m_design = e->pixelRect();
    Apply();
}

void UI_Scale::Update() {
    if (m_width != eng::Screen::width() || m_height != eng::Screen::height()) Apply();
}

void UI_Scale::Apply() {
    m_width = eng::Screen::width();
    m_height = eng::Screen::height();
    CommonData::SetScreenSize(m_width, m_height);
    auto* e = gameObject().GetComponent<eng::GUIElement>();
    if (!e) return;
    const eng::Vector2 s = CommonData::m_vtScreenScale / eng::GuiScale::factor();
    e->SetPixelRect({m_design.x * s.x, m_design.y * s.y, m_design.width * s.x, m_design.height * s.y});
}
