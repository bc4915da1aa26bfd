#pragma once
// A 64-bit fingerprint of a race as it stands: every horse's position, heading, speed, stamina, lap,
// run length and states, every course object under the pool's parent (name, shown or hidden, place and
// turn, so a knocked bar differs from a standing one; not what only the view shows), the race state and
// the clock.
//
// Design: two runs with the same seed and the same controls must give the same number on one build;
// values are hashed by their bit patterns (FNV-1a), in line-up order and in the course's own order.
#include <cstdint>

namespace race_hash {

// The hash of the race loaded now; a fixed value when no race is loaded.
uint64_t CurrentRaceHash();

} // namespace race_hash
