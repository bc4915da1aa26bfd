#include "player/IPlayerControlSource.hpp"

Seam<IPlayerControlSource>& IPlayerControlSource::Slot() {
    static Seam<IPlayerControlSource> seam("IPlayerControlSource");
    return seam;
}

Seam<IPlayerControlSource>& IPlayerControlSource::Driver() {
    static Seam<IPlayerControlSource> seam("IPlayerControlSource.Driver");
    return seam;
}
