#pragma once
// The one sound device of the process (OpenAL), opened on first use.
//
// Design:
// - Lazy: nothing is opened until a clip is loaded or a source plays, so tools and tests that make no
//   sound never touch the sound system.
// - No device is not an error: when none can be opened (no sound card, no server, a refused name) the
//   game goes on silently and one line says so on stderr. Every source then runs a silent voice whose
//   playback time follows the game clock (see SimVoice), so game logic that asks "is it still playing?"
//   behaves the same with or without sound.
// - Every AL name (buffer, source) is stamped with the device generation it was made under. Reset()
//   closes the device and bumps the generation, so a clip or source that outlives it never touches a name
//   that now belongs to someone else.
// - Tests use OpenAL Soft's null backend (ALSOFT_DRIVERS=null): a real device whose mixer runs in real
//   time without output, so sources really play, loop and stop.
#include <cstdint>
#include <string>

namespace eng {

class AudioDevice {
public:
    // Opens the device when not yet tried. True when sound really plays.
    static bool available();
    // Whether a device is open now (never opens one).
    static bool isOpen();
    // Before first use: run silent without trying a device (headless runs, benchmarks).
    static void SetDisabled(bool disabled);
    // Before first use: the device to ask for ("" is the system default).
    static void SetDeviceName(const std::string& name);
    // The name of the open device, or "" when silent.
    static std::string openDeviceName();
    // Bumped on every open and close.
    static uint64_t generation();
    // How many times the "no sound" line was printed (it is printed once per failed opening).
    static int silentNotices();

    // Closes the device and forgets cached clips; the next use opens it again. Options back to default.
    static void Reset();
};

} // namespace eng
