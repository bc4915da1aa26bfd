#pragma once
// The saved state's screen hooks in a race scene. The result is saved in the race, so a first win's
// booster is found there: it is handed to the menu (MenuEntryRequest) for the level selection to show,
// instead of being marked as given with no screen to give it. An offer that ends mid-race asks the
// main menu to refresh when it opens.
namespace eng {
class Scene;
}

namespace race_progress_hooks {
void Register(eng::Scene& scene);
}
