#pragma once
// The desktop input feed: SDL keyboard, mouse, touch and gamepad events turned into the engine's raw
// input frames (see IInputFeed).
//
// - Keys map to the engine's KeyCodes; a key held on the keyboard and on the gamepad stays down until
//   both let go.
// - The mouse is reported as the mouse; Input makes it finger 0 when touch emulation is on.
// - Real touch fingers get small ids, the lowest free one first (from 1 while touch emulation is on,
//   so they never collide with the mouse finger).
// - Gamepad: left stick x is sideways acceleration (and the stick itself is reported as it is, for a
//   game that steers by it); every button and both triggers are keys of their own (KeyCode::PadA ...),
//   which the game maps to its actions; the d-pad is also the arrows, A also Return and B also Escape,
//   so the menus' focus, press and back work from the pad.
// - Q and E tilt left and right: the tilt eases towards the held direction and back to 0 when released.
// - Focus loss releases everything, so no key sticks while the window is in the background.
#include "engine/input/IInputFeed.hpp"
#include "engine/input/InputFrameBuilder.hpp"

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace eng {

class SdlInputFeed : public IInputFeed {
public:
    // Sideways acceleration, in g, of a full Q/E tilt and of the stick pushed fully to one side.
    static constexpr float kKeyTilt = 0.4f;
    static constexpr float kStickTilt = 0.8f;
    static constexpr float kStickDeadZone = 0.15f;
    // How fast the Q/E tilt follows the keys (per second, as a blend rate).
    static constexpr float kTiltRate = 8.0f;

    SdlInputFeed();
    ~SdlInputFeed() override;
    SdlInputFeed(const SdlInputFeed&) = delete;
    SdlInputFeed& operator=(const SdlInputFeed&) = delete;

    // Feeds one SDL event; returns true when it was an input event.
    bool HandleEvent(const SDL_Event& e);
    // Window pixels to drawable pixels (high-density screens).
    void SetPixelScale(float sx, float sy) { m_scale = {sx, sy}; }
    void ReleaseAll();

    RawInputFrame Poll() override;

    static std::optional<KeyCode> MapKey(SDL_Keycode key);
    float keyTilt() const { return m_keyTilt; }
    float stickX() const { return m_stickX; }

private:
    enum Source : uint8_t { kKeyboard = 1, kGamepad = 2 };
    void SetKey(KeyCode k, Source s, bool down);
    void HandleGamepadButton(uint8_t button, bool down);
    int AllocateFinger(SDL_FingerID id);
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(SDL_JoystickID id);

    InputFrameBuilder m_builder;
    std::array<uint8_t, kKeyCodeCount> m_keySources{}; // which sources hold each key
    std::map<SDL_FingerID, int> m_fingers;
    std::map<SDL_JoystickID, SDL_GameController*> m_pads;
    Vector2 m_scale{1.0f, 1.0f};
    float m_stickX = 0.0f;
    Vector2 m_rawStick{0.0f, 0.0f}; // the left stick as the pad reports it

    float m_keyTilt = 0.0f;
    bool m_q = false, m_e = false;
};

} // namespace eng
