#pragma once
// The horses' walk-in before a race seen through the chase camera: each horse's parent object walks
// from a few lengths behind its line-up place up to that place while the opening flights play, so the
// horses are seen walking to the gate and then standing there. The clip ends exactly at the place, so a
// race seen in the window starts from the same places as a headless one (which has no intro), and a
// recording replays to the same end either way. Skipping the intro puts every horse at its place at once
// (CSetPlayerPos, CDisableAiParent).
#include <string>

namespace eng {
class GameObject;
}

namespace walk_in {

// How far behind its place a horse starts, and how long it walks (within the first two flights).
inline constexpr float DISTANCE = 8.0f;
inline constexpr float LENGTH = 5.0f;

// Gives `parent` the walk-in clip `name` toward where it stands now, and starts it.
void Start(eng::GameObject& parent, const std::string& name);

} // namespace walk_in
