#pragma once
// A keyframe curve of up to four components sharing the key times (a position, a colour, a rectangle,
// or a single value in the first component).
//
// Interpolation, chosen per curve:
// - Linear: straight lines between keys (the default; what hand-written UI clips want).
// - Hermite: cubic Hermite segments with per-key in and out tangents (value units per second). Keys that
//   give no tangents get automatic ones: the slope between the neighbouring keys (Catmull-Rom), and flat
//   (zero) tangents at the first and the last key, so that looping cycles join smoothly.
// - Step: each key's value holds until the next key.
// Outside its keys a curve holds the first or the last value. Two keys at the same time make a jump.
#include "engine/math/Math.hpp"

#include <vector>

namespace eng {

enum class Interpolation { Linear, Hermite, Step };

struct Keyframe {
    float time = 0.0f;
    Vector4 value{0.0f};
    Vector4 inTangent{0.0f};
    Vector4 outTangent{0.0f};
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys must be sorted by time (not decreasing).
    AnimationCurve(std::vector<Keyframe> keys, Interpolation mode);

    Vector4 Evaluate(float time) const;
    // The same value; `segment` is a guess of the key segment holding `time` (any value will do) and
    // receives the one that did. Sampling frame after frame with the last frame's segment finds the
    // keys in one or two comparisons instead of a search over all of them.
    Vector4 Evaluate(float time, size_t& segment) const;

    const std::vector<Keyframe>& keys() const { return m_keys; }
    Interpolation interpolation() const { return m_mode; }
    float startTime() const { return m_keys.empty() ? 0.0f : m_keys.front().time; }
    float endTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    // Fills in automatic tangents (see above) for the keys whose flag is false.
    static void AutoTangents(std::vector<Keyframe>& keys, const std::vector<bool>& hasTangents);

private:
    // Index of the first key strictly after t, for t strictly inside the keys' span.
    size_t KeyAfter(float t, size_t guess) const;
    Vector4 Interpolate(float t, size_t hi) const;

    std::vector<Keyframe> m_keys;
    Interpolation m_mode = Interpolation::Linear;
};

} // namespace eng
