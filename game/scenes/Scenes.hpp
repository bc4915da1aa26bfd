#pragma once
// The game's scenes by name. RegisterScenes() registers the builders of the menu scene "StartScence",
// the two race scenes,
// "GameScence" (ring track) and "DirectFarmScence" (straight track), and the loading scene
// "ShiftScence" with the engine's SceneManager,
// together with the component types their prefabs name. Calling it again is harmless.
void RegisterScenes();
