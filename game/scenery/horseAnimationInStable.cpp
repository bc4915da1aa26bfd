/*
 * Picks and poses the idle moves of one stall's horse. Update first checks that this stall is the
 * current one with its door open, then waits out the still time, starts the clip asked for by
 * bTransite or bPlayAnim, advances the clip clock and ends in Pose. Those two flags carry a
 * decision from one frame to the next. Pose works from the rest angles and scale that Start
 * records, so Start has to run before it.
 */
#include "scenery/horseAnimationInStable.hpp"

#include "common/GameContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "services/GameServices.hpp"
#include "ui/ShiftHorseOp.hpp"

#include <cmath>

namespace {
constexpr float kPlaySpeedNod = 0.6f, kPlaySpeedShake = 0.8f, kPlaySpeedBreath = 1.5f;
constexpr float kSneezeAt = 0.45f, kNodDoneAt = 0.8f, kShakeDoneAt = 0.8f, kBreathNextAt = 0.3f;
constexpr float kPi = 3.14159265f;
} // namespace

// The rest pose is taken once here, and the clips are offsets from it, so no drift builds up. A
// part the model lacks is skipped here and in Pose.
void horseAnimationInStable::Start() {
    m_head = transform().Find("head");
    m_neck = transform().Find("neck");
    m_body = transform().Find("body");
    if (m_head) m_headRest = m_head->localEulerAngles();
    if (m_neck) m_neckRest = m_neck->localEulerAngles();
    if (m_body) m_bodyScale = m_body->localScale();
}

float horseAnimationInStable::ClipLength() const {
    if (m_playing == strShakeHeadUD) return kNodLength;
    if (m_playing == strShakeHeadLR) return kShakeLength;
    return 1.0f;
}

// Not clamped: breathing has length 1 and runs on past 1 until its countdown ends, so Pose does
// its own clamping.
float horseAnimationInStable::NormalizedTime() const {
    return m_playing.empty() ? 0.0f : m_fClipTime / ClipLength();
}

void horseAnimationInStable::CrossFade(const std::string& clip) {
    m_playing = clip;
    m_fClipTime = 0.0f;
    m_bSneezed = false;
    m_fSpeed = clip == strShakeHeadUD   ? kPlaySpeedNod
               : clip == strShakeHeadLR ? kPlaySpeedShake
                                        : kPlaySpeedBreath;
}

// With no clip name set, Pose adds no offsets, which puts head, neck and body back at rest.
void horseAnimationInStable::StopAll() {
    m_playing.clear();
    m_fClipTime = 0.0f;
    Pose();
}

// While fingers are down the first touch alone decides; the mouse release is asked only when there
// are none.
bool horseAnimationInStable::IsTouched() {
    if (eng::Time::time() - fLastTouchTime < kTouchInterval) return false;
    for (const eng::Touch& t : eng::Input::touches())
        return m_rectTouchRangeOfHorseInStable.Contains(t.position);
    const eng::Vector3 m = eng::Input::mousePosition();
    return eng::Input::GetMouseButtonUp(0) && m_rectTouchRangeOfHorseInStable.Contains({m.x, m.y});
}

void horseAnimationInStable::Update() {
    ShiftHorseOp& op = ShiftHorseOp::GetInstance();
    // Leaving the stall stops the clip once and arms bPlayAnim, so a move starts again on return.
    if (m_iID != ShiftHorseOp::iCurHorseIndex || !op.bHaveOpenDoor) {
        if (!m_playing.empty()) StopAll();
        bPlayAnim = true;
        return;
    }
    if (eng::Time::time() - op.fStartOpenDoorTime < kStillAfterMove ||
        game::Services().fileData.g_euHorseSound != EuPlaySoundInStable::enum_horse_play_sound_yes)
        return;
    // The look-up wins over the random moves when both flags are set.
    if (bTransite) {
        CrossFade(strShakeHeadUD);
        ++lookUps;
        bTransite = false;
    } else if (bPlayAnim) {
        CrossFade(bPlayBreathAnim ? strBreath : strShakeHeadLR);
    }
    bPlayAnim = false;
    // A touch only raises the flag, so the look-up starts on the next frame; during a nod touches
    // are ignored.
    if (IsTouched() && m_playing != strShakeHeadUD) {
        fLastTouchTime = eng::Time::time();
        bTransite = true;
    }
    fPlayBreathTime -= eng::Time::deltaTime();
    m_fClipTime += eng::Time::deltaTime() * m_fSpeed;
    // A nod holds off other moves until 0.8 of its length: 0.8 x 1.2 / 0.6 = 1.6 seconds. The
    // sneeze counts once per nod, past 0.45, since CrossFade clears m_bSneezed.
    if (m_playing == strShakeHeadUD && NormalizedTime() < kNodDoneAt) {
        if (NormalizedTime() > kSneezeAt && !m_bSneezed) {
            ++sneezes;
            m_bSneezed = true;
        }
        bPlayAnim = false;
    } else {
        const bool breathing = m_playing == strBreath;
        // Breathing ends by its countdown, a shake by its progress; a finished nod or no clip at
        // all is ready at once.
        bPlayAnim = breathing ? fPlayBreathTime <= kBreathNextAt
                              : m_playing != strShakeHeadLR || NormalizedTime() > kShakeDoneAt;
        if (bPlayAnim) {
            bPlayBreathAnim = eng::Random::Range(0, 2) == 1;
            // The countdown runs in real seconds, untouched by the play speed: a draw of 2 gives
            // about 1.7 seconds of breathing before it falls to 0.3.
            if (bPlayBreathAnim) fPlayBreathTime = static_cast<float>(eng::Random::Range(2, 4));
        }
    }
    Pose();
}

// The pose of the clip playing: a nod of head and neck, a shake of the head, or the body's breathing.
void horseAnimationInStable::Pose() {
    const float u = std::fmin(NormalizedTime(), 1.0f);
    // One full sine per clip: at u = 0.25 a nod has the head at -25 degrees and the neck at -12,
    // at u = 0.75 the opposite, and at u = 1 both are back at rest.
    const float wave = std::sin(u * 2.0f * kPi);
    const bool nod = m_playing == strShakeHeadUD, shake = m_playing == strShakeHeadLR;
    if (m_head)
        m_head->SetLocalEulerAngles(
            m_headRest + eng::Vector3(nod ? -25.0f * wave : 0.0f, shake ? 20.0f * wave : 0.0f, 0.0f));
    if (m_neck)
        m_neck->SetLocalEulerAngles(m_neckRest + eng::Vector3(nod ? -12.0f * wave : 0.0f, 0.0f, 0.0f));
    if (m_body) {
        // Uses the raw clip time instead of the clamped u, so the chest keeps swelling by up to 2
        // percent for as long as the breath lasts.
        const float b = m_playing == strBreath ? 1.0f + 0.02f * std::sin(m_fClipTime * 2.0f * kPi) : 1.0f;
        m_body->SetLocalScale({m_bodyScale.x * b, m_bodyScale.y * b, m_bodyScale.z});
    }
}
