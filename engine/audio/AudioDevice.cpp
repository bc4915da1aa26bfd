/*
 * Holds the process-wide OpenAL device and context in one static State. The first available() call
 * runs Open, and later calls just report its outcome until Reset closes the device and clears the
 * options. The generation counter moves on each successful open and each real close, which lets
 * holders of AL names tell that theirs are stale.
 */
#include "engine/audio/AudioDevice.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/DriverChoice.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <cstdio>

namespace eng {
namespace {

struct State {
    bool tried = false;
    bool disabled = false;
    std::string requestedName;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Starts at 1 so that a stamp of 0 means "never made on a device".
    uint64_t generation = 1;
    int notices = 0;
};

State& S() {
    static State s;
    return s;
}

void GoSilent(State& s, const char* why) {
    ++s.notices;
    std::fprintf(stderr, "audio: %s; the game goes on without sound\n", why);
}

void Open(State& s) {
    // Set before the outcome is known, so a failed or disabled opening is not retried on every
    // available() call.
    s.tried = true;
    if (s.disabled) return;
    audio_drivers::ChooseBeforeOpening();
    s.device = alcOpenDevice(s.requestedName.empty() ? nullptr : s.requestedName.c_str());
    if (!s.device) return GoSilent(s, "no sound device could be opened");
    // No effect sends: the game uses no effects, and each voice the mixer sets up in advance would carry
    // their filters and buffers (about 0.7 MB over the default voices).
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    s.context = alcCreateContext(s.device, attributes);
    if (!s.context || alcMakeContextCurrent(s.context) != ALC_TRUE) {
        // The context goes before its device, and both pointers are cleared because available()
        // judges by device alone.
        if (s.context) alcDestroyContext(s.context);
        alcCloseDevice(s.device);
        s.context = nullptr;
        s.device = nullptr;
        return GoSilent(s, "the sound device refused a context");
    }
    // Sounds are screen sounds: no distance model, sources sit at the listener (see AlVoice).
    alDistanceModel(AL_NONE);
    ++s.generation;
}

void Close(State& s) {
    if (!s.device) return;
    // A context must not be current when it is destroyed, hence this order.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
    // One open and close takes the counter from 1 to 2 to 3, so names made under 2 no longer
    // match.
    ++s.generation;
}

} // namespace

bool AudioDevice::available() {
    State& s = S();
    if (!s.tried) Open(s);
    return s.device != nullptr;
}

bool AudioDevice::isOpen() {
    return S().device != nullptr;
}

void AudioDevice::SetDisabled(bool disabled) {
    S().disabled = disabled;
}

void AudioDevice::SetDeviceName(const std::string& name) {
    S().requestedName = name;
}

std::string AudioDevice::openDeviceName() {
    State& s = S();
    if (!s.device) return "";
    const ALCchar* name = alcGetString(s.device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

uint64_t AudioDevice::generation() {
    return S().generation;
}

int AudioDevice::silentNotices() {
    return S().notices;
}

void AudioDevice::Reset() {
    // Clips still held survive this, but a later Load makes a new clip for the new device instead
    // of returning one whose buffer is stale.
    AudioClip::ClearCache();
    State& s = S();
    Close(s);
    s.tried = false;
    s.disabled = false;
    s.requestedName.clear();
    s.notices = 0;
}

} // namespace eng
