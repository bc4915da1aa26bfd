#pragma once
// Prefab types of this module: "AudioSource" with the fields
//   "clip" (resource path such as "Audio/gold", "" for none), "volume", "pitch", "loop", "mute",
//   "playOnAwake", "enabled".
namespace eng {
void RegisterAudioComponents();
}
