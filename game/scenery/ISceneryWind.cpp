#include "scenery/ISceneryWind.hpp"

namespace {
std::shared_ptr<ISceneryWind>& Slot() {
    static std::shared_ptr<ISceneryWind> wind;
    return wind;
}
} // namespace

ISceneryWind* ISceneryWind::GetInstance() {
    return Slot().get();
}
void ISceneryWind::SetInstance(std::shared_ptr<ISceneryWind> wind) {
    Slot() = std::move(wind);
}
void ISceneryWind::Reset() {
    Slot().reset();
}
