#include "race/IRaceSounds.hpp"

namespace {
std::shared_ptr<IRaceSounds>& Slot() {
    static std::shared_ptr<IRaceSounds> sounds;
    return sounds;
}
} // namespace

IRaceSounds& IRaceSounds::GetInstance() {
    std::shared_ptr<IRaceSounds>& s = Slot();
    if (!s) s = std::make_shared<IRaceSounds>();
    return *s;
}

void IRaceSounds::SetInstance(std::shared_ptr<IRaceSounds> sounds) {
    Slot() = std::move(sounds);
}

void IRaceSounds::Reset() {
    Slot().reset();
}
