#pragma once
// The course's procedural textures: the two snow textures the pool puts on obstacles on snow levels,
// and the looks of the obstacles and pickups (striped poles and rails, wooden planks, water, sand,
// gold), each registered as a generator under its "Texture/..." name.
namespace course_textures {

void Register();

// One of the registered names, to ask whether the registration is still in place.
inline constexpr const char* PROBE = "Texture/ObstacleStripesRed";

} // namespace course_textures
