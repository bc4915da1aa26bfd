#include "player/IRaceTutorial.hpp"

// Never destroyed: the scene that empties it may itself go only at the program's exit.
Seam<IRaceTutorial>& IRaceTutorial::Slot() {
    static auto* seam = new Seam<IRaceTutorial>("IRaceTutorial");
    return *seam;
}
