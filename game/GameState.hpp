#pragma once
// Puts every class-wide value of the game back to its first-start value: the saved state and the
// tables (unloaded), the platform bridge, the chosen level, the race-wide state and every race
// singleton and registration slot. Tests call it with eng::ResetEngine() so that no test sees another's
// race. Every game class with class-wide state has a static Reset(), and each is called here.
void ResetGameState();
