#pragma once
// The rows a sound player is made of: which clip file fills which clip, which child object carries
// which source, and which sound plays which clip on which source. A player is its three tables; the
// play, stop and silence rules below are written once for both players.
#include "audio/EuAudioType.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"

#include <span>

template <class P> struct ClipRow {
    eng::AudioClipPtr P::*clip;
    const char* path;
};

template <class P> struct SourceRow {
    eng::Handle<eng::GameObject> P::*source;
    const char* name;
};

template <class P> struct SoundRow {
    EuAudioType type;
    eng::Handle<eng::GameObject> P::*source;
    eng::AudioClipPtr P::*clip;
    float volume = 1.0f;
    bool loop = false;
    bool music = false;            // obeys the music switch instead of the sound switch
    bool stoppable = false;        // StopSound stops its source
    bool skipWhilePlaying = false; // not restarted while its source still plays
    float pitch = 1.0f;
};

template <class P> const SoundRow<P>* FindSound(std::span<const SoundRow<P>> rows, EuAudioType type) {
    for (const SoundRow<P>& row : rows)
        if (row.type == type) return &row;
    return nullptr;
}
