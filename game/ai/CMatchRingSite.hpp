#pragma once
// The match model on the ring track: the heading is kept along the straights and tangent to the curves,
// the room towards either side is the ring horse model's, and a lane change or a turn back blends the
// rotation towards the straight's direction or the curve's tangent.
#include "ai/CMatchModel.hpp"

class CMatchRingSite : public CMatchModel {
public:
    CMatchRingSite(CHorse& oHorse, eng::Transform& transform);
    void AdjustDirection();

protected:
    void AdjustHeading() override { AdjustDirection(); }
    void DealRunLeftState() override;
    void DealRunRightState() override;
    void DealTransitionState() override;
    float DistanceFromAxis() const override;

private:
    void LaneChange(bool inner);
};
