#pragma once
// The saved game at program start.
#include <string>

// Runs the saved state's full load on the store that is open (the first start writes its keys), so every
// mode starts from the player's progress. False (and the reason) when the load fails.
bool LoadSavedGame(std::string* error);
