#include "horse/IRacerBot.hpp"

Seam<IRacerBot>& IRacerBot::Slot() {
    // Never destroyed: scene objects that clear it may go at program exit, after function statics.
    static Seam<IRacerBot>* seam = new Seam<IRacerBot>("IRacerBot");
    return *seam;
}
