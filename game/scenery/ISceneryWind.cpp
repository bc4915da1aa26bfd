#include "scenery/ISceneryWind.hpp"

Seam<ISceneryWind>& ISceneryWind::Slot() {
    // Never destroyed, like every other seam: the race scene's seam keeper clears it when the scene goes,
    // which at program exit is after function statics are gone (a destroyed seam released its sounds
    // twice there, and the course objects that share them then read freed memory).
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
