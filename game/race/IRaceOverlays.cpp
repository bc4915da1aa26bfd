#include "race/IRaceOverlays.hpp"

Seam<IRaceOverlays>& IRaceOverlays::Slot() {
    // Never destroyed: scene objects that clear it may go at program exit, after function statics.
    static Seam<IRaceOverlays>* seam = new Seam<IRaceOverlays>("IRaceOverlays");
    return *seam;
}
