#include "player/CTPCamera.hpp"

#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "common/TrackGeometry.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "player/CHorseAnimation.hpp"
#include "player/CPlayer.hpp"
#include "player/IRaceTutorial.hpp"
#include "player/IntroFlights.hpp"
#include "player/WalkIn.hpp"
#include "race/IRaceOverlays.hpp"
#include "race/IRaceSounds.hpp"

#include <algorithm>
#include <string>

using eng::Vector3;

namespace {

// The markers, in the player's horse's own axes (x right, y up, z forward).
enum Marker { kTpFrame, kLeftFrame, kRightFrame, kTpJump, kLookAt, kJumpLookAt, kMarkerCount };
const Vector3 kMarkers[kMarkerCount] = {
    {0.0f, 3.6f, -8.0f},  // "tpframeTarget": the follow position
    {-2.6f, 3.4f, -7.5f}, // "leftframeTarget"
    {2.6f, 3.4f, -7.5f},  // "rightframeTarget"
    {0.0f, 5.2f, -8.5f},  // "tpJumpTarget": raised during a jump
    {0.0f, 1.6f, 6.0f},   // "lookAtTarget"
    {0.0f, 3.4f, 8.0f},   // "jumplookAtTarget"
};

const char* const kPromptPaths[3] = {"UI/Data3", "UI/Data2", "UI/Data1"};

// a toward b by min(rate, 1).
float Blend(float a, float b, float rate) {
    return a + (b - a) * std::min(rate, 1.0f);
}

IRaceSounds* Sounds() {
    return IRaceSounds::Slot().TryGet();
}

IRaceOverlays* Overlays() {
    return IRaceOverlays::Slot().TryGet();
}

// The gate's middle lane on the ground: both tracks start there.
const Vector3 kGate{track::GATE_X, 0.0f, track::START_LINE_Z};

} // namespace

CTPCamera::CTPCamera() {
    RegisterMethod("SetOpenDoorFlag", [this] { SetOpenDoorFlag(); });
}

void CTPCamera::Awake() {
    m_oInstance = this;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& digit = eng::Assets::Instantiate(kPromptPaths[i]);
        digit.SetActive(false);
        arrPromptData[static_cast<size_t>(i)] = &digit;
    }
    eng::Animation& flights = gameObject().AddComponent<eng::Animation>();
    flights.playAutomatically = false;
    intro_flights::AddTo(flights, kGate);
}

void CTPCamera::OnDestroy() {
    if (m_oInstance.get() == this) m_oInstance.reset();
}

void CTPCamera::Start() {
    m_euCurState = EuCameraState::enum_raceBefore;
    tmpX = tmpY = 0.0f;
    fOffTmp = 0.0f;
    if (IRaceOverlays* ui = Overlays()) {
        ui->ActiveJumpOtherAnimationUI();
        ui->SetIntroFade(0.0f);
    }
    // An intro skipped before the first frame (a replay) has the horses at their places from the start.
    if (!game::Race().bJumpToStarAnimation) StartWalkIns();
    IntroStep();
}

eng::Animation* CTPCamera::Flights() const {
    return gameObject().GetComponent<eng::Animation>();
}

// Every horse of the line-up walks in to its place during the first two flights.
void CTPCamera::StartWalkIns() {
    if (CPlayer* p = CPlayer::Instance())
        if (eng::Transform* parent = p->transform().parent())
            walk_in::Start(parent->gameObject(), CHorseAnimation::kPlayerWalkIn);
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    if (!lineUp) return;
    const int ai = std::min<int>(game::Race().m_AiCount, CHorseAnimation::kAiWalkInNumber.size());
    for (int id = 0; id < ai; ++id)
        if (eng::Transform* horse = lineUp->HorsePos(id); horse && horse->parent())
            walk_in::Start(horse->parent()->gameObject(),
                           CHorseAnimation::kAiWalkIn +
                               std::to_string(CHorseAnimation::kAiWalkInNumber[static_cast<size_t>(id)]));
}

Vector3 CTPCamera::Marker(int which) const {
    const eng::Transform* h = m_oHorse.get();
    return h ? h->TransformPoint(kMarkers[which]) : transform().position();
}

eng::Transform* CTPCamera::Horse() {
    if (!m_oHorse)
        if (CPlayer* p = CPlayer::Instance()) m_oHorse = &p->transform();
    return m_oHorse.get();
}

float CTPCamera::CountDownProgress() const {
    const eng::Animation* a = Flights();
    const eng::AnimationState* s = a ? a->GetState(intro_flights::kNames[LAST_FLIGHT]) : nullptr;
    if (!bPlayCountDownAnim || !s || s->length() <= 0.0f) return -1.0f;
    return s->time / s->length();
}

void CTPCamera::LateUpdate() {
    if (!Horse()) return;
    switch (game::Race().m_euRaceState) {
    case EuRaceState::raceBefore:
        IntroStep();
        return;
    case EuRaceState::raceWaitControlTypeSelect:
    case EuRaceState::racePause:
        return;
    case EuRaceState::raceEnd:
        // Settled behind the horse: ride on it from now on.
        if (!bRiseY && std::fabs(tmpX) < 0.05f) {
            transform().SetParent(m_oHorse.get(), true);
            SetEnabled(false);
            return;
        }
        break;
    case EuRaceState::racing:
        // A replay's gate can open before the count-down is through: the intro ends with it.
        if (m_euCurState == EuCameraState::enum_raceBefore) EndIntro();
        break;
    }
    NextState();
    Move();
    Look();
}

void CTPCamera::PlayFlight(int i, bool fromTheTop) {
    eng::Animation* a = Flights();
    if (!a) return;
    const char* name = intro_flights::kNames[static_cast<size_t>(i)];
    if (fromTheTop) a->Stop(name);
    a->Play(name);
}

// The flights one after another with a darkening between two; the count-down on the last.
void CTPCamera::IntroStep() {
    Skip();
    if (!bShiftPos && bPlayerAnimation) {
        PlayFlight(sCurPlayAnimationNum, false);
        if (sCurPlayAnimationNum == LAST_FLIGHT) bPlayCountDownAnim = true;
        bPlayerAnimation = false;
    }
    const eng::Animation* a = Flights();
    const eng::AnimationState* cur = a ? a->GetState(intro_flights::kNames[sCurPlayAnimationNum]) : nullptr;
    if (!bEndShift && cur && cur->normalizedTime() > FADE_FROM) bShiftPos = true;
    if (bShiftPos && !bEndShift) Fade();
    if (sCurPlayAnimationNum == LAST_FLIGHT) LastFlight();
}

// A skip goes straight to the last flight, with no darkening and without the skip overlay; the horses
// take their places themselves (CSetPlayerPos, CDisableAiParent), as the race's flag stays set.
void CTPCamera::Skip() {
    if (!game::Race().bJumpToStarAnimation || m_bSkipTaken) return;
    m_bSkipTaken = true;
    if (sCurPlayAnimationNum != LAST_FLIGHT) {
        if (eng::Animation* a = Flights()) a->Stop();
        sCurPlayAnimationNum = LAST_FLIGHT;
        if (!bPlayCountDownAnim) PlayFlight(LAST_FLIGHT, true);
        bPlayCountDownAnim = true;
    }
    bPlayerAnimation = false;
    bShiftPos = bToGloomy = false;
    bEndShift = true;
    fOffTmp = 0.0f;
    if (IRaceOverlays* ui = Overlays()) {
        ui->SetIntroFade(0.0f);
        ui->InactiveJumpOtherAnimationUI();
    }
}

// Darken, move on to the next flight once the current one has ended, brighten again. After the fade
// into the last flight the skip overlay goes (there is nothing left to skip).
void CTPCamera::Fade() {
    const float dt = eng::Time::deltaTime();
    if (bToGloomy) {
        fOffTmp = Blend(fOffTmp, 0.0f, 10.0f * dt);
        if (fOffTmp < 0.1f) {
            fOffTmp = 0.0f;
            bToGloomy = bShiftPos = false;
            if (sCurPlayAnimationNum == LAST_FLIGHT) {
                bEndShift = true;
                if (IRaceOverlays* ui = Overlays()) ui->InactiveJumpOtherAnimationUI();
            }
        }
    } else {
        fOffTmp = Blend(fOffTmp, DARK, 6.0f * dt);
        const eng::Animation* a = Flights();
        const bool ended = !a || !a->IsPlaying(intro_flights::kNames[sCurPlayAnimationNum]);
        // Dark, and held dark until the flight has ended: the next one starts unseen.
        if (fOffTmp > 0.58f) {
            fOffTmp = DARK;
            if (ended) {
                bToGloomy = true;
                sCurPlayAnimationNum = std::min(sCurPlayAnimationNum + 1, LAST_FLIGHT);
                if (!bPlayCountDownAnim) PlayFlight(sCurPlayAnimationNum, true);
                if (sCurPlayAnimationNum == LAST_FLIGHT) bPlayCountDownAnim = true;
            }
        }
    }
    if (IRaceOverlays* ui = Overlays()) ui->SetIntroFade(fOffTmp);
}

// The intro is over as the last flight begins: said once, before the count-down. An answer that makes
// the race wait (the first race's steering choice) holds the camera; when the race is back at
// raceBefore the last flight starts again from the top and counts down.
void CTPCamera::LastFlight() {
    if (!m_bIntroOverSaid) {
        m_bIntroOverSaid = true;
        game::Race().bIntroOver = true;
        if (IRaceOverlays* ui = Overlays()) ui->IntroOver();
        if (game::Race().m_euRaceState == EuRaceState::raceWaitControlTypeSelect) {
            m_bHeld = true;
            if (eng::Animation* a = Flights()) a->Stop();
            if (IRaceOverlays* ui = Overlays()) ui->InactiveJumpOtherAnimationUI();
            return;
        }
    }
    if (m_bHeld) {
        m_bHeld = false;
        PlayFlight(LAST_FLIGHT, true);
        return;
    }
    const float p = CountDownProgress();
    // A first race asks for the steering choice before the count-down.
    if (p >= 0.0f && IRaceTutorial::CountDownWaits()) return;
    if (p >= 0.0f) CountDown(p);
}

void CTPCamera::CountDown(float p) {
    if (p <= 0.33f && bShowThree) {
        bShowThree = false;
        ShowDigit(0);
    } else if (p > 0.33f && p < 0.66f && bShowTwo) {
        bShowTwo = false;
        ShowDigit(1);
    } else if (p >= 0.66f && bShowOne) {
        bShowOne = false;
        ShowDigit(2);
        bClear = true;
        if (!m_bDoorScheduled) Invoke("SetOpenDoorFlag", OPEN_DOOR_DELAY);
        m_bDoorScheduled = true;
    }
}

void CTPCamera::ShowDigit(int i) {
    for (int k = 0; k < 3; ++k)
        if (eng::GameObject* d = arrPromptData[static_cast<size_t>(k)].get()) d->SetActive(k == i);
    if (IRaceSounds* s = Sounds()) s->PlayReadySound();
}

// The gate opens and the follow view takes over from where the last flight left the camera.
void CTPCamera::SetOpenDoorFlag() {
    if (!game::Race().bGateByReplay) game::Race().m_bOpenDoor = true;
    EndIntro();
}

void CTPCamera::EndIntro() {
    // Once only: a count-down still running when a replay's gate opens does not end it a second time.
    CancelInvoke("SetOpenDoorFlag");
    m_bDoorScheduled = true;
    for (auto& d : arrPromptData)
        if (eng::GameObject* o = d.get()) eng::GameObject::Destroy(o);
    if (eng::Animation* a = Flights()) a->Stop();
    if (IRaceOverlays* ui = Overlays()) ui->InactiveJumpOtherAnimationUI();
    m_vtAfterAnimation = transform().position();
    fOffTmp = 0.0f;
    m_euCurState = EuCameraState::enum_transition;
    IRaceTutorial::OnGateOpened();
}

void CTPCamera::NextState() {
    const CPlayer* p = CPlayer::Instance();
    const ENUM_OP_DIREC dir = p ? p->m_enum_direc : ENUM_OP_DIREC::enum_op_forward;
    if (m_euCurState == EuCameraState::enum_transition && dir == ENUM_OP_DIREC::enum_op_forward) return;
    if (game::Race().m_euRaceState == EuRaceState::raceEnd) {
        m_euCurState = EuCameraState::enum_follow;
        return;
    }
    const bool jumping = p && p->m_objHorse && p->m_objHorse->m_bJump;
    if (jumping)
        m_euCurState = EuCameraState::enum_jump;
    else if (dir == ENUM_OP_DIREC::enum_op_left)
        m_euCurState = EuCameraState::enum_left;
    else if (dir == ENUM_OP_DIREC::enum_op_right)
        m_euCurState = EuCameraState::enum_right;
    else
        m_euCurState = EuCameraState::enum_follow;
}

void CTPCamera::Move() {
    const float dt = eng::Time::deltaTime();
    auto slide = [&](float to, float rate) {
        if (bRiseY)
            tmpY = Blend(tmpY, 0.0f, 8.0f * dt);
        else
            tmpX = Blend(tmpX, to, rate * dt);
    };
    switch (m_euCurState) {
    case EuCameraState::enum_follow:
        slide(0.0f, 1.0f);
        break;
    case EuCameraState::enum_left:
        slide(-1.0f, 0.5f);
        break;
    case EuCameraState::enum_right:
        slide(1.0f, 0.5f);
        break;
    case EuCameraState::enum_jump:
        tmpY = Blend(tmpY, 1.0f, 2.0f * dt);
        bRiseY = true;
        break;
    case EuCameraState::enum_transition:
        fOffTmp = Blend(fOffTmp, 1.0f, 8.0f * dt);
        if (fOffTmp > 0.995f) {
            fOffTmp = 1.0f;
            m_euCurState = EuCameraState::enum_follow;
        }
        transform().SetPosition(m_vtAfterAnimation + (Marker(kTpFrame) - m_vtAfterAnimation) * fOffTmp);
        return;
    default:
        break;
    }
    const Vector3 tp = Marker(kTpFrame);
    Vector3 pos =
        tmpX >= 0.0f ? tp + (Marker(kRightFrame) - tp) * tmpX : tp + (Marker(kLeftFrame) - tp) * -tmpX;
    if (bRiseY) pos += (Marker(kTpJump) - tp) * tmpY;
    if (tmpY < 0.02f) bRiseY = false;
    transform().SetPosition(pos);
}

void CTPCamera::Look() {
    const float dt = eng::Time::deltaTime();
    tmpLook =
        m_euCurState == EuCameraState::enum_jump ? Blend(tmpLook, 1.0f, 2.0f * dt) : Blend(tmpLook, 0.0f, dt);
    const Vector3 look = Marker(kLookAt) + (Marker(kJumpLookAt) - Marker(kLookAt)) * tmpLook;
    const Vector3 dir = look - transform().position();
    if (glm::length(dir) < 1e-4f) return;
    const eng::Quaternion wanted = eng::math::LookRotation(eng::math::Normalized(dir));
    const float rate =
        (m_euCurState == EuCameraState::enum_transition ? 10.0f : 1.0f) * ROTATION_DAMPING * dt;
    transform().SetRotation(eng::math::Slerp(transform().rotation(), wanted, rate));
}
