/*
 * Parses animation clips from JSON and keeps those loaded from files in a shared cache. Load
 * resolves the path, returns the cached clip if there is one, and otherwise passes the file
 * through FromJson, which calls ParseTrack for each track and ParseKey for each key. Each level
 * puts its index in front of an error, and FromJson rethrows the whole as a ResourceError naming
 * the source and the clip. Clips are handed out as shared pointers to const, so many users can
 * hold the same one, and UnloadUnused drops those held by the cache alone.
 */
#include "engine/anim/AnimationClip.hpp"

#include "engine/resources/Assets.hpp"
#include "engine/resources/JsonFields.hpp"
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/Resources.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <bit>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

namespace eng {
namespace {

// Bit c of a mask stands for component c of the Vector4 a key stores, and suffix c names that same
// component. The order of the suffixes therefore decides where a number lands.
struct PropertyInfo {
    const char* name;
    AnimChannel channel;
    uint8_t mask;                        // components the whole property animates
    std::array<const char*, 4> suffixes; // names of single components; nullptr: none
};

// "alpha" is the fourth component of Color, so it parses to the same channel and mask as
// "color.a". localRotation has no suffixes because a single quaternion component cannot be
// animated alone.
constexpr std::array<PropertyInfo, 7> kProperties = {{
    {"localPosition", AnimChannel::Position, 0b0111, {"x", "y", "z", nullptr}},
    {"localEulerAngles", AnimChannel::EulerAngles, 0b0111, {"x", "y", "z", nullptr}},
    {"localRotation", AnimChannel::Rotation, 0b1111, {nullptr, nullptr, nullptr, nullptr}},
    {"localScale", AnimChannel::Scale, 0b0111, {"x", "y", "z", nullptr}},
    {"pixelRect", AnimChannel::PixelRect, 0b1111, {"x", "y", "width", "height"}},
    {"color", AnimChannel::Color, 0b1111, {"r", "g", "b", "a"}},
    {"alpha", AnimChannel::Color, 0b1000, {nullptr, nullptr, nullptr, nullptr}},
}};

// "localPosition" or "localPosition.y" -> channel and component mask.
std::pair<AnimChannel, uint8_t> ParseProperty(const std::string& text) {
    const size_t dot = text.find('.');
    // Without a dot, find returns npos and substr takes the whole text.
    const std::string base = text.substr(0, dot);
    for (const PropertyInfo& p : kProperties) {
        if (base != p.name) continue;
        if (dot == std::string::npos) return {p.channel, p.mask};
        const std::string part = text.substr(dot + 1);
        // For "localPosition.y" the part "y" matches at index 1, giving the mask 0b0010.
        for (size_t i = 0; i < 4; ++i)
            if (p.suffixes[i] && part == p.suffixes[i]) return {p.channel, static_cast<uint8_t>(1u << i)};
        throw std::runtime_error("property \"" + text + "\" has no component \"" + part + "\"");
    }
    throw std::runtime_error("unknown property \"" + text + "\"");
}

Interpolation ParseInterpolation(const std::string& name) {
    if (name == "linear") return Interpolation::Linear;
    if (name == "hermite") return Interpolation::Hermite;
    if (name == "step") return Interpolation::Step;
    throw std::runtime_error("field \"interpolation\": expected \"linear\", \"hermite\" or \"step\"");
}

// Spreads the given numbers over the masked components.
Vector4 Spread(const std::vector<float>& values, uint8_t mask) {
    // The list must hold one number per set bit, lowest bit first. Mask 0b1010 with 5 and 7 gives
    // (0, 5, 0, 7); unmasked components stay 0 and are skipped when the clip is sampled.
    Vector4 out(0.0f);
    size_t next = 0;
    for (int c = 0; c < 4; ++c)
        if (mask & (1u << c)) out[c] = values[next++];
    return out;
}

// The flag records whether the file gave tangents, which ParseTrack passes on to AutoTangents for
// Hermite curves.
struct ParsedKey {
    Keyframe key;
    bool hasTangents = false;
};

ParsedKey ParseKey(const nlohmann::json& j, uint8_t mask) {
    // The number of values a key needs follows from the mask: three for localPosition, one for
    // localPosition.y.
    const size_t n = static_cast<size_t>(std::popcount(mask));
    ParsedKey out;
    if (j.is_array()) {
        // The short form puts the time first. For a track on y, [0.5, 3] means y = 3 at 0.5
        // seconds.
        std::vector<float> all = JsonNumbers(j, n + 1, "key [time, values...]");
        out.key.time = all[0];
        out.key.value = Spread(std::vector<float>(all.begin() + 1, all.end()), mask);
        return out;
    }
    JsonFields f(j, "a key");
    const nlohmann::json* t = f.Get("t");
    const nlohmann::json* v = f.Get("v");
    if (!t || !t->is_number()) throw std::runtime_error("field \"t\": expected a number");
    if (!v) throw std::runtime_error("field \"v\": missing");
    out.key.time = t->get<float>();
    out.key.value = Spread(JsonNumbers(*v, n, "field \"v\""), mask);
    const nlohmann::json* in = f.Get("in");
    const nlohmann::json* outTan = f.Get("out");
    if (in || outTan) {
        out.hasTangents = true;
        // If just one tangent is given it serves both sides, so the curve passes through the key
        // without a kink.
        out.key.inTangent = Spread(JsonNumbers(in ? *in : *outTan, n, "field \"in\""), mask);
        out.key.outTangent = Spread(JsonNumbers(outTan ? *outTan : *in, n, "field \"out\""), mask);
    }
    f.RejectUnknown();
    return out;
}

AnimationTrack ParseTrack(const nlohmann::json& j) {
    JsonFields f(j, "a track");
    AnimationTrack track;
    track.path = f.String("path", "");
    const nlohmann::json* prop = f.Get("property");
    if (!prop || !prop->is_string()) throw std::runtime_error("field \"property\": expected a string");
    std::tie(track.channel, track.mask) = ParseProperty(prop->get<std::string>());
    const Interpolation mode = ParseInterpolation(f.String("interpolation", "linear"));
    const nlohmann::json* keysJson = f.Get("keys");
    if (!keysJson || !keysJson->is_array() || keysJson->empty())
        throw std::runtime_error("field \"keys\": expected a non-empty array");
    f.RejectUnknown();

    std::vector<Keyframe> keys;
    std::vector<bool> hasTangents;
    for (size_t i = 0; i < keysJson->size(); ++i) {
        try {
            ParsedKey k = ParseKey((*keysJson)[i], track.mask);
            if (k.key.time < 0.0f) throw std::runtime_error("time must not be negative");
            // Equal times are accepted, so two keys may share a moment.
            if (!keys.empty() && k.key.time < keys.back().time)
                throw std::runtime_error("times must not decrease");
            keys.push_back(k.key);
            hasTangents.push_back(k.hasTangents);
        } catch (const std::exception& e) {
            // Adds the key's index; with the prefixes of the callers an error reads like "track 2:
            // key 0: time must not be negative".
            throw std::runtime_error("key " + std::to_string(i) + ": " + e.what());
        }
    }
    // Runs before AutoTangents, so that tangents are worked out from the final signs. Each key is
    // compared with its already flipped predecessor, which carries one sign through the whole
    // track.
    if (track.channel == AnimChannel::Rotation) {
        // Same hemisphere as the previous key, so that blends take the short way round.
        for (size_t i = 1; i < keys.size(); ++i)
            if (glm::dot(keys[i - 1].value, keys[i].value) < 0.0f) {
                keys[i].value = -keys[i].value;
                // A negated curve has negated slopes, so the tangents must change sign together
                // with the value.
                keys[i].inTangent = -keys[i].inTangent;
                keys[i].outTangent = -keys[i].outTangent;
            }
    }
    if (mode == Interpolation::Hermite) AnimationCurve::AutoTangents(keys, hasTangents);
    track.curve = AnimationCurve(std::move(keys), mode);
    return track;
}

std::unordered_map<std::string, AnimationClip::Ptr>& Cache() {
    // A function-local static, built on first use, keyed by the resolved file path.
    static std::unordered_map<std::string, AnimationClip::Ptr> cache;
    return cache;
}

} // namespace

std::optional<WrapMode> ParseWrapMode(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, WrapMode>, 5> kNames = {{
        {"default", WrapMode::Default},
        {"once", WrapMode::Once},
        {"loop", WrapMode::Loop},
        {"pingpong", WrapMode::PingPong},
        {"clampforever", WrapMode::ClampForever},
    }};
    // The match is exact and case-sensitive. An unknown name gives nullopt, leaving the error text
    // to the caller, which knows the field.
    for (const auto& [n, m] : kNames)
        if (n == name) return m;
    return std::nullopt;
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode,
                             std::vector<AnimationTrack> tracks)
    : m_name(std::move(name)), m_length(length), m_wrapMode(wrapMode), m_tracks(std::move(tracks)) {}

AnimationClip::Ptr AnimationClip::FromJson(const nlohmann::json& j, const std::string& where,
                                           const std::string& defaultName) {
    // Declared outside the try so that the handler can name the clip, with the default name if
    // reading fails before "name" is known.
    std::string name = defaultName;
    try {
        JsonFields f(j, "a clip");
        name = f.String("name", defaultName);
        const std::string wrapName = f.String("wrapMode", "default");
        const auto wrap = ParseWrapMode(wrapName);
        if (!wrap) throw std::runtime_error("field \"wrapMode\": unknown mode \"" + wrapName + "\"");
        const bool explicitLength = f.Has("length");
        float length = f.Float("length", 0.0f);
        if (length < 0.0f) throw std::runtime_error("field \"length\": must not be negative");
        const nlohmann::json* tracksJson = f.Get("tracks");
        if (!tracksJson || !tracksJson->is_array())
            throw std::runtime_error("field \"tracks\": expected an array");
        f.RejectUnknown();

        std::vector<AnimationTrack> tracks;
        for (size_t i = 0; i < tracksJson->size(); ++i) {
            try {
                tracks.push_back(ParseTrack((*tracksJson)[i]));
            } catch (const std::exception& e) {
                throw std::runtime_error("track " + std::to_string(i) + ": " + e.what());
            }
            // Without a "length" field the clip lasts until its latest key: tracks ending at 1.5
            // and 2 give 2, and no tracks give 0. A written length is kept, even if shorter than
            // the tracks.
            if (!explicitLength) length = std::max(length, tracks.back().curve.endTime());
        }
        return std::make_shared<const AnimationClip>(name, length, *wrap, std::move(tracks));
    } catch (const std::exception& e) {
        throw ResourceError(where + ": clip \"" + name + "\": " + e.what());
    }
}

AnimationClip::Ptr AnimationClip::Load(const std::string& path) {
    const std::string file = JsonResourcePath(path);
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    // The file's stem is the fallback name, so a clip file called runAnim.json without a "name"
    // becomes "runAnim". A parse error throws before the emplace, so a failed file is not cached
    // and the next Load reads it again.
    Ptr clip = FromJson(LoadJsonResource(file), file, std::filesystem::path(file).stem().string());
    cache.emplace(file, clip);
    Assets::AddUnloadHook("animation clips", &AnimationClip::UnloadUnused);
    return clip;
}

size_t AnimationClip::UnloadUnused() {
    // A count of 1 means the cache holds the last reference. A clip still held elsewhere stays, so
    // later loads go on sharing it.
    return std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t AnimationClip::cachedCount() {
    return Cache().size();
}

void AnimationClip::ResetCache() {
    // Clips held elsewhere live on through their own pointers, but the next Load of the same path
    // reads the file again and returns a separate clip.
    Cache().clear();
}

} // namespace eng
