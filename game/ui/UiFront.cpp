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

UI_Logic* OwnerOf(const eng::GUIElement& e) {
    UI_Logic* screen = e.gameObject().GetComponentInParent<UI_Logic>();
    return screen && screen->isActiveAndEnabled() ? screen : nullptr;
}

} // namespace

UI_Logic* UiFront::Front() {
    const std::vector<eng::GUIElement*>& drawn = Drawn();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (UI_Logic* screen = OwnerOf(**it)) return screen;
    return nullptr;
}

bool UiFront::Covers(const ClickButton& button, const eng::Vector2& point) {
    const eng::GUIElement* own = button.element();
    if (!own) return false;
    const std::vector<eng::GUIElement*>& drawn = Drawn();
    // Back to front order: everything after the button's own element is drawn over it.
    for (auto it = drawn.rbegin(); it != drawn.rend() && *it != own; ++it) {
        if (!(*it)->HitTest(point)) continue;
        UI_Logic* screen = OwnerOf(**it);
        if (screen && screen != button.owner()) return true;
    }
    return false;
}
