#pragma once
// What an input feed reports for one frame: the state of the devices as sampled, not yet edges or phases.
// The input system turns successive frames into key and button edges and touch phases.
#include "engine/input/KeyCode.hpp"
#include "engine/math/Math.hpp"

#include <array>
#include <bitset>
#include <vector>

namespace eng {

// Buttons 0 (primary), 1 (secondary), 2 (middle).
inline constexpr int kMouseButtonCount = 3;

struct RawTouch {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f}; // pixels, origin bottom-left, y up
    // False: the finger was lifted since the last frame, and `position` is where it left the screen.
    bool down = true;
    // With down == false: the system took the finger away (it reads as Canceled, not Ended).
    bool canceled = false;
};

// The device that pressed the latest key: the keyboard, or a gamepad whose buttons are mapped to keys.
enum class KeySource : uint8_t { Keyboard, Gamepad };

struct RawInputFrame {
    std::bitset<kKeyCodeCount> keys;             // keys held
    std::array<bool, kMouseButtonCount> mouse{}; // mouse buttons held
    Vector2 mousePosition{0.0f, 0.0f};           // pixels, origin bottom-left, y up
    // Every finger down now, and every finger lifted since the last frame. A finger that is simply
    // missing from a frame reads as lifted where it was last seen.
    std::vector<RawTouch> touches;
    // Device acceleration in g; x is sideways (positive: tilted to the right). Lying flat, screen up,
    // a phone reads (0, 0, -1).
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    // A gamepad's left stick, each axis -1 .. 1 (x positive: right), as the pad reports it: no dead zone.
    Vector2 leftStick{0.0f, 0.0f};
    // Who pressed the latest key so far (it stays until another device presses one).
    KeySource keySource = KeySource::Keyboard;

    // Conveniences for frames written by hand in tests.
    RawInputFrame& Key(KeyCode k) {
        if (IsValidKey(k)) keys.set(KeyIndex(k));
        return *this;
    }
    RawInputFrame& Finger(int id, Vector2 pos) {
        touches.push_back({id, pos, true, false});
        return *this;
    }
    RawInputFrame& Lifted(int id, Vector2 pos, bool canceled = false) {
        touches.push_back({id, pos, false, canceled});
        return *this;
    }
    RawInputFrame& Mouse(Vector2 pos, bool primaryHeld) {
        mousePosition = pos;
        mouse[0] = primaryHeld;
        return *this;
    }
    RawInputFrame& Tilt(float sideways) {
        acceleration.x = sideways;
        return *this;
    }
};

} // namespace eng
