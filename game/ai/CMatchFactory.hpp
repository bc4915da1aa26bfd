#pragma once
// Makes the match model of a track kind for one horse.
//
// Use: CMatchFactory f(Race().m_euMatchSite, horse, transform); then f.GetAiStrategyInstance() is the
// model (null for enum_null), owned by the factory, which the owner keeps as long as the horse races.
// Each frame the owner calls model->Update(); after changing the horse's top speed, SetMatchSpeed().
// The AI actor owns one per AI horse; the player's controller makes one for its horse when it has
// finished and from then on calls Update() instead of reading its controls. The horse and the transform
// must outlive the factory.
#include "ai/CMatchModel.hpp"
#include "common/EuMatchSite.hpp"

#include <memory>

class CMatchFactory {
public:
    CMatchFactory(EuMatchSite euMatchModel, CHorse& oHorse, eng::Transform& transform);
    CMatchModel* GetAiStrategyInstance() const { return m_oMatchModel.get(); }

    std::unique_ptr<CMatchModel> m_oMatchModel;
};
