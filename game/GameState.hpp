#pragma once
// Puts every class-wide race value of the game back to its first-start value: the race-wide state and
// every race singleton and registration slot. (The saved state, the tables, the platform bridge and the
// chosen level are long-lived services, which a test builds afresh instead.) Tests call it with
// eng::ResetEngine() so that no test sees another's race. Every game class with class-wide state has a static
// Reset(), and each is called here.
void ResetGameState();
