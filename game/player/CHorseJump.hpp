#pragma once
// One horse's jump: its clock, the lift of its collider and body, and the judgement of the jump score.
//
// Design: a jump is a fixed flight, the same for every horse and whether or not a camera sees it: it
// lasts kJumpTime (the jump clip's 0.72 s played at 0.9) at the jump speed of 12 units/s, and the horse
// rises on a parabola to kPeakLift at mid-jump. The course's obstacles are built for exactly this flight
// (a take-off at the set-jump trigger clears rails up to 1.05), so the flight never depends on how the
// clips blend: the clip shows the legs folding, this class moves the collider. The clock only runs while
// the race does, so a pause holds the horse where it is in the air.
class CHorse;

class CHorseJump {
public:
    static constexpr float kJumpTime = 0.8f;
    static constexpr float kPeakLift = 1.35f;
    // The perfect-jump flag counts when it is touched strictly inside this share of the jump.
    static constexpr float kPerfectFrom = 0.26f;
    static constexpr float kPerfectTo = 0.35f;
    // The run clip fades in for the landing from this share on.
    static constexpr float kLandingFadeAt = 0.6f;
    // The jump score: 1 when a jump starts, 2 for a perfect one.
    static constexpr int kScoreCounted = 1;
    static constexpr int kScorePerfect = 2;

    void Begin();
    // Advances the clock by dt; true on the frame the horse lands (the jump is over then).
    bool Advance(float dt);
    void Cancel();

    bool InAir() const { return m_fTime >= 0.0f; }
    // Share of the jump flown, 0..1 (0 on the ground).
    float Progress() const;
    float Lift() const { return LiftAt(Progress()); }

    static float LiftAt(float progress);
    static bool IsPerfectAt(float progress) { return progress > kPerfectFrom && progress < kPerfectTo; }

    // Judgement of the player's jumps. The perfect-jump flag was touched at `progress`: the jump crossed
    // an obstacle (bJumpBar), and a touch inside the perfect window adds 1 to the score; in the jump
    // tutorial the score is made perfect (tutorialJump is then consumed).
    static void OnPerfectFlag(CHorse& horse, float progress, bool tutorialJump);
    enum class Verdict { NotJudged, Missed, Counted, Perfect };
    // At the landing: a jump that crossed an obstacle counts with score 1 and is perfect with score 2;
    // any other score (a hazard touched on the way) counts nothing. Then the score is cleared. A jump
    // that never crossed a flag is not judged and keeps its score.
    static Verdict Judge(CHorse& horse);

private:
    static constexpr float kTimeSlack = 1e-4f;
    float m_fTime = -1.0f; // < 0: on the ground
};
