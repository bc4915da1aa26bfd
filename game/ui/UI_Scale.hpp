#pragma once
// Stretches a hand-placed texture with the screen: its x and width follow the screen's width and its y
// and height the screen's height (m_vtScreenScale, against the 800 x 480 design).
//
// Design: every other element keeps its shape under one uniform factor (eng::GuiScale), so this is
// only for what must cover the screen edge to edge (a fade, a backdrop). The drawn rectangle comes out
// as the design rectangle times m_vtScreenScale; as the engine already applies the uniform factor,
// the stored rectangle takes m_vtScreenScale divided by it. It follows a resized window too.
#include "engine/core/Behaviour.hpp"
#include "engine/gui/Rect.hpp"

class UI_Scale : public eng::Behaviour {
public:
    void Awake() override;
    void Update() override;

private:
    void Apply();
    eng::Rect m_design;
    int m_width = 0;
    int m_height = 0;
};
