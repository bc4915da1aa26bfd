#pragma once
// Keys the game and the desktop build read. Escape doubles as the phone's back key.
#include <cstddef>

namespace eng {

enum class KeyCode : unsigned char {
    None,
    // Letters
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // Digits on the main block
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // A gamepad's buttons, as keys of their own; the triggers count as pressed past part of their
    // travel. The desktop feed also gives the d-pad as the arrows, A as Return and B as Escape, so the
    // menus answer a gamepad as they answer the keyboard.
    PadA,
    PadB,
    PadX,
    PadY,
    PadBack,
    PadStart,
    PadLeftStick,
    PadRightStick,
    PadLeftShoulder,
    PadRightShoulder,
    PadDPadUp,
    PadDPadDown,
    PadDPadLeft,
    PadDPadRight,
    PadLeftTrigger,
    PadRightTrigger,
    Count // not a key: the number of codes
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

inline constexpr std::size_t KeyIndex(KeyCode k) {
    return static_cast<std::size_t>(k);
}

// A gamepad button (PadA .. PadRightTrigger).
inline constexpr bool IsPadKey(KeyCode k) {
    return KeyIndex(k) >= KeyIndex(KeyCode::PadA) && KeyIndex(k) <= KeyIndex(KeyCode::PadRightTrigger);
}

// A real key (not None, not Count or beyond).
inline constexpr bool IsValidKey(KeyCode k) {
    return KeyIndex(k) > 0 && KeyIndex(k) < kKeyCodeCount;
}

} // namespace eng
