#include "course/ICourseSounds.hpp"

namespace {
std::shared_ptr<ICourseSounds>& Slot() {
    static std::shared_ptr<ICourseSounds> sounds;
    return sounds;
}
} // namespace

std::shared_ptr<ICourseSounds> ICourseSounds::GetInstance() {
    std::shared_ptr<ICourseSounds>& s = Slot();
    if (!s) s = std::make_shared<ICourseSounds>();
    return s;
}

void ICourseSounds::SetInstance(std::shared_ptr<ICourseSounds> sounds) {
    Slot() = std::move(sounds);
}

void ICourseSounds::Reset() {
    Slot().reset();
}
