/*
 * Collects SDL events between frames and hands them over as one RawInputFrame per Poll.
 * HandleEvent translates each event and passes it to m_builder; key changes from the keyboard and
 * the pad go through SetKey, which merges the two sources into one state per key. The stick and
 * the Q/E tilt are not passed on at once: HandleEvent only stores their latest values, and Poll
 * blends them into the acceleration before it takes the frame. ReleaseAll clears the held state
 * here and in the builder together, since the two must agree on what is down.
 */
#include "engine/app/SdlInputFeed.hpp"

#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

struct KeyMapping {
    SDL_Keycode sdl;
    KeyCode key;
};

// Only keys outside the letter, digit and F1 to F12 ranges need an entry; MapKey computes those.
constexpr KeyMapping kKeys[] = {
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
};

// Each pad button is a key of its own; a few are also the menu key they stand for.
struct PadMapping {
    uint8_t button;
    KeyCode pad;
    KeyCode menu;
};

constexpr PadMapping kPad[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::PadA, KeyCode::Return},
    {SDL_CONTROLLER_BUTTON_B, KeyCode::PadB, KeyCode::Escape},
    {SDL_CONTROLLER_BUTTON_X, KeyCode::PadX, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_Y, KeyCode::PadY, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_BACK, KeyCode::PadBack, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::PadStart, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, KeyCode::PadLeftStick, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, KeyCode::PadRightStick, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::PadLeftShoulder, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::PadRightShoulder, KeyCode::None},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::PadDPadUp, KeyCode::UpArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::PadDPadDown, KeyCode::DownArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::PadDPadLeft, KeyCode::LeftArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::PadDPadRight, KeyCode::RightArrow},
};

// The analogue triggers as keys: pressed past this share of their travel.
constexpr float kTriggerPress = 0.4f;
struct TriggerMapping {
    SDL_GameControllerAxis axis;
    KeyCode key;
};
constexpr TriggerMapping kTriggers[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, KeyCode::PadRightTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, KeyCode::PadLeftTrigger},
};

int MouseButton(uint8_t sdl) {
    switch (sdl) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

SdlInputFeed::SdlInputFeed() = default;

// The feed owns the pads that OpenGamepad opened; copying is deleted, so each handle has one
// owner.
SdlInputFeed::~SdlInputFeed() {
    for (auto& [id, pad] : m_pads)
        SDL_GameControllerClose(pad);
}

std::optional<KeyCode> SdlInputFeed::MapKey(SDL_Keycode key) {
    // The offsets rely on KeyCode listing A to Z, 0 to 9 and F1 to F12 without gaps, as SDL does:
    // SDLK_c gives A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + static_cast<int>(key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(key - SDLK_F1));
    for (const KeyMapping& m : kKeys)
        if (m.sdl == key) return m.key;
    return std::nullopt;
}

// Reports a press only when the first source takes the key and a release only when the last lets
// go. Up held on the keyboard (1) and the d-pad (2) makes 3; letting go of the keyboard leaves 2,
// so no KeyUp follows.
void SdlInputFeed::SetKey(KeyCode k, Source s, bool down) {
    uint8_t& held = m_keySources[KeyIndex(k)];
    const bool was = held != 0;
    held = down ? static_cast<uint8_t>(held | s) : static_cast<uint8_t>(held & ~s);
    const bool now = held != 0;
    if (down) m_builder.SetKeySource(s == kGamepad ? KeySource::Gamepad : KeySource::Keyboard);
    if (now && !was) m_builder.KeyDown(k);
    if (!now && was) m_builder.KeyUp(k);
}

void SdlInputFeed::HandleGamepadButton(uint8_t button, bool down) {
    for (const PadMapping& m : kPad) {
        if (m.button != button) continue;
        SetKey(m.pad, kGamepad, down);
        if (m.menu != KeyCode::None) SetKey(m.menu, kGamepad, down);
    }
}

int SdlInputFeed::AllocateFinger(SDL_FingerID id) {
    if (auto it = m_fingers.find(id); it != m_fingers.end()) return it->second;
    int small = Input::touchEmulation() ? 1 : 0;
    auto taken = [&](int n) {
        return std::any_of(m_fingers.begin(), m_fingers.end(),
                           [&](const auto& kv) { return kv.second == n; });
    };
    // Ends because m_fingers is finite. With fingers 1 and 2 down and 1 lifted, the next touch
    // gets 1 again.
    while (taken(small))
        ++small;
    m_fingers[id] = small;
    return small;
}

void SdlInputFeed::OpenGamepad(int deviceIndex) {
    // SDL gives the added event a device index but the removed event an instance id, so the pad is
    // stored under its instance id for CloseGamepad to find.
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
        m_pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
}

void SdlInputFeed::CloseGamepad(SDL_JoystickID id) {
    auto it = m_pads.find(id);
    if (it == m_pads.end()) return;
    SDL_GameControllerClose(it->second);
    m_pads.erase(it);
    // Lets go of every key the pad can hold, since no later event from it would.
    for (const PadMapping& m : kPad) {
        SetKey(m.pad, kGamepad, false);
        if (m.menu != KeyCode::None) SetKey(m.menu, kGamepad, false);
    }
    for (const TriggerMapping& t : kTriggers)
        SetKey(t.key, kGamepad, false);
    m_stickX = 0.0f;
    m_rawStick = {0.0f, 0.0f};
}

bool SdlInputFeed::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        // Auto-repeat is dropped but still reported as an input event.
        if (down && e.key.repeat) return true;
        if (e.key.keysym.sym == SDLK_q) m_q = down;
        if (e.key.keysym.sym == SDLK_e) m_e = down;
        if (auto k = MapKey(e.key.keysym.sym)) SetKey(*k, kKeyboard, down);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int b = MouseButton(e.button.button);
        // The pointer moves first, so the press is recorded at the place of the click.
        m_builder.MouseMove(InputFrameBuilder::FromTopLeftPixels(static_cast<float>(e.button.x) * m_scale.x,
                                                                 static_cast<float>(e.button.y) * m_scale.y));
        if (b >= 0) {
            if (e.type == SDL_MOUSEBUTTONDOWN)
                m_builder.MouseButtonDown(b);
            else
                m_builder.MouseButtonUp(b);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        m_builder.MouseMove(InputFrameBuilder::FromTopLeftPixels(static_cast<float>(e.motion.x) * m_scale.x,
                                                                 static_cast<float>(e.motion.y) * m_scale.y));
        return true;
    case SDL_FINGERDOWN:
        m_builder.FingerDown(AllocateFinger(e.tfinger.fingerId),
                             InputFrameBuilder::FromTopLeftNormalised(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        // Motion or release of a finger unknown here, such as one dropped by ReleaseAll, is
        // ignored.
        if (auto it = m_fingers.find(e.tfinger.fingerId); it != m_fingers.end())
            m_builder.FingerMove(it->second,
                                 InputFrameBuilder::FromTopLeftNormalised(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERUP:
        if (auto it = m_fingers.find(e.tfinger.fingerId); it != m_fingers.end()) {
            m_builder.FingerUp(it->second,
                               InputFrameBuilder::FromTopLeftNormalised(e.tfinger.x, e.tfinger.y));
            m_fingers.erase(it);
        }
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        OpenGamepad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseGamepad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        HandleGamepadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // SDL's y axis grows downwards, so the sign is turned to make up positive. The clamp is
        // for -32768, which divides to just below -1.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            m_rawStick.y = -std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            float x = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
            // The raw value is kept without a dead zone; only m_stickX gets one.
            m_rawStick.x = x;
            // Outside the dead zone the stick scales from 0, so small pushes steer gently.
            float mag = std::max(0.0f, (std::fabs(x) - kStickDeadZone) / (1.0f - kStickDeadZone));
            // With the dead zone at 0.15, x = 0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and
            // copysign puts the side back.
            m_stickX = std::copysign(mag, x);
        }
        // Sent on each event of a trigger's axis; SetKey turns repeats above the threshold into a
        // single press.
        for (const TriggerMapping& t : kTriggers)
            if (e.caxis.axis == t.axis) SetKey(t.key, kGamepad, e.caxis.value > kTriggerPress * 32767.0f);
        return true;
    default:
        return false;
    }
}

void SdlInputFeed::ReleaseAll() {
    m_builder.ReleaseAll();
    m_keySources.fill(0);
    m_fingers.clear();
    // m_keyTilt is left alone: with both keys up, Poll eases it back to 0.
    m_q = m_e = false;
    m_stickX = 0.0f;
    m_rawStick = {0.0f, 0.0f};
}

RawInputFrame SdlInputFeed::Poll() {
    const float target = (m_e ? 1.0f : 0.0f) - (m_q ? 1.0f : 0.0f);
    // At 1/60 s the blend is 8 / 60 = 0.133, so E held from rest gives 0.133, then 0.249. The cap
    // at 1 keeps a long frame from overshooting the target.
    m_keyTilt += (target - m_keyTilt) * std::min(kTiltRate * Time::deltaTime(), 1.0f);
    // The easing alone only approaches 0, so a tiny rest is cut off.
    if (target == 0.0f && std::fabs(m_keyTilt) < 1e-3f) m_keyTilt = 0.0f;
    // Both at full would add up to 0.4 + 0.8 = 1.2, hence the clamp.
    const float sideways = std::clamp(m_keyTilt * kKeyTilt + m_stickX * kStickTilt, -1.0f, 1.0f);
    m_builder.SetAcceleration({sideways, 0.0f, -1.0f});
    m_builder.SetLeftStick(m_rawStick);
    return m_builder.TakeFrame();
}

} // namespace eng
