/*
 * Maps a horse's flags and speed to its animation state, clip speed, dust rate and hoof sound.
 * StateOf picks the state, and ClipSpeed and HoofSoundOf then take that state. Nothing is stored
 * between calls. Apart from the state thresholds, speeds are cut to whole units first, so clip
 * speed and dust change in steps.
 */
#include "player/CHorseGait.hpp"

#include "common/CommonData.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace horse_gait {

namespace {

using S = EuHorseAnimationState;

int Whole(float v) {
    return static_cast<int>(v);
}

// The start line of the walk-in: horses placed further back than this walk faster to the gate.
constexpr float kWalkInFromZ = 93.2f;

// Dust bands by whole speed: s - 6 up to 9, s - 3 from 10 to 20, 18 above.
constexpr int kDustSlowTop = 9;
constexpr int kDustFastTop = 20;
constexpr float kDustSlowOffset = 6.0f;
constexpr float kDustFastOffset = 3.0f;
constexpr float kDustTopRate = 18.0f;

} // namespace

EuHorseAnimationState StateOf(bool jump, bool leftCollide, bool rightCollide, float v) {
    if (jump) return S::enum_state_jump;
    if (leftCollide) return S::enum_state_left_collide;
    if (rightCollide) return S::enum_state_right_collide;
    if (v < kStandSpeed) return S::enum_state_stay;
    if (v < CommonData::HORSE_WALK_SPEED) return S::enum_state_walk;
    if (v < CommonData::HORSE_JOGGING_SPEED) return S::enum_state_jogging;
    return S::enum_state_run;
}

// The two scrape states come here at any speed, so the offset can be negative: at v = 0 it is -10,
// giving 1.25 - 0.2 = 1.05. The cap takes over from 33 units/s, where the sum would be 1.71.
float RunClipSpeed(float v) {
    const float s = static_cast<float>(Whole(v)) - CommonData::HORSE_JOGGING_SPEED;
    return std::min(s * kRunSpeedPerUnit + kRunBaseSpeed, kRunMaxSpeed);
}

float ClipSpeed(EuHorseAnimationState state, float v) {
    switch (state) {
    case S::enum_state_stay:
        return arrStaySpeed[2];
    case S::enum_state_walk: {
        // The clamp keeps the index inside the table for a negative speed or one above 6.
        const int s = std::clamp(Whole(v), 0, static_cast<int>(walkAnimationSpeedWithHorseSpeed.size()) - 1);
        return walkAnimationSpeedWithHorseSpeed[static_cast<size_t>(s)];
    }
    case S::enum_state_jogging:
        // At v = 7.9 the whole speed is 7, so the clip plays at 2 * 0.12 + 1.2 = 1.44.
        return (static_cast<float>(Whole(v)) - CommonData::HORSE_WALK_SPEED) * kJogSpeedPerUnit +
               kJogBaseSpeed;
    case S::enum_state_jump:
        return kJumpClipSpeed;
    case S::enum_state_run:
    case S::enum_state_left_collide:
    case S::enum_state_right_collide:
        return RunClipSpeed(v);
    case S::enum_state_default:
        break;
    }
    return 1.0f;
}

float StartWalkSpeed(float startZ) {
    // Two whole units behind the line move one entry up the table: startZ = -100 leaves 6.8, cut
    // to 6, halved to 3, so 1.2. A horse nearer than the line gives zero or less and takes the
    // first entry.
    const int k = Whole(std::abs(startZ) - kWalkInFromZ) / 2;
    const int last = static_cast<int>(walkAnimationSpeedWithHorseSpeed.size()) - 1;
    return walkAnimationSpeedWithHorseSpeed[static_cast<size_t>(std::clamp(k, 0, last))];
}

float DustRate(float v) {
    const int s = Whole(v);
    // The rate reaches zero at whole speed 6 and is negative below it. It steps up from 3 at speed
    // 9 to 7 at speed 10.
    if (s <= kDustSlowTop) return static_cast<float>(s) - kDustSlowOffset;
    if (s <= kDustFastTop) return static_cast<float>(s) - kDustFastOffset;
    return kDustTopRate;
}

HoofSound HoofSoundOf(EuHorseAnimationState state) {
    // Walk and jump are heard sharper and louder; the jump's thud plays once.
    switch (state) {
    case S::enum_state_walk:
        return {EuHorseSound::enum_horse_walk, 1.5f, 1.0f, true};
    case S::enum_state_jump:
        return {EuHorseSound::enum_horse_jump, 1.5f, 1.0f, false};
    case S::enum_state_jogging:
        return {EuHorseSound::enum_horse_jogging, 1.0f, 0.5f, true};
    // Standing and both scrape states also get the run sound.
    default:
        return {EuHorseSound::enum_horse_run, 1.0f, 0.5f, true};
    }
}

} // namespace horse_gait
