#include "progress/ControlSettings.hpp"

#include "engine/store/Prefs.hpp"

namespace {
// Names of the keys a player can bind, for the settings screen.
std::string NameOf(eng::KeyCode k) {
    using K = eng::KeyCode;
    const auto i = static_cast<int>(k);
    if (i >= static_cast<int>(K::A) && i <= static_cast<int>(K::Z))
        return std::string(1, static_cast<char>('A' + (i - static_cast<int>(K::A))));
    if (i >= static_cast<int>(K::Alpha0) && i <= static_cast<int>(K::Alpha9))
        return std::string(1, static_cast<char>('0' + (i - static_cast<int>(K::Alpha0))));
    switch (k) {
    case K::UpArrow:
        return "Up";
    case K::DownArrow:
        return "Down";
    case K::LeftArrow:
        return "Left";
    case K::RightArrow:
        return "Right";
    case K::Space:
        return "Space";
    case K::Return:
        return "Enter";
    case K::Tab:
        return "Tab";
    case K::LeftShift:
    case K::RightShift:
        return "Shift";
    case K::LeftControl:
    case K::RightControl:
        return "Ctrl";
    default:
        return "?";
    }
}
} // namespace

bool ControlSettings::Bindable(eng::KeyCode key) {
    return eng::IsValidKey(key) && key != eng::KeyCode::Escape && NameOf(key) != "?";
}

std::string ControlSettings::KeyName(eng::KeyCode key) {
    return NameOf(key);
}

void ControlSettings::Load() {
    bHoldPush = eng::Prefs::GetInt(HOLD_PUSH, 0) != 0;
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const size_t i = static_cast<size_t>(a);
        const int saved = eng::Prefs::GetInt(KEY_NAMES[i], static_cast<int>(kDefaultKeys[i]));
        const auto key = static_cast<eng::KeyCode>(saved);
        keys[i] = saved >= 0 && saved < static_cast<int>(eng::kKeyCodeCount) && Bindable(key)
                      ? key
                      : kDefaultKeys[i];
    }
    // A hand-edited save with two actions on one key falls back to the defaults rather than lose one.
    for (int a = 0; a < ACTION_COUNT; ++a)
        for (int b = a + 1; b < ACTION_COUNT; ++b)
            if (keys[static_cast<size_t>(a)] == keys[static_cast<size_t>(b)]) {
                keys = kDefaultKeys;
                return;
            }
}

bool ControlSettings::Rebind(EuControlAction action, eng::KeyCode key) {
    if (!Bindable(key)) return false;
    const size_t i = static_cast<size_t>(action);
    for (size_t j = 0; j < keys.size(); ++j)
        if (j != i && keys[j] == key) {
            keys[j] = keys[i];
            eng::Prefs::SetInt(KEY_NAMES[j], static_cast<int>(keys[j]));
        }
    keys[i] = key;
    eng::Prefs::SetInt(KEY_NAMES[i], static_cast<int>(key));
    eng::Prefs::Save();
    return true;
}

void ControlSettings::SetHoldPush(bool on) {
    bHoldPush = on;
    eng::Prefs::SetInt(HOLD_PUSH, on ? 1 : 0);
    eng::Prefs::Save();
}
