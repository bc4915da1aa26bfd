#include "course/ICoursePool.hpp"

Seam<ICoursePool>& ICoursePool::Slot() {
    // Never destroyed: scene objects that clear it may go at program exit, after function statics.
    static Seam<ICoursePool>* seam = new Seam<ICoursePool>("ICoursePool");
    return *seam;
}
