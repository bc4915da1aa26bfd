/*
 * Samples a keyframe curve. Evaluate clamps times outside the keys, then KeyAfter finds the key
 * just past the time and Interpolate blends that key with its predecessor. AutoTangents works on a
 * bare key list, so it has to run before the curve is built, which then gives out its keys
 * read-only.
 */
#include "engine/anim/AnimationCurve.hpp"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Interpolation mode)
    : m_keys(std::move(keys)), m_mode(mode) {}

Vector4 AnimationCurve::Evaluate(float t) const {
    size_t segment = 0;
    return Evaluate(t, segment);
}

Vector4 AnimationCurve::Evaluate(float t, size_t& segment) const {
    if (m_keys.empty()) return Vector4(0.0f);
    // These two returns leave segment as it was. They also give KeyAfter a time strictly inside
    // the span, so the index it returns always has a predecessor.
    if (t <= m_keys.front().time) return m_keys.front().value;
    if (t >= m_keys.back().time) return m_keys.back().value;
    segment = KeyAfter(t, segment);
    return Interpolate(t, segment);
}

size_t AnimationCurve::KeyAfter(float t, size_t guess) const {
    // The first key after t is the one whose predecessor is at or before t and which itself is after t;
    // the guess and the key after it are tried before searching.
    for (size_t hi = guess; hi <= guess + 1 && hi < m_keys.size(); ++hi)
        if (hi > 0 && m_keys[hi - 1].time <= t && t < m_keys[hi].time) return hi;
    auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    return static_cast<size_t>(hi - m_keys.begin());
}

// The segment is [hi - 1, hi].
Vector4 AnimationCurve::Interpolate(float t, size_t hi) const {
    const Keyframe& k1 = m_keys[hi];
    const Keyframe& k0 = m_keys[hi - 1];
    const float dt = k1.time - k0.time;
    if (m_mode == Interpolation::Step || dt <= 0.0f) return k0.value;
    const float s = (t - k0.time) / dt;
    if (m_mode == Interpolation::Linear) return k0.value + (k1.value - k0.value) * s;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per second, so dt scales them to the segment: with dt 0.4, a slope of 10 counts
    // as 4.
    return k0.value * h00 + k0.outTangent * (h10 * dt) + k1.value * h01 + k1.inTangent * (h11 * dt);
}

void AnimationCurve::AutoTangents(std::vector<Keyframe>& keys, const std::vector<bool>& hasTangents) {
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i) {
        if (i < hasTangents.size() && hasTangents[i]) continue;
        Vector4 slope(0.0f);
        // End keys keep the zero slope. For an inner key whose neighbours are 0 at time 0 and 6 at
        // time 2, the slope is 3.
        if (i > 0 && i + 1 < n) {
            float span = keys[i + 1].time - keys[i - 1].time;
            if (span > 0.0f) slope = (keys[i + 1].value - keys[i - 1].value) / span;
        }
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
}

} // namespace eng
