/*
 * Runs a jump's clock, derives the collider's lift from it and scores the jump on the horse. Begin
 * starts the clock, Advance moves it each frame until it reports the landing, and Judge then reads
 * and clears the score.
 */
#include "player/CHorseJump.hpp"

#include "horse/CHorse.hpp"

#include <algorithm>

void CHorseJump::Begin() {
    m_fTime = 0.0f;
}

void CHorseJump::Cancel() {
    m_fTime = -1.0f;
}

bool CHorseJump::Advance(float dt) {
    if (!InAir()) return false;
    m_fTime += dt;
    // Frame steps add up in float: 48 steps of 1/60 s fall a hair short of 0.8 s.
    if (m_fTime < kJumpTime - kTimeSlack) return false;
    // Reset before reporting, so the landing is returned once and Lift is 0 again.
    m_fTime = -1.0f;
    return true;
}

float CHorseJump::Progress() const {
    return InAir() ? std::min(m_fTime / kJumpTime, 1.0f) : 0.0f;
}

float CHorseJump::LiftAt(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Zero at both ends and kPeakLift at p = 0.5; at p = 0.25 the lift is 4 * 1.35 * 0.1875, about
    // 1.01.
    return 4.0f * kPeakLift * p * (1.0f - p);
}

void CHorseJump::OnPerfectFlag(CHorse& horse, float progress, bool tutorialJump) {
    horse.bJumpBar = true;
    if (IsPerfectAt(progress)) ++horse.iJumpCount;
    // Set after the increment, so the tutorial score ends at exactly 2.
    if (tutorialJump) horse.iJumpCount = kScorePerfect;
}

CHorseJump::Verdict CHorseJump::Judge(CHorse& horse) {
    if (!horse.bJumpBar) return Verdict::NotJudged;
    horse.bJumpBar = false;
    Verdict v = Verdict::Missed;
    if (horse.iJumpCount == kScoreCounted || horse.iJumpCount == kScorePerfect) {
        ++horse.m_iJumpTimesSuccess;
        v = horse.iJumpCount == kScorePerfect ? Verdict::Perfect : Verdict::Counted;
    }
    horse.iJumpCount = 0;
    return v;
}
