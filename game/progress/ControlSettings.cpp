#include "progress/ControlSettings.hpp"

#include "engine/store/Prefs.hpp"

#include <array>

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

// Pad buttons by the names printed on them, from PadA on.
constexpr std::array<const char*, 16> kPadNames{"A",  "B",  "X",  "Y",    "Back", "Start", "LS", "RS",
                                                "LB", "RB", "Up", "Down", "Left", "Right", "LT", "RT"};
static_assert(kPadNames.size() ==
              eng::KeyIndex(eng::KeyCode::PadRightTrigger) - eng::KeyIndex(eng::KeyCode::PadA) + 1);

// One table of saved buttons: read, with every unusable or doubled entry falling back to the defaults.
template <size_t N, class Ok>
void LoadTable(std::array<eng::KeyCode, N>& table, const std::array<const char*, N>& names,
               const std::array<eng::KeyCode, N>& defaults, Ok bindable) {
    for (size_t i = 0; i < N; ++i) {
        const int saved = eng::Prefs::GetInt(names[i], static_cast<int>(defaults[i]));
        const auto key = static_cast<eng::KeyCode>(saved);
        table[i] =
            saved >= 0 && saved < static_cast<int>(eng::kKeyCodeCount) && bindable(key) ? key : defaults[i];
    }
    // A hand-edited save with two actions on one key falls back to the defaults rather than lose one.
    for (size_t a = 0; a < N; ++a)
        for (size_t b = a + 1; b < N; ++b)
            if (table[a] == table[b]) {
                table = defaults;
                return;
            }
}

// Binds `key` to entry i and stores it; an entry that had the key takes entry i's old one.
template <size_t N>
void Bind(std::array<eng::KeyCode, N>& table, const std::array<const char*, N>& names, size_t i,
          eng::KeyCode key) {
    for (size_t j = 0; j < N; ++j)
        if (j != i && table[j] == key) {
            table[j] = table[i];
            eng::Prefs::SetInt(names[j], static_cast<int>(table[j]));
        }
    table[i] = key;
    eng::Prefs::SetInt(names[i], static_cast<int>(key));
    eng::Prefs::Save();
}
} // namespace

bool ControlSettings::Bindable(eng::KeyCode key) {
    return eng::IsValidKey(key) && key != eng::KeyCode::Escape && NameOf(key) != "?";
}

// B is the back key and the d-pad the arrows in every screen, so neither can take an action.
bool ControlSettings::PadBindable(eng::KeyCode b) {
    using K = eng::KeyCode;
    return eng::IsPadKey(b) && b != K::PadB && b != K::PadDPadUp && b != K::PadDPadDown &&
           b != K::PadDPadLeft && b != K::PadDPadRight;
}

std::string ControlSettings::KeyName(eng::KeyCode key) {
    if (eng::IsPadKey(key)) return kPadNames[eng::KeyIndex(key) - eng::KeyIndex(eng::KeyCode::PadA)];
    return NameOf(key);
}

void ControlSettings::Load() {
    bHoldPush = eng::Prefs::GetInt(HOLD_PUSH, 0) != 0;
    LoadTable(keys, KEY_NAMES, kDefaultKeys, Bindable);
    LoadTable(pad, PAD_NAMES, kDefaultPad, PadBindable);
}

bool ControlSettings::Rebind(EuControlAction action, eng::KeyCode key) {
    if (!Bindable(key)) return false;
    Bind(keys, KEY_NAMES, static_cast<size_t>(action), key);
    return true;
}

bool ControlSettings::RebindPad(EuPadAction action, eng::KeyCode button) {
    if (!PadBindable(button)) return false;
    Bind(pad, PAD_NAMES, static_cast<size_t>(action), button);
    return true;
}

void ControlSettings::SetHoldPush(bool on) {
    bHoldPush = on;
    eng::Prefs::SetInt(HOLD_PUSH, on ? 1 : 0);
    eng::Prefs::Save();
}
