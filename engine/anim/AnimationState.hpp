#pragma once
// The playback state of one clip on one Animation component: animation["runAnim"].speed = 2.
//
// `time` is in clip seconds and grows with speed; for Loop and ClampForever it keeps growing past the
// length, so normalizedTime() is above 1 after the first cycle (the game reads it that way).
#include "engine/anim/AnimationClip.hpp"

#include <string>
#include <vector>

namespace eng {

class AnimationState {
public:
    AnimationState(AnimationClip::Ptr clip, std::string name)
        : wrapMode(clip->wrapMode()), m_clip(std::move(clip)), m_name(std::move(name)) {}

    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    WrapMode wrapMode; // Default: the Animation's wrap mode
    // Playing (also while fading out). Only the Animation's Play, CrossFade and Stop change it: an
    // Animation with nothing playing leaves the update pass until one of them starts a state.
    bool enabled() const { return m_enabled; }

    const std::string& name() const { return m_name; }
    const AnimationClip& clip() const { return *m_clip; }
    const AnimationClip::Ptr& clipPtr() const { return m_clip; }
    float length() const { return m_clip->length(); }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
    // Fading toward a target weight (CrossFade).
    bool fading() const { return m_fading; }

private:
    friend class Animation;
    AnimationClip::Ptr m_clip;
    std::string m_name;
    float m_fadeTarget = 0.0f;
    float m_fadeRate = 0.0f; // weight units per second
    bool m_enabled = false;
    bool m_fading = false;
    bool m_stopWhenFaded = false;
    bool m_bound = false;
    bool m_endsNow = false;
    std::vector<int> m_trackSlots; // per clip track: index of the blend slot, -1 when unbound
    // Per clip track: the key segment the last sample fell in. Playback moves on by a frame at a time,
    // so the next sample almost always falls in the same segment or the one after.
    std::vector<size_t> m_trackKeys;
};

} // namespace eng
