/*
 * Turns the JSON fields of an "Animation" prefab entry into a configured Animation component. The
 * registered factory adds the component to the object and hands it to ReadAnimation, which loads
 * the clips first and then checks the default clip against them. Bad input throws
 * std::runtime_error with the field or clip index in its text.
 */
#include "engine/anim/AnimComponents.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace eng {
namespace {

void AddClipEntry(Animation& anim, const nlohmann::json& entry, size_t index) {
    const std::string where = "clip " + std::to_string(index);
    if (entry.is_string()) {
        anim.AddClip(AnimationClip::Load(entry.get<std::string>()));
        return;
    }
    if (!entry.is_object()) throw std::runtime_error(where + ": expected a path or an object");
    // The presence of "tracks" decides the form: such an entry is parsed inline, with an empty
    // default name. An object without it has to give a path.
    if (entry.contains("tracks")) {
        anim.AddClip(AnimationClip::FromJson(entry, where, ""));
        return;
    }
    JsonFields f(entry, where.c_str());
    const std::string path = f.String("path", "");
    if (path.empty())
        throw std::runtime_error(where + ": needs \"path\" (a clip file) or \"tracks\" (inline)");
    // Left empty, the name makes AddClip fall back to the clip's own name.
    const std::string name = f.String("name", "");
    f.RejectUnknown();
    anim.AddClip(AnimationClip::Load(path), name);
}

void ReadAnimation(Animation& anim, const nlohmann::json& fields) {
    JsonFields f(fields, "Animation");
    if (const nlohmann::json* clips = f.Get("clips")) {
        if (!clips->is_array()) throw std::runtime_error("field \"clips\": expected an array");
        for (size_t i = 0; i < clips->size(); ++i)
            AddClipEntry(anim, (*clips)[i], i);
    }
    anim.clip = f.String("clip", "");
    // GetState searches the states added by the loop above, so this check has to follow it. An
    // empty "clip" is allowed and means no default.
    if (!anim.clip.empty() && !anim.GetState(anim.clip))
        throw std::runtime_error("field \"clip\": no clip named \"" + anim.clip + "\" in \"clips\"");
    anim.playAutomatically = f.Bool("playAutomatically", true);
    const std::string wrap = f.String("wrapMode", "default");
    auto mode = ParseWrapMode(wrap);
    if (!mode) throw std::runtime_error("field \"wrapMode\": unknown mode \"" + wrap + "\"");
    anim.wrapMode = *mode;
    f.RejectUnknown();
}

} // namespace

void RegisterAnimComponents() {
    ComponentRegistry::Register("Animation", [](GameObject& o, const nlohmann::json& fields) {
        ReadAnimation(o.AddComponent<Animation>(), fields);
    });
}

} // namespace eng
