#include "horse/CHorseHooks.hpp"

Seam<IHorseHooks>& CHorseHooks::Slot() {
    // Never destroyed: scene objects that clear it may go at program exit, after function statics.
    static Seam<IHorseHooks>* seam = new Seam<IHorseHooks>("IHorseHooks");
    return *seam;
}
