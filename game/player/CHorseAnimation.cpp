/*
 * Turns the race state and the horse model into clips, dust, shadow, sound and jump flight, once
 * per frame. Update picks one of three modes; in Racing the flight advances first, then StateCheck
 * derives the state and selects the handler that runs after it. Two notes carry over between
 * frames: euCurPlayAnim, the animation last entered, and m_euLastHorseState, the state last faded
 * to. Resetting them to their default values is how a pause or a spell out of view makes the clips
 * start afresh. The model is shared with the horse's controller, and this code writes back its
 * speed, jump and scrape flags.
 */
#include "player/CHorseAnimation.hpp"

#include "common/CGameObjectLayer.hpp"
#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "horse/IRacePlayer.hpp"
#include "player/IHoofSounds.hpp"
#include "player/IJumpRider.hpp"
#include "progress/CFileData.hpp"
#include "services/GameServices.hpp"

#include <algorithm>

using eng::Vector3;
using S = EuHorseAnimationState;
using P = EuCurPlayAnimation;
namespace gait = horse_gait;
namespace math = eng::math;

namespace {

// The clip names as strings made once: the longest is past the short-string size, and a steady frame
// must not allocate.
const std::string& ClipOf(S state) {
    // Filled on the first call and indexed by the state's numeric value without a range check, so
    // only states that have a clip may be passed in.
    static const std::array<std::string, gait::kStateCount> names = [] {
        std::array<std::string, gait::kStateCount> n;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = gait::arrAnimationName[i];
        return n;
    }();
    return names[static_cast<size_t>(state)];
}

const std::string& StayIdle() {
    static const std::string name = gait::kStayIdle;
    return name;
}

} // namespace

CHorseAnimation::CHorseAnimation() {
    // BeginJump schedules this callback by name through Invoke, so both strings must stay the
    // same.
    RegisterMethod("ReSetPlayJumpAnimaFlag", [this] { ReSetPlayJumpAnimaFlag(); });
}

const std::array<CHorseAnimation::Handler, horse_gait::kStateCount>& CHorseAnimation::arrStateDealFun() {
    // The order must follow the numbering of EuHorseAnimationState, because StateCheck indexes the
    // table with the state. DealRun stands twice since two neighbouring states, jogging and run,
    // share it.
    static const std::array<Handler, gait::kStateCount> table{
        &CHorseAnimation::DealStay,        &CHorseAnimation::DealWalk, &CHorseAnimation::DealRun,
        &CHorseAnimation::DealRun,         &CHorseAnimation::DealJump, &CHorseAnimation::DealLeftCollide,
        &CHorseAnimation::DealRightCollide};
    return table;
}

// Call it before Start: the given flag stops Start from working out bPlayer by the parent's name
// and ResolveHorse from searching. Even a null horse counts as given, and Racing then does nothing
// beyond leaving the parent.
void CHorseAnimation::SetHorse(std::shared_ptr<CHorse> horse, bool isPlayer) {
    m_oHorse = std::move(horse);
    bPlayer = isPlayer;
    m_bHorseGiven = true;
}

// ---- set-up -----------------------------------------------------------------------------------------

void CHorseAnimation::Awake() {
    eng::GameObject& self = gameObject();
    m_oAnim = eng::Handle<eng::Animation>(self.GetComponent<eng::Animation>());
    if (auto* box = self.GetComponent<eng::BoxCollider>()) {
        m_oCollider = eng::Handle<eng::BoxCollider>(box);
        // The rest position is kept because ApplyLift sets the centre to rest plus lift each time;
        // the rig's height below is kept for the same reason.
        m_vtColliderCenter = box->center();
    }
    if (eng::Transform* rig = transform().Find(strRigPath)) {
        m_oRig = eng::Handle<eng::Transform>(rig);
        m_fRigRestY = rig->localPosition().y;
    }
    if (eng::Transform* body = transform().Find(strBodyPath))
        m_oBody = eng::Handle<eng::Renderer>(body->gameObject().GetComponent<eng::MeshRenderer>());
    if (eng::Transform* smoke = transform().Find(strSmokePath))
        tsSmoke = eng::Handle<eng::ParticleSystem>(smoke->gameObject().GetComponent<eng::ParticleSystem>());
    if (eng::Transform* shadow = transform().Find(strShadowPath))
        tsShadow = eng::Handle<eng::MeshRenderer>(shadow->gameObject().GetComponent<eng::MeshRenderer>());
}

// Finds the model once and keeps it. Racing calls this every frame, so a horse whose model was not
// there yet at Start is picked up later. A computer horse also gets its walk-in clip name here: id
// 1 maps to 4, giving "FirstFrameMoveOfAi4".
bool CHorseAnimation::ResolveHorse() {
    if (m_oHorse || m_bHorseGiven) return m_oHorse != nullptr;
    if (bPlayer) {
        if (IRacePlayer* p = IRacePlayer::m_oInstance.get()) m_oHorse = p->m_objHorse;
    } else if (const CHorseLineUp* lineUp =
                   game::CurrentRace() ? game::CurrentRace()->m_pInstanHorse : nullptr) {
        const int id = lineUp->FindId(transform());
        if (id >= 0 && id < static_cast<int>(lineUp->m_arrHorse.size()))
            m_oHorse = lineUp->m_arrHorse[static_cast<size_t>(id)];
    }
    if (m_oHorse && !bPlayer) {
        const int id = m_oHorse->m_oHorseEntity.m_iId;
        if (id >= 0 && id < static_cast<int>(kAiWalkInNumber.size()))
            strParentAnimationName = kAiWalkIn + std::to_string(kAiWalkInNumber[static_cast<size_t>(id)]);
    }
    return m_oHorse != nullptr;
}

void CHorseAnimation::Start() {
    const eng::Transform* parent = transform().parent();
    if (!m_bHorseGiven) bPlayer = parent && parent->name() == kPlayerParentName;
    if (bPlayer) strParentAnimationName = kPlayerWalkIn;
    // The rider is optional, and every later use checks for null. If several components implement
    // the interface, the last one is kept.
    for (const auto& c : gameObject().components())
        if (auto* rider = dynamic_cast<IJumpRider*>(c.get())) m_pRider = rider;
    // The final OR keeps the seed from being zero, a value xorshift can never leave: every draw
    // would then be 0.
    m_uRandom = static_cast<uint32_t>(gameObject().id() * 2654435761u) | 1u;
    ResolveHorse();

    if (tsShadow) {
        vtShadowOri = tsShadow->transform().localScale();
        // Only x and z are halved; y keeps its original scale.
        vtShadowHalf = Vector3(0.5f * vtShadowOri.x, vtShadowOri.y, 0.5f * vtShadowOri.z);
        fAlphaOri = fAlpha = tsShadow->material().color.w;
        fAlphaHalf = 0.5f * fAlphaOri;
    }
    // Dust stays off until DealRun switches it on at the first gallop.
    SetDustOn(false);
    if (eng::Animation* anim = m_oAnim.get()) {
        if (eng::AnimationState* walk = anim->GetState(ClipOf(S::enum_state_walk)))
            walk->speed = gait::StartWalkSpeed(transform().position().z);
        if (eng::AnimationState* stay = anim->GetState(ClipOf(S::enum_state_stay)))
            stay->speed = gait::arrStaySpeed[static_cast<size_t>(
                              NextRandom(static_cast<int>(gait::arrStaySpeed.size())))] +
                          gait::kStartStayBoost;
    }
    // Smaller devices draw less: no dust on a medium phone, no dust and no shadow on a small one.
    const EuPhoneConfiguration device = game::Services().fileData.euPhoneConfiguration;
    // A small phone also differs from the normal configuration, so it loses its dust here and its
    // shadow below. The handles are reset so that the helpers, which test them, skip the destroyed
    // objects.
    if (device != EuPhoneConfiguration::enum_config_normal && tsSmoke) {
        eng::GameObject::Destroy(&tsSmoke->gameObject());
        tsSmoke.reset();
    }
    if (device == EuPhoneConfiguration::enum_config_smallphone && tsShadow) {
        eng::GameObject::Destroy(&tsShadow->gameObject());
        tsShadow.reset();
    }
}

// ---- the frame --------------------------------------------------------------------------------------

void CHorseAnimation::Update() {
    // Outside a race (a horse in the stable) the horse stands as it does before a race.
    const RaceContext* race = game::CurrentRace();
    switch (race ? race->m_euRaceState : EuRaceState::raceBefore) {
    case EuRaceState::raceBefore:
    case EuRaceState::raceWaitControlTypeSelect:
        BeforeRace();
        break;
    case EuRaceState::racePause:
        Paused();
        break;
    case EuRaceState::racing:
    case EuRaceState::raceEnd:
        Racing();
        break;
    }
}

void CHorseAnimation::BeforeRace() {
    // Walking in under the parent, then standing at the gate. The idle is chosen once when the horse
    // comes to a stand, not anew every frame, so it does not flicker between the two idles.
    if (ParentWalkInPlaying()) {
        if (euCurPlayAnim != P::enum_animation_walk)
            CrossFade(ClipOf(S::enum_state_walk), gait::kStateFade, P::enum_animation_walk);
    } else if (euCurPlayAnim != P::enum_animation_stay) {
        if (NextRandom(2) == 1) { // one of the two idles
            // This idle gets its speed here; the other one got its speed in Start.
            SetSpeed(StayIdle(), gait::kStayIdleSpeed);
            CrossFade(StayIdle(), gait::kStateFade, P::enum_animation_stay);
        } else {
            CrossFade(ClipOf(S::enum_state_stay), gait::kStateFade, P::enum_animation_stay);
        }
    }
    // Forgetting the last state makes StateCheck treat the first racing frame as a change, so it
    // picks a handler and fades in a clip.
    m_euLastHorseState = S::enum_state_default;
}

void CHorseAnimation::Paused() {
    if (eng::Animation* anim = m_oAnim.get()) anim->Stop();
    // The sound is stopped once, on the first paused frame, because the note is then cleared. The
    // cleared note also lets HoofSound start the sound again after the pause.
    if (bPlayer && lastPlaySound != EuHorseSound::enum_horse_default)
        if (IHoofSounds* sounds = IHoofSounds::Instance().TryGet()) sounds->Stop(gameObject());
    lastPlaySound = EuHorseSound::enum_horse_default;
    Unseen();
}

// Clears both animation notes, so the handlers redo their entry work and StateCheck fades again
// once the horse is shown.
void CHorseAnimation::Unseen() {
    euCurPlayAnim = P::enum_animation_default;
    SetDustRate(0.0f);
    m_euLastHorseState = S::enum_state_default;
}

// The player's horse always counts as seen. A computer horse without a body renderer counts as
// unseen.
bool CHorseAnimation::Seen() const {
    if (bPlayer) return true;
    const eng::Renderer* body = m_oBody.get();
    return body && body->isVisible();
}

void CHorseAnimation::Racing() {
    // The parent carried the horse through its walk-in; from here on the horse moves on its own.
    if (transform().parent()) transform().SetParent(nullptr, true);
    if (!ResolveHorse()) return;
    // The flight goes before StateCheck, which reads IsJumping: the take-off frame already gets
    // the jump state, and the landing frame already gets a ground state.
    FlyJump();
    if (Seen()) {
        // The order matters: StateCheck sets m_euHorseState for HoofSound and DealCurState for the
        // call below, and Dust comes last so that its rate replaces the one a handler has set.
        StateCheck();
        HoofSound();
        if (DealCurState) (this->*DealCurState)();
        Dust();
        return;
    }
    if (eng::Animation* anim = m_oAnim.get())
        if (anim->isPlaying()) anim->Stop();
    // Unseen, the jump still lands on time (FlyJump), and the model's state still follows the gait.
    if (IsJumping()) m_oHorse->m_euState = EuHorseState::enum_Jump;
    Unseen();
}

void CHorseAnimation::StateCheck() {
    CHorse& h = *m_oHorse;
    // Both jump flags are tested, so the jump state holds while either the model or the flight
    // reports a jump.
    const S state =
        gait::StateOf(h.m_bJump || IsJumping(), h.m_bLeftCollide, h.m_bRightCollide, h.m_fCurSpeed);
    if (state == S::enum_state_stay) h.m_fCurSpeed = 0.0f;
    m_euHorseState = state;
    // A scrape plays its own clip, but the legs keep the pace of the run clip.
    const std::string& speedClip = state == S::enum_state_left_collide || state == S::enum_state_right_collide
                                       ? strRunAnim
                                       : ClipOf(state);
    // Set every frame, not only on a change of state, because the horse's speed varies within one
    // gait.
    SetSpeed(speedClip, gait::ClipSpeed(state, h.m_fCurSpeed));
    if (state == m_euLastHorseState) return;
    DealCurState = arrStateDealFun()[static_cast<size_t>(state)];
    if (eng::Animation* anim = m_oAnim.get()) {
        // With a flight at 0.4 progress, the jump clip starts 40 percent in. A clip that is
        // already enabled is left to run on.
        eng::AnimationState* clip = anim->GetState(ClipOf(state));
        // Back from a pause or into view in mid-air: the jump clip joins the flight where it is.
        if (clip && state == S::enum_state_jump && !clip->enabled()) clip->SetNormalizedTime(JumpProgress());
        anim->CrossFade(ClipOf(state), gait::kStateFade);
    }
    m_euLastHorseState = state;
}

void CHorseAnimation::HoofSound() {
    // With sound off the note is left alone, so switching sound on in mid-race starts the current
    // gait's sound on the next seen frame.
    if (!bPlayer || !game::Services().fileData.bSound) return;
    const gait::HoofSound sound = gait::HoofSoundOf(m_euHorseState);
    if (sound.sound == lastPlaySound) return;
    lastPlaySound = sound.sound;
    if (IHoofSounds* sounds = IHoofSounds::Instance().TryGet()) sounds->Play(gameObject(), sound);
}

void CHorseAnimation::Dust() {
    const float v = m_oHorse->m_fCurSpeed;
    // Both speeds are cut to whole numbers, so the horse must be a full unit faster: against a
    // threshold of 20, a speed of 20.9 would not pass but 21 would. At or below it the emission
    // rate stays as last set.
    if (static_cast<int>(v) <= static_cast<int>(gait::kDustFromSpeed)) return;
    // No dust is kicked up in the air.
    SetDustRate(IsJumping() ? 0.0f : gait::DustRate(v));
}

// ---- state handlers ---------------------------------------------------------------------------------

void CHorseAnimation::DealStay() {
    // The note limits the work below to the frame on which the horse comes to a stand.
    if (euCurPlayAnim == P::enum_animation_stay) return;
    SetDustOn(false);
    euCurPlayAnim = P::enum_animation_stay;
    m_oHorse->m_euState = EuHorseState::enum_stop;
}

void CHorseAnimation::DealWalk() {
    if (euCurPlayAnim == P::enum_animation_walk) return;
    SetDustRate(0.0f);
    euCurPlayAnim = P::enum_animation_walk;
}

void CHorseAnimation::DealRun() {
    if (euCurPlayAnim != P::enum_animation_run) {
        SetDustOn(true);
        euCurPlayAnim = P::enum_animation_run;
    }
    // Written every frame, outside the entry branch: a jump leaves euCurPlayAnim at run, so after
    // landing that branch is skipped, yet the model must still change from enum_Jump back to
    // enum_run.
    m_oHorse->m_euState = EuHorseState::enum_run;
}

void CHorseAnimation::DealJump() {
    m_oHorse->m_euState = EuHorseState::enum_Jump;
    const float p = JumpProgress();
    UpdateShadow(p);
    // Near the end of the flight the run clip is faded in ahead of touchdown. bJumpEnd makes this
    // happen once per jump; without it the fade would restart every frame.
    if (p > CHorseJump::kLandingFadeAt && bJumpEnd) {
        // StateCheck is setting the jump clip's speed at this point, so the run clip needs its own
        // speed here.
        SetSpeed(strRunAnim, gait::RunClipSpeed(m_oHorse->m_fCurSpeed));
        // Passing the current note back leaves it unchanged, since the state is still a jump.
        CrossFade(strRunAnim, gait::kStateFade, euCurPlayAnim);
        bJumpEnd = false;
    }
}

// The clip's length decides how long a scrape lasts: once it has stopped, the model's flag is
// cleared and the next StateCheck can return to a gait. StateCheck starts the clip before this
// runs, so the first frame does not end the scrape. With no animation component the flag is
// cleared at once.
void CHorseAnimation::DealLeftCollide() {
    const eng::Animation* anim = m_oAnim.get();
    if (!anim || !anim->IsPlaying(ClipOf(S::enum_state_left_collide))) m_oHorse->m_bLeftCollide = false;
}

// Mirrors the left side, with the right clip and the right flag.
void CHorseAnimation::DealRightCollide() {
    const eng::Animation* anim = m_oAnim.get();
    if (!anim || !anim->IsPlaying(ClipOf(S::enum_state_right_collide))) m_oHorse->m_bRightCollide = false;
}

// ---- the jump ---------------------------------------------------------------------------------------

void CHorseAnimation::FlyJump() {
    CHorse& h = *m_oHorse;
    // A jump request in mid-air does not restart the flight. The take-off frame goes on to
    // Advance, so it already uses up its own frame time.
    if (!IsJumping() && h.m_bJump) BeginJump();
    if (!IsJumping()) return;
    // Lift is applied after Land as well, so the collider and the rig also receive the final lift
    // of a finished flight.
    if (m_oJump.Advance(eng::Time::deltaTime())) Land();
    ApplyLift();
}

void CHorseAnimation::BeginJump() {
    CHorse& h = *m_oHorse;
    m_oJump.Begin();
    h.iJumpCount = CHorseJump::kScoreCounted;
    // Both the entity's speed and the current speed are overwritten, so the speed before take-off
    // is not kept here.
    h.m_oHorseEntity.m_fCurSpeed = CommonData::m_fSpeedOfJumpStop;
    h.m_fCurSpeed = CommonData::m_fSpeedOfJumpStop;
    h.m_euState = EuHorseState::enum_Jump;
    IsPlayJumpAnimation = true;
    // Only the player's horse gets the timed reset, one second after take-off; for a computer
    // horse Land clears the flag.
    if (bPlayer) Invoke("ReSetPlayJumpAnimaFlag", kReSetJumpDelay);
    bJumpEnd = true;
}

void CHorseAnimation::Land() {
    CHorse& h = *m_oHorse;
    // Must be cleared here: the flight is over, so a flag still set would make FlyJump take off
    // again on the next frame.
    h.m_bJump = false;
    IsPlayJumpAnimation = false;
    // Cleared for flights that passed the fade point unseen, where DealJump never ran.
    bJumpEnd = false;
    // The blend in UpdateShadow only approaches the resting look, so the exact values are put back
    // on landing.
    RestoreShadow();
    if (!bPlayer) return;
    if (CHorseJump::Judge(h) != CHorseJump::Verdict::Perfect) return;
    ++m_iPerfectJumps;
    if (m_pRider) m_pRider->OnPerfectJump();
}

// Works from the stored rest values, so calling it every frame does not add up: a rest height of
// 1.0 and a lift of 0.5 give 1.5 however often it runs.
void CHorseAnimation::ApplyLift() {
    const float lift = JumpLift();
    if (eng::BoxCollider* box = m_oCollider.get())
        box->SetCenter(m_vtColliderCenter + Vector3(0.0f, lift, 0.0f));
    if (eng::Transform* rig = m_oRig.get()) {
        Vector3 p = rig->localPosition();
        p.y = m_fRigRestY + lift;
        rig->SetLocalPosition(p);
    }
}

// Runs on the timer, not on landing, and tells the rider that a new touch may start a jump.
void CHorseAnimation::ReSetPlayJumpAnimaFlag() {
    if (m_pRider) m_pRider->ReSetTouchJump();
    IsPlayJumpAnimation = false;
}

void CHorseAnimation::UpdateShadow(float progress) {
    eng::MeshRenderer* shadow = tsShadow.get();
    if (!shadow) return;
    // Smaller and fainter while the horse is high above it.
    const float dt = eng::Time::deltaTime();
    const bool rising = progress < 0.5f;
    eng::Transform& ts = shadow->transform();
    // Each frame covers a share of the distance left: at 0.02 s it is 3 * 0.02 = 0.06. The cap at
    // 1 stops a frame longer than a third of a second from overshooting.
    ts.SetLocalScale(
        math::Lerp(ts.localScale(), rising ? vtShadowHalf : vtShadowOri, std::min(dampShadow * dt, 1.0f)));
    // Opacity blends at a rate of 1 per second, slower than the scale: from 1.0 toward 0.5, a 0.02
    // s frame gives 0.99.
    fAlpha += ((rising ? fAlphaHalf : fAlphaOri) - fAlpha) * std::min(dt, 1.0f);
    shadow->material().color.w = fAlpha;
}

void CHorseAnimation::RestoreShadow() {
    eng::MeshRenderer* shadow = tsShadow.get();
    if (!shadow) return;
    shadow->transform().SetLocalScale(vtShadowOri);
    fAlpha = fAlphaOri;
    shadow->material().color.w = fAlphaOri;
}

// ---- contacts: the perfect-jump flag ------------------------------------------------------------------

void CHorseAnimation::OnContactBegin(const eng::Contact& contact) {
    if (!bPlayer || !m_oHorse || !IsJumping()) return;
    if (contact.otherLayer() != CGameObjectLayer::GAME_LAYER_PERFECT_JUMP_FALG) return;
    // The rider is asked only after the layer has matched, so other contacts in the air do not
    // reach it. Without a rider the jump is not a tutorial one.
    const bool tutorial = m_pRider && m_pRider->TakeTutorialJump();
    CHorseJump::OnPerfectFlag(*m_oHorse, JumpProgress(), tutorial);
}

void CHorseAnimation::OnContactEnd(const eng::Contact& contact) {
    if (!bPlayer || !m_oHorse || !IsJumping()) return;
    // Counts only while the horse is still in the air; leaving the flag after landing changes
    // nothing.
    if (contact.otherLayer() == CGameObjectLayer::GAME_LAYER_PERFECT_JUMP_FALG) m_oHorse->bJumpBar = true;
}

// ---- small helpers ----------------------------------------------------------------------------------

void CHorseAnimation::CrossFade(const std::string& clip, float fade, EuCurPlayAnimation note) {
    // The note is taken even when there is no animation component, so the state logic runs the
    // same without clips.
    if (eng::Animation* anim = m_oAnim.get()) anim->CrossFade(clip, fade);
    euCurPlayAnim = note;
}

void CHorseAnimation::SetSpeed(const std::string& clip, float speed) {
    if (eng::Animation* anim = m_oAnim.get())
        if (eng::AnimationState* s = anim->GetState(clip)) s->speed = speed;
}

void CHorseAnimation::SetDustRate(float rate) {
    if (eng::ParticleSystem* smoke = tsSmoke.get()) smoke->SetEmissionRate(std::max(rate, 0.0f));
}

// Separate from the emission rate: DealWalk only sets the rate to zero, while DealStay disables
// the system. The member records the request even when there is no smoke.
void CHorseAnimation::SetDustOn(bool on) {
    bActiveOfParticle = on;
    if (eng::ParticleSystem* smoke = tsSmoke.get()) smoke->SetEnabled(on);
}

// False once Racing has detached the horse, and also while no walk-in name has been set;
// BeforeRace then goes to an idle.
bool CHorseAnimation::ParentWalkInPlaying() const {
    const eng::Transform* parent = transform().parent();
    if (!parent || strParentAnimationName.empty()) return false;
    const eng::Animation* anim = parent->gameObject().GetComponent<eng::Animation>();
    return anim && anim->IsPlaying(strParentAnimationName);
}

int CHorseAnimation::NextRandom(int n) {
    // xorshift32: a tiny generator of the horse's own.
    m_uRandom ^= m_uRandom << 13;
    m_uRandom ^= m_uRandom >> 17;
    m_uRandom ^= m_uRandom << 5;
    // Returns 0 to n - 1, so n must be positive. From a state of 1 the three shifts give 270369,
    // and NextRandom(2) returns 1. The modulo is done unsigned, so the result cannot be negative.
    return static_cast<int>(m_uRandom % static_cast<uint32_t>(n));
}

void CHorseAnimation::RegisterComponent() {
    eng::ComponentRegistry::Register("CHorseAnimation", [](eng::GameObject& o, const nlohmann::json& fields) {
        eng::JsonFields f(fields, "CHorseAnimation");
        auto& a = o.AddComponent<CHorseAnimation>();
        // Each path passes its current value as the default, so a prefab lists only the paths that
        // differ.
        a.strSmokePath = f.String("smoke", a.strSmokePath);
        a.strShadowPath = f.String("shadow", a.strShadowPath);
        a.strRigPath = f.String("rig", a.strRigPath);
        a.strBodyPath = f.String("body", a.strBodyPath);
        f.RejectUnknown();
    });
}
