#include "race/IRaceSounds.hpp"

Seam<IRaceSounds>& IRaceSounds::Slot() {
    // Never destroyed: scene objects that clear it may go at program exit, after function statics.
    static Seam<IRaceSounds>* seam = new Seam<IRaceSounds>("IRaceSounds");
    return *seam;
}
