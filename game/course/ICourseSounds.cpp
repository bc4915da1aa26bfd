#include "course/ICourseSounds.hpp"

Seam<ICourseSounds>& ICourseSounds::Slot() {
    // Never destroyed: scene objects that clear it may go at program exit, after function statics.
    static Seam<ICourseSounds>* seam = new Seam<ICourseSounds>("ICourseSounds");
    return *seam;
}
