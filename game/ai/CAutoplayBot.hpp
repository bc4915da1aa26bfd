#pragma once
// The autoplay bot: rides the player's horse as a good player would, through the control record only.
// It keeps a lane (its start lane, or one clear of what it cannot jump, or one with a pickup), pushes to
// hold the horse at the edge of a sprint (where stamina does not drain) and spends the surplus stamina
// and the last stretch at full push, jumps bars, fences, water and sand in the judged window, steers
// round vertical bars and wooden walls, and fires a speed booster from the stock for the run-in.
//
// Design: the skill (0..1, `s_fSkill`) only blurs the jump timing: each obstacle's take-off point is off
// by up to (1 - skill) x TIMING_SPREAD units, drawn from the race's seeded random stream, so a weaker
// bot stays deterministic. Per-race state lives in the bot, and the race scene makes a fresh one.
#include "course/EuToolName.hpp"
#include "horse/IRacerBot.hpp"

#include <string>

class CAutoplayBot : public IRacerBot {
public:
    // Take-off this far (units along the heading) before the obstacle's centre: the perfect-jump flag
    // stands 1.75 before it and is best touched about 0.3 of the way into the 0.8 s jump at 12 units/s.
    static constexpr float JUMP_LEAD = 5.4f;
    static constexpr float TIMING_SPREAD = 4.0f;
    // What the bot looks at: obstacles and pickups this far ahead, this close to its lane.
    static constexpr float LOOK_AHEAD = 28.0f;
    static constexpr float LANE_REACH = 1.5f;
    static constexpr float LANE_WIDTH = 2.8f;
    static constexpr float FIRST_LANE = 115.4f;
    static constexpr int LANE_COUNT = 6;
    // Pushes: at most one per PUSH_GAP seconds; cruise up to the sprint edge, full push when stamina
    // is above SPEND_SHARE or within RUN_IN units of the finish (where the speed booster fires too).
    static constexpr float PUSH_GAP = 0.3f;
    static constexpr float SPEND_SHARE = 0.8f;
    static constexpr float RUN_IN = 350.0f;
    // The lane is chosen again every this many frames (a tenth of a second: a rider's glance ahead).
    static constexpr int LANE_CHOICE_FRAMES = 6;

    static inline float s_fSkill = 1.0f;
    static void Reset() { s_fSkill = 1.0f; }

    RacerControls Decide(const eng::Transform& transform, const CHorse& horse) override;

    float fLane = 0.0f;

private:
    struct Ahead {
        float along = 0.0f;
        float lane = 0.0f;
        EuToolName kind = EuToolName::enum_default;
    };
    static bool Jumpable(EuToolName kind);
    // Chooses the lane for the coming stretch: free of what cannot be jumped, near a pickup if one is in
    // reach, else the nearest to the current lane.
    void ChooseLane(const eng::Transform& transform, bool ring);
    // The nearest jumpable obstacle in the lane ahead; along < 0 when none.
    Ahead NextJump(const eng::Transform& transform, bool ring) const;
    bool WantsPush(const CHorse& horse);
    float JumpOffset(const Ahead& a);

    bool bLaneSet = false;
    int iFramesToLaneChoice = 0;
    float fLastPush = -1.0f;
    bool bBoosterUsed = false;
    // The obstacle whose take-off offset is drawn, and the offset.
    float fOffsetFor = 1e9f;
    float fOffset = 0.0f;
};
