#pragma once
// How long a race takes a steady rider: a small re-run of the horse's speed and stamina rules (target
// and actual speed, self-acceleration below 75 % of base speed, pushes, decay, stamina bands, the
// fixed jump speed of 12) with a rider who pushes at a steady rhythm and jumps every obstacle line.
// The content tool sets the time tasks from it, with a margin on top.
#include <vector>

namespace content {

struct PaceHorse {
    double speed = 12; // base speed S
    double power = 4;  // push size P
    double maxStamina = 100;
    double recovery = 4; // stamina recovery coefficient N
};

struct PaceRider {
    double pushInterval = 0.8;    // seconds between pushes
    double minStaminaShare = 0.4; // no push below this share of stamina
};

// Seconds from the gate opening until the run length reaches `distance`; `jumpAt` lists the run
// lengths at which the rider jumps, in order.
double SimulateRaceSeconds(int distance, const std::vector<int>& jumpAt, const PaceHorse& horse,
                           const PaceRider& rider);

} // namespace content
