#pragma once
// The menu scene "StartScence": the stable with its six stalls, doors and horses, the menu camera, the
// screen loader with the fade, and the title; it fills the services' interface seams with the menu's
// own implementation and clears them when it goes.
namespace eng {
class Scene;
}

namespace menu_scene {

constexpr const char* kSceneName = "StartScence";

void Build(eng::Scene& scene);

} // namespace menu_scene
