#pragma once
// A clean engine and game between benchmark rounds: every module's class-wide state reset, sound off,
// the engine's modules and the game's scenes registered again, an 800 x 480 screen.
namespace bench_world {
void Fresh();
}
