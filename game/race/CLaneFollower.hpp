#pragma once
// A stand-in rider that keeps a horse in its lane: it turns the horse toward a point a few units ahead
// on its lane (a straight line on the straights, a circle round the curve centre in the curves), moves
// it by its actual speed, and pushes it on now and then while it has stamina to spare. The player
// controller and the AI match models replace it in a full race; headless races, scenario tests and
// benchmarks use it to run whole races with the real horse models.
//
// Design: the lane is the horse's distance from the track axis (from the curve centre in a curve) when
// it starts to run, so every horse keeps the lane it started in, unless lane changes are on, when it
// picks one of the start lanes every few seconds and drifts over (which brings horses into contact).
// It drives only by the horse model's public operations, on the schedule the real owners use. For the
// player's horse it is the autoplay bot: it only fills the player's control record (Decide), and the
// player controller acts on the record as it would on a person's (Steer, Move, a push).
#include "engine/math/Math.hpp"

#include "horse/RacerControls.hpp"

class CHorse;
namespace eng {
class Transform;
}

class CLaneFollower {
public:
    // How far ahead on the lane the horse aims, and how quickly it turns toward that heading.
    static constexpr float LOOK_AHEAD = 6.0f;
    static constexpr float TURN_RATE = 6.0f;
    // A jump ends this long after it began (the animation does it in a full race).
    static constexpr float JUMP_TIME = 0.8f;
    // Pushes are made only above this share of the stamina.
    static constexpr float PUSH_STAMINA_SHARE = 0.5f;
    // The fastest turn (degrees per second) of a full steer (+-1) in the control record; the lane turn
    // above stays well inside it.
    static constexpr float MAX_TURN_RATE = 360.0f;

    // Seconds between pushes; with bRandomPushes each wait is drawn from [fPushMin, fPushMax].
    float fPushInterval = 0.0f;
    bool bRandomPushes = false;
    float fPushMin = 2.0f;
    float fPushMax = 6.0f;
    // Lane changes every fLaneChangeInterval seconds (0: never).
    float fLaneChangeInterval = 0.0f;

    float fLane = 0.0f;
    bool bLaneSet = false;

    // Turns the horse toward its lane, moves it one frame, ends a finished jump and pushes when due.
    void Drive(eng::Transform& transform, CHorse& horse);
    // The bot's half of Drive: the steer toward the lane and a push when one is due, as controls.
    RacerControls Decide(const eng::Transform& transform, const CHorse& horse);
    // The horse's half: turns by a steer of the control record, and moves one frame (ending a jump
    // that has run its time).
    static void Steer(eng::Transform& transform, float steer);
    void Move(eng::Transform& transform, CHorse& horse);

    // Distance from the track axis (straights) or the curve centre (curves) of a ground point.
    static float LaneOf(const eng::Vector3& position, bool ringTrack);
    // The heading (degrees) that leads from `position` back onto `lane`.
    static float HeadingTo(const eng::Vector3& position, float lane, bool ringTrack);

private:
    bool PushDue(const CHorse& horse);
    void ChangeLane();

    float fNextPush = -1.0f;
    float fNextLaneChange = -1.0f;
    float fJumpStart = -1.0f;
};
