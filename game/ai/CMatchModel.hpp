#pragma once
// The match model of a computer horse: once per frame it decides whether the horse runs on, changes
// lane to the inside or the outside, eases off behind a slower horse, steers round an obstacle or turns
// back to the track direction; it pushes the horse at a steady rhythm up to its speed limit, and moves
// the horse along its heading by its actual speed. The player's horse is handed to one after its finish.
//
// Design: the state machine, the push rhythm, the test rectangles, the decision table and the obstacle
// targets are shared here; the track kinds (CMatchRingSite, CMatchLineSite) add their heading
// correction, room tests and turns through the virtual steps below. Everything per horse lives in the
// model; the other horses are read from the race's line-up.
#include "common/CRect.hpp"
#include "course/EuToolName.hpp"
#include "engine/math/Math.hpp"

#include <array>
#include <vector>

class CHorse;
class CManagerPool;
namespace eng {
class Transform;
}

class CMatchModel {
public:
    enum class EuRunState : int {
        enum_run_state_forward = 0,
        enum_run_state_left = 1,
        enum_run_state_right = 2,
        enum_run_state_easy = 3,
        enum_run_state_transition = 4,
        enum_run_state_to_target = 5,
        enum_run_state_leftside_target = 6,  // never entered
        enum_run_state_rightside_target = 7, // never entered
    };
    enum class EuSpeedState : int { enum_speed_add = 0, enum_speed_decrement = 1, enum_speed_keep = 2 };

    // m_iOperDirCal bits: the free directions found this frame.
    static constexpr int INNER_FREE = 1;
    static constexpr int OUTER_FREE = 2;
    static constexpr int AHEAD_FREE = 4;
    // The own lane ahead, and the half-width of a lane strip.
    static constexpr float FORWARD_LENGTH = 7.0f;
    static constexpr float LANE_HALF = 0.6f;
    static constexpr float SIDE_OUTER = 1.8f;
    static constexpr float NEAR_HALF = 2.8f; // the square round the horse that stops a lane change
    // Within this many units of the finish the sprint limit applies.
    static constexpr float SPRINT_DISTANCE = 200.0f;
    // Blocked with both sides free: closer than this to the axis the horse passes on the outside.
    static constexpr float PASS_OUTSIDE_BELOW = 118.0f;
    // Steering to a target: faster than this (degrees) it turns, within 1 degree or 2 units it is there.
    static constexpr float TARGET_TURN_ABOVE = 3.0f;
    static constexpr float TARGET_DONE_BELOW = 1.0f;
    static constexpr float TARGET_REACHED = 2.0f;
    static constexpr float TARGET_TURN_RATE = 3.0f;
    static constexpr float TARGET_BEHIND = 90.0f;
    static constexpr std::array<float, 4> m_arrPumpTime{2.0f, 2.2f, 2.4f, 2.6f};

    CMatchModel(CHorse& oHorse, eng::Transform& transform);
    virtual ~CMatchModel() = default;
    CMatchModel(const CMatchModel&) = delete;
    CMatchModel& operator=(const CMatchModel&) = delete;

    // One frame of the model.
    virtual void Update();
    // Recomputes the two speed limits from the horse's top speed and shares.
    void SetMatchSpeed();

    // Shared steps.
    void ForwardMove();
    void Pump();
    bool IsForwardWithHorse(float& speed);
    bool IsForwardRotate();
    virtual bool IsToInner();
    virtual bool IsToOuter();
    void CheckAngle(float s);
    void AutoRotate(float pointZ);
    bool CheckCurve(float a);
    bool CheckOfStra();
    void DecideDirection();
    bool CheckToolInTarget();
    void DealRunToTarget();

    CHorse& m_objHorse;
    eng::Transform& transform;
    int m_iOperDirCal = 0;
    CRect rectForward, rectLeft, rectRight, rectCurPos;
    eng::Vector3 vtOriForward{0.0f, 0.0f, 1.0f};
    EuRunState m_euRunState = EuRunState::enum_run_state_transition;
    float angle = 25.0f;
    EuSpeedState m_euSpeedState = EuSpeedState::enum_speed_add;
    float PUMP_FACTOR = m_arrPumpTime[0];
    float fNormalSpeedLimit = 0.0f;
    float fSprintSpeedLimit = 0.0f;

    // What both track kinds keep of the course ahead.
    CManagerPool* oMagPool = nullptr;
    EuToolName toolName = EuToolName::enum_default;
    eng::Vector3 vtCurObsPos{0.0f}, vtLeftArmPos{0.0f}, vtRightArmPos{0.0f}, vtTargetPos{0.0f};
    float frontHorseSpeed = -1.0f;

protected:
    // The side rectangles reach a behind and b ahead of the horse (the track kinds differ).
    float m_fSideBehind = 3.36f;
    float m_fSideAhead = 6.72f;

    // The track kind's steps.
    virtual void AdjustHeading() = 0;
    virtual void DealRunLeftState() = 0;
    virtual void DealRunRightState() = 0;
    virtual void DealTransitionState() = 0;
    // Distance of the horse from the track axis (the curve centre in a ring curve).
    virtual float DistanceFromAxis() const = 0;

    void HandleForwardState();
    // The room and the other horses' test of a lane strip (IsToInner / IsToOuter without the room test).
    bool SideFree(const CRect& rect) const;
    void BuildSide(CRect& rect, float nearOffset, float farOffset) const;
    // Any other horse of the line-up inside `rect`; with nearest, the nearest one's speed.
    bool AnyHorseIn(const CRect& rect, float* nearestSpeed) const;
    void RotateYaw(float degrees);
    float Now() const;
    void RecordHeading();

private:
    // The other horses as HandleForwardState found them. Nothing moves them while this horse's Update
    // runs, so its three or four area tests read each one's position once; other callers of AnyHorseIn
    // read them afresh.
    struct COtherHorse {
        eng::Vector3 pos;
        const CHorse* model;
    };
    std::vector<COtherHorse> m_arrOthers;
    bool m_bOthersTaken = false;
    void TakeOthers();
    void HandleForwardStateOnce();
    bool AnyTakenHorseIn(const CRect& rect, float* nearestSpeed) const;

    using StateStep = void (CMatchModel::*)();
    static const StateStep* StateTable();
    void StepForward();
    void StepLeft();
    void StepRight();
    void StepEasy();
    void StepTransition();
    void StepToTarget();
    bool TargetBar();
    bool TargetVertical();
    bool TargetWall();
};
