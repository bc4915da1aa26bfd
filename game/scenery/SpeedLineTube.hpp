#pragma once
// The speed lines' object "SpeedLine": an open funnel whose texture u runs along its axis (so scrolling
// u runs the streaks past the camera), additive, unlit, carrying speedLine. It widens away from the
// camera so that the streaks stay round the edges of the view and never cross the horse.
namespace eng {
class Scene;
class GameObject;
} // namespace eng

namespace speed_line_tube {

constexpr float RADIUS = 0.9f;
constexpr float FAR_RADIUS = 5.2f;
constexpr float LENGTH = 7.0f;
constexpr int SEGMENTS = 24;

eng::GameObject& Build(eng::Scene& scene, eng::GameObject& parent);

} // namespace speed_line_tube
