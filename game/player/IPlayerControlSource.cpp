#include "player/IPlayerControlSource.hpp"

// Never destroyed: the scene that empties them may itself go only at the program's exit, after the
// statics of this file would have been.
Seam<IPlayerControlSource>& IPlayerControlSource::Slot() {
    static auto* seam = new Seam<IPlayerControlSource>("IPlayerControlSource");
    return *seam;
}

Seam<IPlayerControlSource>& IPlayerControlSource::Driver() {
    static auto* seam = new Seam<IPlayerControlSource>("IPlayerControlSource.Driver");
    return *seam;
}
