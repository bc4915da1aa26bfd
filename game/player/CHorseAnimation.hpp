#pragma once
// The animation and jump state machine on every horse of a race, the player's and each computer
// horse's. Each frame it derives the horse's state from its motion model (stay, walk, jogging, run,
// jump, scraping a guard bar on either side), cross-fades to the state's clip at a speed tied to the
// actual speed, drives the dust and the shadow, plays the player's hoof sounds through IHoofSounds, and
// flies every jump (CHorseJump): the jump speed at take-off, the lift of the collider and the body, the
// landing, and for the player's horse the judgement of the jump.
//
// Driving it (the player controller and the AI): start a jump by setting the horse model's m_bJump; the
// animation takes it from there and clears m_bJump when the horse lands. While IsJumping() the horse is
// in the air: do not steer or push (the model refuses pushes while m_bJump). Scrapes come from the model's
// m_bLeftCollide / m_bRightCollide, the gaits from m_fCurSpeed. The player's controller implements
// IJumpRider on the same object to hear when the next jump may start and when a jump was perfect.
//
// Design: the flight is the same whether or not a camera sees the horse (an unseen computer horse skips
// only the clips, the dust and the shadow), so a headless race jumps exactly as a watched one. The lift
// moves the "Rig" child and the collider's centre, never the horse's own transform, which its controller
// owns (it keeps the horse on the ground every frame).
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "player/CHorseGait.hpp"
#include "player/CHorseJump.hpp"
#include "player/EuHorseAnimationState.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CHorse;
class IJumpRider;

namespace eng {
class Animation;
class BoxCollider;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace eng

class CHorseAnimation : public eng::Behaviour {
public:
    static constexpr const char* kPlayerParentName = "PlayerHorseParent";
    static constexpr const char* kPlayerWalkIn = "FirstFrameMoveOfPlayer";
    static constexpr const char* kAiWalkIn = "FirstFrameMoveOfAi";
    // The AI walk-in clip number by horse id (AI horse 0 walks in by FirstFrameMoveOfAi3).
    static constexpr std::array<int, 6> kAiWalkInNumber{3, 4, 2, 5, 1, 6};
    static constexpr float kReSetJumpDelay = 1.0f;
    // Rates of the shadow's blend toward its in-air or resting look (per second).
    static constexpr float dampShadow = 3.0f;

    // Paths below the horse, from the prefab.
    std::string strSmokePath = "Smoke";
    std::string strShadowPath = "Shadow";
    std::string strRigPath = "Rig";
    std::string strBodyPath = "Rig/Horse/body";

    // The state the rules name, by those names.
    bool bPlayer = true;
    EuHorseAnimationState m_euHorseState = EuHorseAnimationState::enum_state_default;
    EuHorseAnimationState m_euLastHorseState = EuHorseAnimationState::enum_state_default;
    std::string strJumpAnim = "jumpAnim";
    std::string strRunAnim = "runAnim";
    EuCurPlayAnimation euCurPlayAnim = EuCurPlayAnimation::enum_animation_default;
    bool IsPlayJumpAnimation = false;
    bool bJumpEnd = false;
    EuHorseSound lastPlaySound = EuHorseSound::enum_horse_default;
    std::string strParentAnimationName;
    bool bActiveOfParticle = true;

    CHorseAnimation();

    // The horse model and whether it is the player's. Before the first frame the animation finds these
    // itself (the player's model under "PlayerHorseParent", else the line-up's); tests and viewers that
    // build a horse alone hand them over here.
    void SetHorse(std::shared_ptr<CHorse> horse, bool isPlayer);
    CHorse* horse() const { return m_oHorse.get(); }

    // The flight, for the controllers, the camera and tests.
    bool IsJumping() const { return m_oJump.InAir(); }
    float JumpProgress() const { return m_oJump.Progress(); }
    float JumpLift() const { return m_oJump.Lift(); }
    // Jumps the player's horse landed with a perfect score (also passed to IJumpRider::OnPerfectJump).
    int PerfectJumps() const { return m_iPerfectJumps; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnContactBegin(const eng::Contact& contact) override;
    void OnContactEnd(const eng::Contact& contact) override;

    // Registers "CHorseAnimation": { ["smoke": path], ["shadow": path], ["rig": path], ["body": path] }.
    static void RegisterComponent();

private:
    using Handler = void (CHorseAnimation::*)();

    bool ResolveHorse();
    void BeforeRace();
    void Paused();
    void Racing();
    void Unseen();
    bool Seen() const;

    void StateCheck();
    void HoofSound();
    void Dust();
    void DealStay();
    void DealWalk();
    void DealRun();
    void DealJump();
    void DealLeftCollide();
    void DealRightCollide();

    void FlyJump();
    void BeginJump();
    void Land();
    void ApplyLift();
    void UpdateShadow(float progress);
    void RestoreShadow();
    void ReSetPlayJumpAnimaFlag();

    void CrossFade(const std::string& clip, float fade, EuCurPlayAnimation note);
    void SetSpeed(const std::string& clip, float speed);
    void SetDustRate(float rate);
    void SetDustOn(bool on);
    bool ParentWalkInPlaying() const;
    int NextRandom(int n);

    static const std::array<Handler, horse_gait::kStateCount>& arrStateDealFun();

    std::shared_ptr<CHorse> m_oHorse;
    bool m_bHorseGiven = false;
    IJumpRider* m_pRider = nullptr;
    CHorseJump m_oJump;
    int m_iPerfectJumps = 0;
    Handler DealCurState = nullptr;

    eng::Handle<eng::Animation> m_oAnim;
    eng::Handle<eng::BoxCollider> m_oCollider;
    eng::Vector3 m_vtColliderCenter{0.0f};
    eng::Handle<eng::Transform> m_oRig;
    float m_fRigRestY = 0.0f;
    eng::Handle<eng::Renderer> m_oBody;
    eng::Handle<eng::ParticleSystem> tsSmoke;
    eng::Handle<eng::MeshRenderer> tsShadow;
    eng::Vector3 vtShadowOri{1.0f};
    eng::Vector3 vtShadowHalf{1.0f};
    float fAlphaOri = 1.0f;
    float fAlphaHalf = 0.5f;
    float fAlpha = 1.0f;
    // Visual choices (which idle, its speed) come from the horse's own generator, never from the race's
    // seeded Random, so that watching a race cannot change its outcome.
    uint32_t m_uRandom = 1;
};
