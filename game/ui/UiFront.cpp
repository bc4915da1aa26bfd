#include "ui/UiFront.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/gui/GUILayer.hpp"
#include "ui/ClickButton.hpp"
#include "ui/UI_Logic.hpp"

#include <vector>

namespace {

// Kept between calls so that asking costs no allocation once it has grown.
std::vector<eng::GUIElement*>& Drawn() {
    static std::vector<eng::GUIElement*> drawn;
    eng::GUILayer::CollectVisible(eng::SceneManager::Active(), drawn);
    return drawn;
}

std::vector<const UI_Logic*>& Screens() {
    // Never destroyed: screens leave this list as their objects go, which at program exit may be after
    // function statics are gone.
    static auto* screens = new std::vector<const UI_Logic*>();
    return *screens;
}

// More than one screen shown: only then can one cover another.
bool SeveralShown() {
    int shown = 0;
    for (const UI_Logic* s : Screens())
        if (s->isActiveAndEnabled() && ++shown > 1) return true;
    return false;
}

UI_Logic* OwnerOf(const eng::GUIElement& e) {
    UI_Logic* screen = e.gameObject().GetComponentInParent<UI_Logic>();
    return screen && screen->isActiveAndEnabled() ? screen : nullptr;
}

} // namespace

UI_Logic* UiFront::Front() {
    const std::vector<eng::GUIElement*>& drawn = Drawn();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (UI_Logic* screen = OwnerOf(**it); screen && screen->m_bTakesFront) return screen;
    return nullptr;
}

bool UiFront::Covers(const ClickButton& button, const eng::Vector2& point) {
    // The topmost element there decides; one pass, no sorting (this runs for every finger that rests
    // on a button, every frame of a race).
    if (!SeveralShown()) return false;
    const eng::GUIElement* top = eng::GUILayer::HitTest(eng::SceneManager::Active(), point);
    if (!top || top == button.element()) return false;
    // A screen that only shows something (the tutorial's pointer ring over the very button to press)
    // shields nothing.
    UI_Logic* screen = OwnerOf(*top);
    return screen && screen != button.owner() && screen->m_bTakesFront;
}

void UiFront::Add(const UI_Logic& screen) {
    Screens().push_back(&screen);
}

void UiFront::Remove(const UI_Logic& screen) {
    std::erase(Screens(), &screen);
}

const std::vector<const UI_Logic*>& UiFront::All() {
    return Screens();
}
