#pragma once
// The rules that turn a horse model's flags and speed into what its animation shows and plays: the
// animation state, the clip of each state and the speed it plays at, the dust behind the horse and the
// hoof sound. Plain functions of their inputs, so that the state machine (CHorseAnimation) stays a
// thin driver and every threshold is tested at its boundary.
#include "player/EuHorseAnimationState.hpp"

#include <array>

namespace horse_gait {

constexpr int kStateCount = 7;
// Clip of each state (arrAnimationName), indexed by the state.
constexpr std::array<const char*, kStateCount> arrAnimationName{
    "stayAnim", "walkAnim", "joggingAnim", "runAnim", "jumpAnim", "leftCollideAnim", "rightCollideAnim"};
// The second standing idle, chosen at random while waiting at the gate.
constexpr const char* kStayIdle = "stay";
constexpr float kStayIdleSpeed = 1.5f;

// Below this actual speed the horse stands (and its speed is set to exactly 0).
constexpr float kStandSpeed = 0.1f;
// Stay clip speeds (one is drawn for the start, plus kStartStayBoost; the race plays arrStaySpeed[2]).
constexpr std::array<float, 6> arrStaySpeed{0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f};
constexpr float kStartStayBoost = 0.5f;
// Walk clip speed by whole speed 0..6 (a walk is below 5; the start may index up to 6).
constexpr std::array<float, 7> walkAnimationSpeedWithHorseSpeed{0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
// Jog: 1.2 at 5 units/s, +0.12 per unit.
constexpr float kJogBaseSpeed = 1.2f;
constexpr float kJogSpeedPerUnit = 0.12f;
// Run (and the run clip under a guard-bar scrape): 1.25 at 10 units/s, +0.02 per unit, at most 1.7.
constexpr float kRunBaseSpeed = 1.25f;
constexpr float kRunSpeedPerUnit = 0.02f;
constexpr float kRunMaxSpeed = 1.7f;
constexpr float kJumpClipSpeed = 0.9f;
// Every change of state cross-fades over this long.
constexpr float kStateFade = 0.25f;

// The state from the model's flags and actual speed v: jump, then a scrape on either side, then the
// speed bands (stay < 0.1 <= walk < 5 <= jogging < 10 <= run).
EuHorseAnimationState StateOf(bool jump, bool leftCollide, bool rightCollide, float v);

// The clip speed of a state at actual speed v (whole units of v count).
float ClipSpeed(EuHorseAnimationState state, float v);
// The run clip's speed at actual speed v.
float RunClipSpeed(float v);
// The walk clip's speed for a horse starting at z: the walk-in from further back plays faster.
float StartWalkSpeed(float startZ);

// Dust emitted per second at actual speed v; <= 0 emits nothing.
float DustRate(float v);
// Whether the dust is worth touching at v (it is left alone at a walk).
constexpr float kDustFromSpeed = 4.0f;

// The hoof sound of a state, and how it plays.
struct HoofSound {
    EuHorseSound sound = EuHorseSound::enum_horse_default;
    float pitch = 1.0f;
    float volume = 0.5f;
    bool loop = true;
};
HoofSound HoofSoundOf(EuHorseAnimationState state);

} // namespace horse_gait
