#pragma once
// The legacy Animation component: clips by name, played, cross-faded, stopped and blended by weight.
//
// Design:
// - Phase: sampling happens in this behaviour's Update (frame step 3), once per frame. Each Update first
//   advances every playing state (time += deltaTime x speed, fades move), then samples and applies the
//   blend. So after Play and k frames a state's time is k x deltaTime x speed. A call made by another
//   behaviour in the same frame takes effect at this frame's or the next frame's Update, by creation
//   order; no game logic depends on which.
// - Play(name) stops every other state and gives `name` full weight. It does not rewind a state that is
//   already playing (a stopped state, or a Once clip that ended, restarts at 0): calling Play or CrossFade
//   every frame is harmless. Rewind() restarts explicitly.
// - CrossFade(name, fade) fades `name` in to weight 1 and every other playing state out to 0 at the
//   constant rate of 1/fade weight per second (a full fade takes `fade` seconds; repeated calls do not
//   slow it down); a state that reaches 0 this way stops. fade <= 0 is Play.
// - Blend: per animated value, the states' values are averaged by weight. When the weights add up to
//   less than 1, the rest of the weight keeps the value the object has (so a fade in from nothing
//   starts from the current pose). Rotations blend as quaternions.
// - Wrap modes: Once stops at the end after applying the last pose, and rewinds to 0; Loop and PingPong
//   repeat; ClampForever holds the last pose and stays playing. A state's Default wrap mode takes the
//   component's `wrapMode`, and Once when that is Default too.
// - All states share one layer (no layers or additive blending: the game uses none).
// - Targets are looked up by path below this object when a state starts playing; a missing descendant
//   or GUI element is skipped (Rebind() looks again). Steady frames allocate nothing.
// - An Euler track on some of the angles ("localEulerAngles.x") takes the other angles from the
//   object's own rotation (as it was before this component animated it, or as game code last set it).
#include "engine/anim/AnimationState.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GuiAnimTarget;

class Animation : public Behaviour {
public:
    static constexpr float kDefaultFade = 0.3f;

    // The default clip, played by Play() and, with playAutomatically, whenever the object is enabled
    // (from its beginning).
    std::string clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Adds the state `name` (default: the clip's name) for the clip. An existing state of that name is
    // replaced, and references to it become invalid.
    AnimationState& AddClip(AnimationClip::Ptr clip, const std::string& name = {});
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    AnimationState* GetState(const std::string& name);
    const AnimationState* GetState(const std::string& name) const;
    // Throws std::out_of_range naming the clip and the object when there is no such state.
    AnimationState& operator[](const std::string& name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return m_states; }

    // False when there is no such clip (nothing changes then).
    bool Play();
    bool Play(const std::string& name);
    bool CrossFade(const std::string& name, float fadeLength = kDefaultFade);
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    // Applies the playing states at their current times, without advancing them.
    void Sample();
    // Looks up every target again (after children were added, renamed or replaced).
    void Rebind();

    void OnEnable() override;
    void Update() override;

private:
    enum class SlotKind : uint8_t { Position, Rotation, Scale, PixelRect, Color };
    struct Slot {
        SlotKind kind;
        Handle<Transform> transform;
        Handle<Component> guiOwner;
        GuiAnimTarget* gui = nullptr;
        bool alive = false; // target still exists (checked once per sample)
        Vector4 sum{0.0f};
        Vector4 weights{0.0f}; // per component
        Quaternion rotationSum{0, 0, 0, 0};
        float rotationWeight = 0.0f;
        // Euler tracks that animate only some angles take the others from the object's own rotation: the
        // one it had when this component last found it changed by someone else. Reading angles back from
        // a quaternion is costly (and may flip to an equivalent triple), so they are read only then.
        Vector3 pendingEuler{0.0f}; // one state's Euler angles, gathered over its tracks
        uint8_t pendingMask = 0;
        Vector3 baseEuler{0.0f};
        bool baseEulerValid = false;
        Quaternion written{1, 0, 0, 0}; // the rotation this component last set
    };

    void StartState(AnimationState& s);
    void StopState(AnimationState& s);
    void Bind(AnimationState& s);
    int FindOrAddSlot(SlotKind kind, Transform* t, Component* guiOwner, GuiAnimTarget* gui);
    bool SlotAlive(const Slot& slot) const;
    WrapMode EffectiveWrap(const AnimationState& s) const;
    float SampleTime(AnimationState& s) const;
    void Advance(AnimationState& s, float dt);
    void Accumulate(AnimationState& s, float t);
    void CheckSlots();
    void ApplySlots();
    void ApplyRotation(Slot& slot);
    Vector3 BaseEuler(Slot& slot);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::vector<Slot> m_slots;
};

} // namespace eng
