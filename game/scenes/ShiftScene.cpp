#include "scenes/ShiftScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "ui/LoadingUi.hpp"
#include "ui/ShiftToNextScence.hpp"

namespace shift_scene {
namespace {
// The loading picture is built here rather than from a layout: the loading scene must come up even
// when a layout is broken, to take the player on.
constexpr float kBackdropWidth = 4000.0f; // covers any screen at any design scale
constexpr float kBackdropHeight = 4000.0f;
constexpr int kLoadingFontSize = 28;
} // namespace

void Build(eng::Scene& scene) {
    eng::GameObject& ui = scene.CreateObject("LoadingUi");
    ui.transform().SetPosition({0.5f, 0.5f, 0.0f});
    ui.AddComponent<LoadingUi>();
    auto& back = ui.AddComponent<eng::GUITexture>();
    back.SetPixelRect({-kBackdropWidth / 2, -kBackdropHeight / 2, kBackdropWidth, kBackdropHeight});
    back.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    eng::GameObject& label = scene.CreateObject("Loading");
    label.transform().SetParent(&ui.transform(), false);
    label.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    auto& text = label.AddComponent<eng::GUIText>();
    text.SetText("Loading...");
    text.SetFontSize(kLoadingFontSize);
    text.SetAlignment(eng::TextAlignment::MiddleCenter);
    scene.CreateObject("ShiftToNextScence").AddComponent<ShiftToNextScence>();
}

} // namespace shift_scene
