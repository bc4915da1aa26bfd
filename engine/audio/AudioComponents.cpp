/*
 * Registers the function that builds an AudioSource from its JSON fields: it reads them all,
 * rejects unknown ones, then adds and configures the component.
 */
#include "engine/audio/AudioComponents.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

namespace eng {
namespace {

void AddAudioSource(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "AudioSource");
    // Everything is read (and a bad field thrown) before the component exists.
    std::string clipPath = f.String("clip", "");
    // A failed load throws here, while the object still has no new component.
    AudioClipPtr clip = clipPath.empty() ? nullptr : AudioClip::Load(clipPath);
    float volume = f.Float("volume", 1.0f);
    float pitch = f.Float("pitch", 1.0f);
    bool loop = f.Bool("loop", false);
    bool mute = f.Bool("mute", false);
    bool playOnAwake = f.Bool("playOnAwake", true);
    bool enabled = f.Bool("enabled", true);
    f.RejectUnknown();

    auto& s = o.AddComponent<AudioSource>();
    s.SetClip(std::move(clip));
    // The setters clamp, so a volume of 1.5 in the JSON is accepted and becomes 1.0.
    s.SetVolume(volume);
    s.SetPitch(pitch);
    s.SetLoop(loop);
    s.SetMute(mute);
    s.SetPlayOnAwake(playOnAwake);
    s.SetEnabled(enabled);
}

} // namespace

void RegisterAudioComponents() {
    ComponentRegistry::Register("AudioSource", AddAudioSource);
}

} // namespace eng
