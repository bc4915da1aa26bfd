#include "player/WalkIn.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/core/GameObject.hpp"

#include <memory>
#include <vector>

namespace walk_in {

void Start(eng::GameObject& parent, const std::string& name) {
    const float z = parent.transform().localPosition().z;
    eng::Keyframe from, to;
    from.value = eng::Vector4(0.0f, 0.0f, z - DISTANCE, 0.0f);
    to.time = LENGTH;
    to.value = eng::Vector4(0.0f, 0.0f, z, 0.0f);
    // Only z is walked: the lane and the height stay the line-up's.
    std::vector<eng::AnimationTrack> tracks(1);
    tracks[0].channel = eng::AnimChannel::Position;
    tracks[0].mask = 0b0100;
    tracks[0].curve = eng::AnimationCurve({from, to}, eng::Interpolation::Linear);
    eng::Animation* anim = parent.GetComponent<eng::Animation>();
    if (!anim) {
        anim = &parent.AddComponent<eng::Animation>();
        anim->playAutomatically = false;
    }
    anim->AddClip(std::make_shared<eng::AnimationClip>(name, LENGTH, eng::WrapMode::Once, std::move(tracks)),
                  name);
    anim->Play(name);
    // At its start at once, not one frame later.
    anim->Sample();
}

} // namespace walk_in
