#pragma once
// The player's own race keys, gamepad buttons and the hold-to-push option, set in the settings screen.
// Saved under keys of their own ("keyPush", "keyBrake", "keyLeft", "keyRight", "keyJump", "holdPush",
// and "padPush", "padBrake", "padJump", "padSpeed", "padShield", "padAutoJump", "padPause"); the
// settings of the saved state keep theirs. The race controls read them when they are built. A pad
// steers with its left stick (tilt) or its d-pad (the arrows); B stays the back key.
#include "engine/input/KeyCode.hpp"

#include <array>
#include <string>

enum class EuControlAction : int { push = 0, brake = 1, left = 2, right = 3, jump = 4 };
// What a gamepad button can do in a race; the boosters in the order of their column on the screen.
enum class EuPadAction : int {
    push = 0,
    brake = 1,
    jump = 2,
    speed = 3,
    shield = 4,
    autoJump = 5,
    pause = 6
};

class ControlSettings {
public:
    static constexpr int ACTION_COUNT = 5;
    static constexpr const char* HOLD_PUSH = "holdPush";
    static constexpr std::array<const char*, ACTION_COUNT> KEY_NAMES{"keyPush", "keyBrake", "keyLeft",
                                                                     "keyRight", "keyJump"};
    static constexpr std::array<const char*, ACTION_COUNT> ACTION_NAMES{"Push", "Brake", "Left", "Right",
                                                                        "Jump"};
    static constexpr std::array<eng::KeyCode, ACTION_COUNT> kDefaultKeys{
        eng::KeyCode::W, eng::KeyCode::S, eng::KeyCode::A, eng::KeyCode::D, eng::KeyCode::Space};

    static constexpr int PAD_ACTION_COUNT = 7;
    static constexpr std::array<const char*, PAD_ACTION_COUNT> PAD_NAMES{
        "padPush", "padBrake", "padJump", "padSpeed", "padShield", "padAutoJump", "padPause"};
    static constexpr std::array<const char*, PAD_ACTION_COUNT> PAD_ACTION_NAMES{
        "Push", "Brake", "Jump", "Speed-up", "Shield", "Auto-jump", "Pause"};
    static constexpr std::array<eng::KeyCode, PAD_ACTION_COUNT> kDefaultPad{
        eng::KeyCode::PadRightTrigger, eng::KeyCode::PadLeftTrigger,   eng::KeyCode::PadA,
        eng::KeyCode::PadLeftShoulder, eng::KeyCode::PadRightShoulder, eng::KeyCode::PadBack,
        eng::KeyCode::PadStart};

    // Held push: keeping the push key (or button) down pushes again and again, for players who
    // cannot tap fast.
    bool bHoldPush = false;
    std::array<eng::KeyCode, ACTION_COUNT> keys = kDefaultKeys;
    std::array<eng::KeyCode, PAD_ACTION_COUNT> pad = kDefaultPad;

    // Reads the saved values; a missing or unusable key reads as its default.
    void Load();
    // Binds `key` to `action` and stores it. A key another action uses is swapped with it, so that no
    // two actions share a key. The back key (Escape) and non-keys are refused: false, nothing changes.
    bool Rebind(EuControlAction action, eng::KeyCode key);
    // The same for a gamepad button; only pad buttons other than B and the d-pad can be bound.
    bool RebindPad(EuPadAction action, eng::KeyCode button);
    void SetHoldPush(bool on);
    eng::KeyCode KeyOf(EuControlAction action) const { return keys[static_cast<size_t>(action)]; }
    eng::KeyCode PadOf(EuPadAction action) const { return pad[static_cast<size_t>(action)]; }

    static bool Bindable(eng::KeyCode key);
    static bool PadBindable(eng::KeyCode button);
    // "W", "Space"; for pad buttons "A", "LB", "RT", "Start".
    static std::string KeyName(eng::KeyCode key);
};
