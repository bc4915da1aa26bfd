#include "scenery/ISceneryWind.hpp"

Seam<ISceneryWind>& ISceneryWind::Slot() {
    static Seam<ISceneryWind> seam("ISceneryWind");
    return seam;
}
ISceneryWind* ISceneryWind::GetInstance() {
    return Slot().TryGet();
}
void ISceneryWind::SetInstance(std::shared_ptr<ISceneryWind> wind) {
    Slot().Fill(std::move(wind));
}
void ISceneryWind::Reset() {
    Slot().Clear();
}
