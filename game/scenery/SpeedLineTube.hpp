#pragma once
// The speed lines' object "SpeedLine": an open tube whose texture u runs along its axis (so scrolling
// u runs the streaks past the camera), additive, unlit, carrying speedLine.
namespace eng {
class Scene;
class GameObject;
} // namespace eng

namespace speed_line_tube {

constexpr float RADIUS = 1.0f;
constexpr float LENGTH = 7.0f;
constexpr int SEGMENTS = 24;

eng::GameObject& Build(eng::Scene& scene, eng::GameObject& parent);

} // namespace speed_line_tube
