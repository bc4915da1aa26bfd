#pragma once
// The screen layouts of the menus and the race overlays, written as the engine's prefab JSON.
//
// Conventions every layout follows (the screens rely on them):
// - Group objects sit at the origin, so a child's position x, y is its anchor in screen fractions and
//   its z its depth; dialogs put their root at a depth above the screens (z 10).
// - An object a screen refers to carries that reference's name ("textCoin", "objUiOp"); buttons carry
//   the names the screens look up ("back", "card1"), with their label as a child named "label".
// - Textures a screen swaps in at run time (selected looks, lock pictures) are GUITextures of an
//   inactive child "textures", each named after the screen's field ("textureLock").
// - Designed for 800 x 480; rectangles are in pixels around the anchor.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace uiart {

struct Layout {
    std::string path; // resource path, "UI/MainUI" (written as .json)
    nlohmann::ordered_json json;
};

std::vector<Layout> BuildLayouts();

} // namespace uiart
