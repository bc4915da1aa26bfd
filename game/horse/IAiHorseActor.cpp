#include "horse/IAiHorseActor.hpp"

Seam<IAiPaceMakers>& IAiPaceMakers::Slot() {
    // Never destroyed: scene objects that clear it may go at program exit, after function statics.
    static Seam<IAiPaceMakers>* seam = new Seam<IAiPaceMakers>("IAiPaceMakers");
    return *seam;
}
