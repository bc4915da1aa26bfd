#pragma once
// Makes the race's component types nameable in prefab files (and the engine's, so that a race prefab
// loads whatever the start-up code registered):
//   "CHorseBars":       { ["doors": ["Door0", ...]] (paths below the gate), ["damping": 3] }
//   "MatchDestination": {}
//   "GameRank":         {}
//   "PerfectJump":      { ["text": "Add10"] (path of the "+10" text below the display) }
//   "HourseMaterial":   { ["horse": "body"], ["person": "rider"] }
// Also the generated textures the race prefabs name ("Texture/FinishChecker"). Registering again
// replaces the same factories, so calling this more than once is harmless.
void RegisterRaceComponents();
