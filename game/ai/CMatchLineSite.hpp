#pragma once
// The match model on the straight track (+z from the start line): the heading is kept along +z, the room
// towards either side is a fixed band of x, the side rectangles reach further, and turning back blends
// towards +z.
#include "ai/CMatchModel.hpp"

class CMatchLineSite : public CMatchModel {
public:
    // The inner limit of the lanes, and the room each side needs.
    static constexpr float INNER_LIMIT = 114.5f;
    static constexpr float INNER_ROOM = 2.18f;
    static constexpr float OUTER_LIMIT = 127.1f;
    static constexpr float OUTER_ROOM = 1.68f;
    static constexpr float SIDE_BEHIND = 8.4f;
    static constexpr float SIDE_AHEAD = 16.8f;

    float fMinNearStraDis = INNER_LIMIT;

    CMatchLineSite(CHorse& oHorse, eng::Transform& transform);
    bool IsToInner() override;
    bool IsToOuter() override;

protected:
    void AdjustHeading() override { CheckAngle(1.0f); }
    void DealRunLeftState() override;
    void DealRunRightState() override;
    void DealTransitionState() override;
    float DistanceFromAxis() const override;

private:
    bool InnerRoom() const;
    bool OuterRoom() const;
    void LaneChange(bool inner);
};
