#pragma once
// A whole race with no window and no player input: the race scene of the chosen level is loaded, the
// gate is opened as the chase camera would open it, and frames run until every horse has finished.
// The riders are the scenes' stand-ins (the player controller driven by the autoplay bot, CLaneAiHorse);
// tests, benchmarks and the headless runner use it.
#include "progress/Level.hpp"

#include <string>

namespace headless_race {

// "GameScence" for the ring, "DirectFarmScence" for both straight kinds; "" for no track.
std::string SceneNameOf(EuSiteType site);

// Registers the scenes and loads the chosen level's race scene (outside a frame: at once).
// Throws std::invalid_argument when the level has no race track.
void LoadChosenRace();
// What the camera does at the end of its count-down.
void OpenGate();
// The autoplay bot on the player's controls (in place of a person), until the driver is cleared.
void UseAutoplay();
// Races the loaded scene on an empty course (no obstacles, no pickups): call after loading and before
// the first frame, when the race loop fetches its pool.
void UseEmptyCourse();

// The zero-based level that races `horses` horses on the most course objects (the first of equals), or
// -1 when no level races that many. Loads the level table when it is absent.
int DensestLevel(int horses);

// Horses of the line-up whose own state is raceEnd, and all horses of the line-up.
int FinishedCount();
int HorseCount();
bool AllFinished();

// After the player's finish: takes the result overlay's tap as a finger would and runs the frame in
// which the result screen starts, which pays the race into the saved state. False when no result
// overlay is open (the player did not finish).
bool PayResult();

// Steps until every horse has finished or `maxFrames` have run; returns the frames run.
int RunToFinish(int maxFrames);

} // namespace headless_race
