/*
 * Plays a race in fixed steps of 1/60 s and returns the time it took. Pushes raise the target
 * speed, the actual speed eases after it, and stamina, drained by high speed, sets the strength of
 * the next push. A jump overrides both speeds and halts the push, decay and stamina clocks until
 * landing.
 */
#include "tools/content/RacePace.hpp"

#include <algorithm>

namespace content {

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr double kJumpSpeed = 12.0;
constexpr double kJumpSeconds = 1.1;
// Ends the loop for a horse that never arrives; the result is then about 3600, not a finishing
// time.
constexpr double kMaxSeconds = 3600.0;

struct HorseState {
    double target, actual, stamina;
    double blend = 0, holdTime = 0, decayTimer = 0, staminaTimer = 0, autoTimer = 0;
};

void SpeedStep(HorseState& s, const PaceHorse& h) {
    s.blend += (1.0 - s.blend) * kDt;
    s.actual += (s.target - s.actual) * s.blend;
    if (s.blend > 0.97) {
        s.blend = 0;
        s.actual = s.target;
    }
    s.decayTimer -= kDt;
    s.holdTime -= kDt;
    if (s.holdTime > 0) s.decayTimer = 0.2;
    // Once the hold has run out, the target first drops about 0.2 s later, then every 0.5 s. At
    // base speed 12 the drop is 1.25 from 18 up, 0.625 from 9 up and nothing below.
    if (s.holdTime < 0 && s.decayTimer < 0) {
        if (s.actual >= 1.5 * h.speed)
            s.target -= 1.25;
        else if (s.actual >= 0.75 * h.speed)
            s.target -= 0.625;
        s.decayTimer = 0.5;
    }
    s.target = std::clamp(s.target, 0.0, 2.0 * h.speed);
}

void StaminaStep(HorseState& s, const PaceHorse& h) {
    s.staminaTimer -= kDt;
    if (s.staminaTimer >= 0) return;
    // With recovery 4, a second at base speed gains 4, at 1.5 times it nothing, and at double it
    // costs 6.
    const double r = s.actual / h.speed;
    if (r < 0.75)
        s.stamina += h.recovery * (4 - 4 * r);
    else if (r <= 1.5)
        s.stamina += h.recovery * (3 - 2 * r);
    else
        s.stamina += h.recovery * (0.5 - r);
    s.stamina = std::clamp(s.stamina, 0.0, h.maxStamina);
    s.staminaTimer = 1.0;
}

void Push(HorseState& s, const PaceHorse& h, double scale) {
    const double x = s.stamina / h.maxStamina;
    if (x < 0.3) return;
    s.target = std::min(s.target + x * 1.25 * h.power * scale, 2.0 * h.speed);
    s.holdTime = 1.0;
}

} // namespace

double SimulateRaceSeconds(int distance, const std::vector<int>& jumpAt, const PaceHorse& horse,
                           const PaceRider& rider) {
    HorseState s{horse.speed, horse.speed, horse.maxStamina};
    double run = 0, time = 0, pushTimer = 0, jumpLeft = 0;
    size_t nextJump = 0;
    while (run < distance && time < kMaxSeconds) {
        time += kDt;
        if (jumpLeft > 0) {
            jumpLeft -= kDt;
            s.target = s.actual = kJumpSpeed;
        } else {
            // Only the next entry is tested, so jumpAt must ascend. A jump for 100 starts near 94
            // and lands near 107; a row at 110 is then already due and starts another jump at
            // once.
            if (nextJump < jumpAt.size() && run >= jumpAt[nextJump] - 6) {
                ++nextJump;
                jumpLeft = kJumpSeconds;
                s.target = s.actual = kJumpSpeed;
            }
            pushTimer -= kDt;
            if (pushTimer <= 0 && s.stamina >= rider.minStaminaShare * horse.maxStamina) {
                Push(s, horse, 1.0);
                pushTimer = rider.pushInterval;
            }
            SpeedStep(s, horse);
            StaminaStep(s, horse);
        }
        // Self-acceleration runs on its own 0.01 s clock, jumping or not.
        for (s.autoTimer += kDt; s.autoTimer >= 0.01; s.autoTimer -= 0.01)
            if (s.actual <= 0.75 * horse.speed) Push(s, horse, 0.1);
        run += s.actual * kDt;
    }
    return time;
}

} // namespace content
