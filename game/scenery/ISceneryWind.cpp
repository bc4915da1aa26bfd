#include "scenery/ISceneryWind.hpp"

Seam<ISceneryWind>& ISceneryWind::Slot() {
    // Never destroyed: the scene objects that clear it may go at program exit, after function statics.
    static Seam<ISceneryWind>* seam = new Seam<ISceneryWind>("ISceneryWind");
    return *seam;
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
