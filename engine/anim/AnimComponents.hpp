#pragma once
// Registers "Animation" with the ComponentRegistry.
//
// Prefab fields:
//   { "type": "Animation",
//     "clips": [ "Anim/Horse/runAnim",                          // a clip file (cached, shared)
//                { "path": "Anim/Horse/stayAnim", "name": "stay" }, // a clip file under another name
//                { "name": "NextOpDisplay", "wrapMode": "once", "tracks": [ ... ] } ], // inline clip
//     "clip": "runAnim",            // default clip (optional)
//     "playAutomatically": true,    // play the default clip whenever the object is enabled
//     "wrapMode": "default" }       // the component's wrap mode for clips that leave theirs at default
// Inline clips are parsed for each instance; shared ones belong in files.
namespace eng {
void RegisterAnimComponents();
} // namespace eng
