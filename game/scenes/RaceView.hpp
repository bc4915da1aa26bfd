#pragma once
// What a race needs to be seen and played by a person: the chase camera (intro, count-down, gate,
// follow view), the sun, and the race controls, which the camera brings up with the count-down. A headless
// race has none of it (no camera means no visibility work); a race watched in the window or entered from the
// menus adds it right after building the race.
namespace eng {
class Scene;
}

namespace race_scene {
void AddRaceView(eng::Scene& scene);
} // namespace race_scene
