#include "player/IntroFlights.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>
#include <string>
#include <vector>

using eng::Vector3;

namespace intro_flights {
namespace {

// Where the camera is and what it looks at, at the start and the end of a flight, relative to the gate's
// middle lane on the ground (x right across the lanes, z along the track; the line-up stands at -7 .. -14).
struct Flight {
    Vector3 fromPos, fromLook, toPos, toLook;
};
const std::array<Flight, FLIGHT_COUNT> kFlights{{
    // High over the infield ahead, sweeping down and back toward the waiting horses.
    {{-26.0f, 24.0f, 48.0f}, {0.0f, 0.0f, -6.0f}, {-14.0f, 11.0f, 14.0f}, {0.0f, 1.0f, -10.0f}},
    // Low along the outer side of the line-up, from its back to its front.
    {{13.0f, 2.2f, -22.0f}, {0.0f, 1.2f, -13.0f}, {12.0f, 2.6f, -3.0f}, {0.0f, 1.2f, -8.0f}},
    // From high behind the line-up down to just behind the player's horse, looking over the gate.
    {{7.0f, 9.0f, -34.0f}, {0.0f, 1.0f, -8.0f}, {0.0f, 6.0f, -19.5f}, {0.0f, 1.6f, 4.0f}},
}};

// Keys per flight: enough for the look to turn smoothly between them.
constexpr int KEY_COUNT = 9;

float Ease(float t) {
    return t * t * (3.0f - 2.0f * t);
}

eng::Vector4 AsKey(const eng::Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace

std::shared_ptr<const eng::AnimationClip> Clip(int flight, const Vector3& gate) {
    const Flight& f = kFlights[static_cast<size_t>(std::clamp(flight, 0, FLIGHT_COUNT - 1))];
    std::vector<eng::Keyframe> positions, rotations;
    for (int i = 0; i < KEY_COUNT; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(KEY_COUNT - 1);
        const float s = Ease(t);
        const Vector3 pos = gate + f.fromPos + (f.toPos - f.fromPos) * s;
        const Vector3 look = gate + f.fromLook + (f.toLook - f.fromLook) * s;
        eng::Keyframe p, r;
        p.time = r.time = t * FLIGHT_LENGTH;
        p.value = eng::Vector4(pos, 0.0f);
        r.value = AsKey(eng::math::LookRotation(eng::math::Normalized(look - pos)));
        // Same hemisphere as the key before, so the turn takes the short way.
        if (!rotations.empty() && glm::dot(rotations.back().value, r.value) < 0.0f) r.value = -r.value;
        positions.push_back(p);
        rotations.push_back(r);
    }
    std::vector<eng::AnimationTrack> tracks(2);
    tracks[0].channel = eng::AnimChannel::Position;
    tracks[0].mask = 0b0111;
    tracks[0].curve = eng::AnimationCurve(std::move(positions), eng::Interpolation::Linear);
    tracks[1].channel = eng::AnimChannel::Rotation;
    tracks[1].mask = 0b1111;
    tracks[1].curve = eng::AnimationCurve(std::move(rotations), eng::Interpolation::Linear);
    const bool last = flight == FLIGHT_COUNT - 1;
    return std::make_shared<eng::AnimationClip>(kNames[static_cast<size_t>(flight)], FLIGHT_LENGTH,
                                                last ? eng::WrapMode::ClampForever : eng::WrapMode::Once,
                                                std::move(tracks));
}

void AddTo(eng::Animation& anim, const Vector3& gate) {
    for (int i = 0; i < FLIGHT_COUNT; ++i)
        anim.AddClip(Clip(i, gate));
}

} // namespace intro_flights
