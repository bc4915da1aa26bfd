#pragma once
// A legacy animation clip: named keyframe tracks on the animated object and its descendants.
//
// Clip file ("<assets>/Anim/Horse/runAnim.json", or the same object inline in a prefab's Animation
// component; // comments allowed):
//   {
//     "name": "runAnim",              // optional; default: the file name
//     "length": 0.8,                  // optional; default: the time of the last key of any track
//     "wrapMode": "loop",             // "once" | "loop" | "pingpong" | "clampforever" | "default"
//     "tracks": [
//       { "path": "body/legFL",       // descendant path below the animated object; "" or absent: itself
//         "property": "localEulerAngles.x",
//         "interpolation": "hermite", // "linear" (default) | "hermite" | "step"
//         "keys": [ [0, 20], [0.4, -20], { "t": 0.8, "v": 20, "in": 0, "out": 0 } ] }
//     ]
//   }
// A key is [time, values...] or { "t": time, "v": value or [values], "in": tangent(s), "out": tangent(s) }
// (tangents only matter for hermite; see AnimationCurve).
//
// Properties (with the components a key gives, in order):
//   localPosition (x y z), localEulerAngles (x y z, degrees), localRotation (x y z w, a quaternion),
//   localScale (x y z), pixelRect (x y width height of a GUI element), color (r g b a of a GUI element),
//   alpha (the colour's a). One component alone: "localPosition.y", "localScale.x", "pixelRect.width",
//   "color.g". Components no track animates keep whatever value the object has.
//
// Rotations are blended as quaternions whether the keys are Euler angles or quaternions. Consecutive
// quaternion keys are put on the same hemisphere at load, so interpolation takes the short way.
#include "engine/anim/AnimationCurve.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class WrapMode {
    Default,      // the clip's mode, then the Animation's; Once when none is set
    Once,         // stops at the end (time returns to 0; the last pose stays)
    Loop,         // repeats; time keeps growing, so normalizedTime passes 1 after the first cycle
    PingPong,     // back and forth
    ClampForever, // holds the last pose and keeps playing; time keeps growing
};

std::optional<WrapMode> ParseWrapMode(std::string_view name);

// What a track drives: the transform's values or a GUI element's rectangle and colour.
enum class AnimChannel : uint8_t { Position, EulerAngles, Rotation, Scale, PixelRect, Color };

struct AnimationTrack {
    std::string path;
    AnimChannel channel = AnimChannel::Position;
    uint8_t mask = 0; // bit i: component i animated
    AnimationCurve curve;
};

class AnimationClip {
public:
    using Ptr = std::shared_ptr<const AnimationClip>;

    // `where` names the source in errors; `defaultName` is used when the JSON has no "name".
    // Throws ResourceError.
    static Ptr FromJson(const nlohmann::json& j, const std::string& where, const std::string& defaultName);
    // "Anim/Horse/runAnim" reads "<assets>/Anim/Horse/runAnim.json", once: clips are cached by path and
    // shared. Throws ResourceError naming the path.
    static Ptr Load(const std::string& path);
    // Drops cached clips that nothing else holds; returns how many (Assets::UnloadUnusedAssets runs it).
    static size_t UnloadUnused();
    static size_t cachedCount();
    static void ResetCache();

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    WrapMode wrapMode() const { return m_wrapMode; }
    const std::vector<AnimationTrack>& tracks() const { return m_tracks; }

    AnimationClip(std::string name, float length, WrapMode wrapMode, std::vector<AnimationTrack> tracks);

private:
    std::string m_name;
    float m_length;
    WrapMode m_wrapMode;
    std::vector<AnimationTrack> m_tracks;
};

} // namespace eng
