#pragma once
// What the player does, as the game reads it in a frame: touches, the mouse, keys and tilt.
//
// Class-wide, like the clock: any behaviour asks `Input::GetKeyDown(KeyCode::W)`. The values change only
// at frame step 1, when the InputSystem polls the current feed (IInputFeed) and applies it, so every
// behaviour sees the same input for the whole frame. "Down" and "Up" are true in exactly one frame.
//
// Positions are pixels with the origin at the bottom-left corner of the screen, y up, like GUI
// rectangles.
#include "engine/input/IInputFeed.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/Touch.hpp"

#include <memory>
#include <vector>

namespace eng {

class Scene;

class Input {
public:
    // Touches of this frame, in the order the fingers touched down.
    static int touchCount();
    // Throws std::out_of_range when index is not in [0, touchCount()).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Off: only one finger is reported at a time (see InputTracker). On by default.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // On: the primary mouse button also counts as finger 0, so touch-driven screens work with a mouse.
    // Off by default.
    static bool touchEmulation();
    static void SetTouchEmulation(bool enabled);

    // Buttons 0 (primary), 1 (secondary), 2 (middle); any other number reads false.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition(); // z is 0

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();     // a key or mouse button is held
    static bool anyKeyDown(); // a key or mouse button went down this frame
    // The device of the latest key press: the keyboard until a gamepad presses one.
    static KeySource lastKeySource();

    // In g; x is sideways, positive when the device tilts to the right.
    static Vector3 acceleration();
    // A gamepad's left stick, each axis -1 .. 1, with no dead zone (the reader applies its own).
    static Vector2 leftStick();

    // The feed polled each frame; none means nothing is pressed.
    static void SetFeed(std::shared_ptr<IInputFeed> feed);
    static const std::shared_ptr<IInputFeed>& feed();
    // Puts the InputSystem into the scene so that input is read at frame step 1. Needed once per scene
    // object (the scene survives loads; SceneManager::Reset makes a new one).
    static void Install(Scene& scene);
    // Polls the feed and applies the frame; called by the InputSystem.
    static void Update();

    // Everything back to the start: nothing held, no feed, multi-touch on, emulation off.
    static void Reset();
};

} // namespace eng
