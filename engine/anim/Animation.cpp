/*
 * Plays named clips on an object's transforms and GUI elements and blends the ones that overlap.
 * Play and CrossFade only set state flags, weights and fade targets; Update does the work. It
 * marks which slots still have a target, then for each enabled state binds tracks to slots,
 * advances time and fades, and adds the weighted values into the slots. ApplySlots then writes the
 * blended result once per slot and clears the sums, and finished states are stopped last. Slots
 * are shared by all states, which is what lets two clips meet on one target.
 */
#include "engine/anim/Animation.hpp"

#include "engine/anim/AnimMath.hpp"
#include "engine/anim/GuiAnimTarget.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

#include <cmath>
#include <stdexcept>

namespace eng {
namespace {

// Accumulated float time may land a hair short of a clip's end; well under one frame.
constexpr float kEndEpsilon = 1e-4f;
// Likewise for fades: steps of rate x deltaTime must land exactly on the target weight.
constexpr float kFadeEpsilon = 1e-5f;

// std::fmod keeps the sign of v, so a state played backward needs the shift: -0.25 with a length
// of 1 gives 0.75.
float PositiveMod(float v, float m) {
    float r = std::fmod(v, m);
    return r < 0.0f ? r + m : r;
}

// Weighted average of the states' values; a total weight below 1 keeps the rest of the current value.
float BlendValue(float sum, float weight, float current) {
    if (weight <= 0.0f) return current;
    // Weights of 1 and 1 on the values 2 and 4 arrive as sum 6 and weight 2, giving 3.
    if (weight >= 1.0f) return sum / weight;
    // The sum is already weighted. A value of 2 at weight 0.25 over a current 8 gives 0.5 + 0.75 *
    // 8 = 6.5.
    return sum + (1.0f - weight) * current;
}

void AddRotation(Quaternion& sum, float& total, Quaternion q, float w) {
    // q and -q are the same rotation, but adding opposite signs would cancel them out. The first
    // rotation sets the hemisphere and later ones are flipped to match it.
    if (total > 0.0f && glm::dot(sum, q) < 0.0f) q = -q;
    sum = sum + q * w;
    total += w;
}

} // namespace

AnimationState& Animation::AddClip(AnimationClip::Ptr clipPtr, const std::string& name) {
    if (!clipPtr) throw std::invalid_argument("Animation::AddClip: no clip");
    const std::string stateName = name.empty() ? clipPtr->name() : name;
    auto state = std::make_unique<AnimationState>(clipPtr, stateName);
    // -1 marks a track without a slot; Bind fills these in before the state is first sampled. Both
    // lists run parallel to the clip's tracks.
    state->m_trackSlots.assign(clipPtr->tracks().size(), -1);
    state->m_trackKeys.assign(clipPtr->tracks().size(), 0);
    AnimationState& ref = *state;
    for (auto& s : m_states)
        if (s->name() == stateName) {
            // Replaced in its old place, so the order of the states is kept. The reference taken
            // above stays good because moving the unique_ptr does not move the state itself.
            s = std::move(state);
            return ref;
        }
    m_states.push_back(std::move(state));
    // Room for a slot per track of every clip: a clip first played in a race (the first jump) then binds
    // its slots without growing the list.
    size_t tracksOfAll = 0;
    for (const auto& st : m_states)
        tracksOfAll += st->clip().tracks().size();
    m_slots.reserve(tracksOfAll);
    return ref;
}

void Animation::RemoveClip(const std::string& name) {
    // Destroys the state, so pointers to it from GetState dangle afterwards. Its slots stay in
    // m_slots until Rebind, since other states may share them.
    std::erase_if(m_states, [&](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
}

AnimationState* Animation::GetState(const std::string& name) {
    for (auto& s : m_states)
        if (s->name() == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::GetState(const std::string& name) const {
    for (const auto& s : m_states)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState& Animation::operator[](const std::string& name) {
    if (AnimationState* s = GetState(name)) return *s;
    throw std::out_of_range("no animation clip \"" + name + "\" on \"" + gameObject().name() + "\"");
}

bool Animation::Play() {
    return Play(clip);
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    // The target is left out because StopState would rewind it, and a repeated Play must let a
    // running clip go on.
    for (auto& s : m_states)
        if (s.get() != target && s->m_enabled) StopState(*s);
    StartState(*target);
    target->weight = 1.0f;
    target->m_fading = false;
    target->m_stopWhenFaded = false;
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    if (fadeLength <= 0.0f) return Play(name);
    AnimationState* target = GetState(name);
    if (!target) return false;
    const float rate = 1.0f / fadeLength;
    for (auto& s : m_states) {
        if (s.get() == target || !s->m_enabled) continue;
        // At weight 0 there is nothing to fade, so the state stops at once.
        if (s->weight <= 0.0f) {
            StopState(*s);
            continue;
        }
        // The rate is for a full fade from 1 to 0. A state at weight 0.5 with a fadeLength of 0.3
        // is gone after 0.15 seconds.
        s->m_fadeTarget = 0.0f;
        s->m_fadeRate = rate;
        s->m_fading = true;
        s->m_stopWhenFaded = true;
    }
    // A target that is still enabled keeps its weight, so one caught fading out at 0.4 climbs back
    // from 0.4 without a jump.
    if (!target->m_enabled) target->weight = 0.0f;
    StartState(*target);
    target->m_fadeTarget = 1.0f;
    target->m_fadeRate = rate;
    target->m_fading = target->weight != 1.0f;
    // Cancels the stop left by an earlier fade-out, now that the state is wanted again.
    target->m_stopWhenFaded = false;
    return true;
}

void Animation::Stop() {
    for (auto& s : m_states)
        StopState(*s);
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) StopState(*s);
}

void Animation::Rewind() {
    for (auto& s : m_states)
        s->time = 0.0f;
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->time = 0.0f;
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = GetState(name);
    return s && s->m_enabled;
}

bool Animation::isPlaying() const {
    for (const auto& s : m_states)
        if (s->m_enabled) return true;
    return false;
}

void Animation::StartState(AnimationState& s) {
    // Time is not touched here: a running state continues, and a stopped one begins at the 0 left
    // by StopState or at a time set since.
    if (s.m_enabled) return;
    s.m_enabled = true;
    s.m_bound = false; // children may have changed while it was stopped
    // Update pauses itself when nothing plays, so starting a state has to wake it.
    if (attached()) PauseUpdates(false);
}

void Animation::StopState(AnimationState& s) {
    s.m_enabled = false;
    s.time = 0.0f;
    s.weight = 0.0f;
    s.m_fading = false;
    s.m_stopWhenFaded = false;
    s.m_endsNow = false;
}

void Animation::OnEnable() {
    if (!playAutomatically || clip.empty() || !GetState(clip)) return;
    // Play does not rewind a state that is still enabled, so the rewind is explicit to make the
    // clip begin at 0 on enabling.
    Rewind(clip);
    Play(clip);
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

void Animation::Advance(AnimationState& s, float dt) {
    s.m_endsNow = false;
    if (s.m_fading) {
        const float step = s.m_fadeRate * dt;
        const float diff = s.m_fadeTarget - s.weight;
        // Landing on the target when one step would reach it prevents overshoot. With rate 4 and
        // dt 0.1 the weight goes 0, 0.4, 0.8, 1.
        if (std::abs(diff) <= step + kFadeEpsilon) {
            s.weight = s.m_fadeTarget;
            s.m_fading = false;
        } else {
            s.weight += diff > 0.0f ? step : -step;
        }
    }
    // The state is only marked here. Update stops it after the slots are applied.
    if (s.m_stopWhenFaded && !s.m_fading && s.weight <= 0.0f) s.m_endsNow = true;
    s.time += dt * s.speed;
    if (EffectiveWrap(s) == WrapMode::Once) {
        const float len = s.length();
        // Backward play ends at 0, so a state started at time 0 with negative speed ends on its
        // first step unless its time is set further in first.
        if ((s.speed >= 0.0f && s.time >= len - kEndEpsilon) || (s.speed < 0.0f && s.time <= kEndEpsilon))
            s.m_endsNow = true;
    }
}

float Animation::SampleTime(AnimationState& s) const {
    const float len = s.length();
    switch (EffectiveWrap(s)) {
    case WrapMode::Loop:
        return len > 0.0f ? PositiveMod(s.time, len) : 0.0f;
    case WrapMode::PingPong: {
        if (len <= 0.0f) return 0.0f;
        // One cycle is there and back, twice the length. For a length of 2, time 3 stays 3 within
        // the cycle of 4 and samples at 4 - 3 = 1.
        float r = PositiveMod(s.time, 2.0f * len);
        return r <= len ? r : 2.0f * len - r;
    }
    default: // Once (which ends on reaching the end) and ClampForever
        // A Once clip may be judged finished up to kEndEpsilon early; returning the exact length
        // makes its last frame show the end pose.
        if (s.m_endsNow && s.time >= len - kEndEpsilon) return len;
        return std::clamp(s.time, 0.0f, len);
    }
}

bool Animation::SlotAlive(const Slot& slot) const {
    // GUI slots hold a component handle and a null transform, the other kinds the reverse, so the
    // kind tells which handle to test.
    if (slot.kind == SlotKind::PixelRect || slot.kind == SlotKind::Color)
        return static_cast<bool>(slot.guiOwner);
    return static_cast<bool>(slot.transform);
}

int Animation::FindOrAddSlot(SlotKind kind, Transform* t, Component* guiOwner, GuiAnimTarget* gui) {
    // States that animate the same target must get the same index, or their values would not be
    // blended. Slots are appended and dead ones are not removed, because the tracks keep indices
    // into this list.
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const Slot& s = m_slots[i];
        if (s.kind == kind && SlotAlive(s) && s.transform.get() == t && s.guiOwner.get() == guiOwner)
            return static_cast<int>(i);
    }
    Slot slot{kind, Handle<Transform>(t), Handle<Component>(guiOwner), gui};
    // Bind runs after CheckSlots within a pass, so a new slot has to be marked here or Accumulate
    // would skip it in this pass.
    slot.alive = true;
    m_slots.push_back(slot);
    return static_cast<int>(m_slots.size() - 1);
}

void Animation::Bind(AnimationState& s) {
    const auto& tracks = s.clip().tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        int& slot = s.m_trackSlots[i];
        // A live slot is kept without a new lookup, even if its object has been renamed or moved.
        // Rebind is what forces a fresh search by path.
        if (slot >= 0 && SlotAlive(m_slots[static_cast<size_t>(slot)])) continue;
        slot = -1;
        const AnimationTrack& track = tracks[i];
        Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!t) continue;
        switch (track.channel) {
        case AnimChannel::Position:
            slot = FindOrAddSlot(SlotKind::Position, t, nullptr, nullptr);
            break;
        case AnimChannel::EulerAngles:
        case AnimChannel::Rotation:
            slot = FindOrAddSlot(SlotKind::Rotation, t, nullptr, nullptr);
            break;
        case AnimChannel::Scale:
            slot = FindOrAddSlot(SlotKind::Scale, t, nullptr, nullptr);
            break;
        case AnimChannel::PixelRect:
        case AnimChannel::Color: {
            const SlotKind kind =
                track.channel == AnimChannel::PixelRect ? SlotKind::PixelRect : SlotKind::Color;
            // The first component that is a GuiAnimTarget takes the track. The slot keeps the raw
            // gui pointer next to a handle to the same component, and that handle tells whether
            // the pointer may still be used.
            for (const auto& c : t->gameObject().components())
                if (auto* gui = dynamic_cast<GuiAnimTarget*>(c.get())) {
                    slot = FindOrAddSlot(kind, nullptr, c.get(), gui);
                    break;
                }
            break;
        }
        }
    }
    // Set even when some tracks found no target, so missing ones are not searched for each frame.
    // They are tried again when the state next starts or after Rebind.
    s.m_bound = true;
}

void Animation::Rebind() {
    // Clearing the list makes every stored index invalid, so the loop resets those of stopped
    // states too. The next Update or Sample binds the enabled ones.
    m_slots.clear();
    for (auto& s : m_states) {
        s->m_trackSlots.assign(s->clip().tracks().size(), -1);
        s->m_bound = false;
    }
}

void Animation::Accumulate(AnimationState& s, float t) {
    const float w = s.weight;
    if (w <= 0.0f) return;
    const auto& tracks = s.clip().tracks();
    bool pendingEuler = false;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const int index = s.m_trackSlots[i];
        if (index < 0) continue;
        Slot& slot = m_slots[static_cast<size_t>(index)];
        if (!slot.alive) continue;
        const AnimationTrack& track = tracks[i];
        const Vector4 v = track.curve.Evaluate(t, s.m_trackKeys[i]);
        switch (track.channel) {
        case AnimChannel::EulerAngles:
            // Gathered per target first: a clip may animate x and y in separate tracks.
            if (!slot.pendingMask) slot.pendingEuler = track.mask == 0b0111 ? Vector3(0.0f) : BaseEuler(slot);
            // Only masked angles are overwritten, so a later track for y adds to the x already
            // gathered in the same slot.
            for (int c = 0; c < 3; ++c)
                if (track.mask & (1u << c)) slot.pendingEuler[c] = v[c];
            slot.pendingMask |= track.mask;
            pendingEuler = true;
            break;
        case AnimChannel::Rotation: {
            Quaternion q(v.w, v.x, v.y, v.z);
            const float len = glm::length(q);
            if (len > 1e-6f) AddRotation(slot.rotationSum, slot.rotationWeight, q / len, w);
            break;
        }
        default:
            // Weight is counted per component: a track on y alone leaves x with weight 0, and
            // BlendValue then returns the current x.
            for (int c = 0; c < 4; ++c)
                if (track.mask & (1u << c)) {
                    slot.sum[c] += w * v[c];
                    slot.weights[c] += w;
                }
            break;
        }
    }
    if (!pendingEuler) return;
    // Second pass, once all angles of this state are in. Several tracks may share a slot, so
    // clearing pendingMask makes the rotation count once. It must also be clear before the next
    // state gathers its own angles.
    for (size_t i = 0; i < tracks.size(); ++i) {
        const int index = s.m_trackSlots[i];
        if (index < 0) continue;
        Slot& slot = m_slots[static_cast<size_t>(index)];
        if (!slot.pendingMask) continue;
        AddRotation(slot.rotationSum, slot.rotationWeight, anim::QuaternionFromEuler(slot.pendingEuler), w);
        slot.pendingMask = 0;
    }
}

void Animation::ApplySlots() {
    for (Slot& slot : m_slots) {
        if (slot.alive) {
            switch (slot.kind) {
            case SlotKind::Position:
            case SlotKind::Scale: {
                Transform& t = *slot.transform;
                Vector3 cur = slot.kind == SlotKind::Position ? t.localPosition() : t.localScale();
                // A slot that received nothing in this pass leaves the transform unwritten.
                if (slot.weights.x > 0.0f || slot.weights.y > 0.0f || slot.weights.z > 0.0f) {
                    for (int c = 0; c < 3; ++c)
                        cur[c] = BlendValue(slot.sum[c], slot.weights[c], cur[c]);
                    if (slot.kind == SlotKind::Position)
                        t.SetLocalPosition(cur);
                    else
                        t.SetLocalScale(cur);
                }
                break;
            }
            case SlotKind::Rotation:
                ApplyRotation(slot);
                break;
            case SlotKind::PixelRect:
            case SlotKind::Color: {
                const bool rect = slot.kind == SlotKind::PixelRect;
                if (slot.weights == Vector4(0.0f)) break;
                Vector4 cur = rect ? slot.gui->animPixelRect() : slot.gui->animColor();
                for (int c = 0; c < 4; ++c)
                    cur[c] = BlendValue(slot.sum[c], slot.weights[c], cur[c]);
                if (rect)
                    slot.gui->SetAnimPixelRect(cur);
                else
                    slot.gui->SetAnimColor(cur);
                break;
            }
            }
        }
        // Done for dead slots as well, and after every pass, because Accumulate adds onto whatever
        // is here.
        slot.sum = Vector4(0.0f);
        slot.weights = Vector4(0.0f);
        slot.rotationSum = Quaternion(0, 0, 0, 0);
        slot.rotationWeight = 0.0f;
        slot.pendingMask = 0;
    }
}

void Animation::ApplyRotation(Slot& slot) {
    if (slot.rotationWeight <= 0.0f) return;
    Transform& t = *slot.transform;
    Quaternion q = slot.rotationSum;
    // The missing weight goes to the current rotation: at a total of 0.25 it counts for 0.75. It
    // is flipped to the sum's hemisphere first, for the same reason as in AddRotation.
    if (slot.rotationWeight < 1.0f) {
        Quaternion cur = t.localRotation();
        if (glm::dot(q, cur) < 0.0f) cur = -cur;
        q = q + cur * (1.0f - slot.rotationWeight);
    }
    // Rotations that cancel out leave no usable direction, so the object keeps the one it has.
    if (glm::length(q) <= 1e-6f) return;
    t.SetLocalRotation(q);
    // Read back rather than copied from q, because BaseEuler compares for exact equality with what
    // the transform holds.
    slot.written = t.localRotation();
}

Vector3 Animation::BaseEuler(Slot& slot) {
    const Quaternion& q = slot.transform->localRotation();
    // A rotation that differs from the last one written was set from outside, so its angles become
    // the new base. Otherwise the cached angles hold, and the unanimated ones do not drift through
    // repeated conversion.
    if (!slot.baseEulerValid || q != slot.written) {
        slot.baseEuler = math::EulerAngles(q);
        slot.baseEulerValid = true;
        slot.written = q;
    }
    return slot.baseEuler;
}

void Animation::CheckSlots() {
    for (Slot& slot : m_slots)
        slot.alive = SlotAlive(slot);
}

void Animation::Sample() {
    // Shows the current times and weights without advancing or stopping anything. Useful after
    // setting a state's time by hand.
    CheckSlots();
    for (auto& s : m_states) {
        if (!s->m_enabled) continue;
        if (!s->m_bound) Bind(*s);
        Accumulate(*s, SampleTime(*s));
    }
    ApplySlots();
}

void Animation::Update() {
    const float dt = Time::deltaTime();
    CheckSlots();
    for (auto& s : m_states) {
        if (!s->m_enabled) continue;
        if (!s->m_bound) Bind(*s);
        Advance(*s, dt);
        Accumulate(*s, SampleTime(*s));
    }
    ApplySlots();
    // Stopping zeroes time and weight, so it has to wait until the final pose has been applied.
    for (auto& s : m_states)
        if (s->m_enabled && s->m_endsNow) StopState(*s);
    // With nothing playing an Update changes nothing; the next state started brings it back.
    if (!isPlaying()) PauseUpdates(true);
}

} // namespace eng
