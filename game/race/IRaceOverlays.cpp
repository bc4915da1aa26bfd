#include "race/IRaceOverlays.hpp"

namespace {
std::shared_ptr<IRaceOverlays>& Slot() {
    static std::shared_ptr<IRaceOverlays> overlays;
    return overlays;
}
} // namespace

IRaceOverlays& IRaceOverlays::GetInstance() {
    std::shared_ptr<IRaceOverlays>& o = Slot();
    if (!o) o = std::make_shared<IRaceOverlays>();
    return *o;
}

void IRaceOverlays::SetInstance(std::shared_ptr<IRaceOverlays> overlays) {
    Slot() = std::move(overlays);
}

void IRaceOverlays::Reset() {
    Slot().reset();
}
