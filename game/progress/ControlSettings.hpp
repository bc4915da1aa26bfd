#pragma once
// The player's own race keys and the hold-to-push option, set in the settings screen. Saved under keys
// of their own ("keyPush", "keyBrake", "keyLeft", "keyRight", "keyJump", "holdPush"); the settings of
// the saved state keep theirs. The race controls read these keys when they are built; the gamepad's
// buttons still arrive as the fixed keys the desktop feed gives them (d-pad up W, down S, A Space).
#include "engine/input/KeyCode.hpp"

#include <array>
#include <string>

enum class EuControlAction : int { push = 0, brake = 1, left = 2, right = 3, jump = 4 };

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

    // Held push: keeping the push key (or button) down pushes again and again, for players who
    // cannot tap fast.
    bool bHoldPush = false;
    std::array<eng::KeyCode, ACTION_COUNT> keys = kDefaultKeys;

    // Reads the saved values; a missing or unusable key reads as its default.
    void Load();
    // Binds `key` to `action` and stores it. A key another action uses is swapped with it, so that no
    // two actions share a key. The back key (Escape) and non-keys are refused: false, nothing changes.
    bool Rebind(EuControlAction action, eng::KeyCode key);
    void SetHoldPush(bool on);
    eng::KeyCode KeyOf(EuControlAction action) const { return keys[static_cast<size_t>(action)]; }

    static bool Bindable(eng::KeyCode key);
    static std::string KeyName(eng::KeyCode key);
};
