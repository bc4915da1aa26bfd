#include "player/CTPCamera.hpp"

#include "common/CommonData.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorse.hpp"
#include "player/CPlayer.hpp"
#include "player/IRaceTutorial.hpp"
#include "race/IRaceSounds.hpp"

#include <algorithm>
#include <string>

using eng::Vector3;

namespace {

// The markers, in the player's horse's own axes (x right, y up, z forward).
enum Marker { kTpFrame, kLeftFrame, kRightFrame, kTpJump, kLookAt, kJumpLookAt, kRaceBefore, kMarkerCount };
const Vector3 kMarkers[kMarkerCount] = {
    {0.0f, 3.6f, -8.0f},  // "tpframeTarget": the follow position
    {-2.6f, 3.4f, -7.5f}, // "leftframeTarget"
    {2.6f, 3.4f, -7.5f},  // "rightframeTarget"
    {0.0f, 5.2f, -8.5f},  // "tpJumpTarget": raised during a jump
    {0.0f, 1.6f, 6.0f},   // "lookAtTarget"
    {0.0f, 3.4f, 8.0f},   // "jumplookAtTarget"
    {-5.0f, 7.0f, -16.0f} // "RaceBeforeCameraPos": over the line-up
};

const char* const kPromptPaths[3] = {"UI/Data3", "UI/Data2", "UI/Data1"};

// a toward b by min(rate, 1).
float Blend(float a, float b, float rate) {
    return a + (b - a) * std::min(rate, 1.0f);
}

IRaceSounds* Sounds() {
    return IRaceSounds::Slot().TryGet();
}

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
}

void CTPCamera::OnDestroy() {
    if (m_oInstance.get() == this) m_oInstance.reset();
}

void CTPCamera::Start() {
    m_euCurState = EuCameraState::enum_raceBefore;
    tmpX = tmpY = 0.0f;
    IntroStep();
}

eng::Transform* CTPCamera::Horse() {
    if (!m_oHorse)
        if (CPlayer* p = CPlayer::Instance()) m_oHorse = &p->transform();
    return m_oHorse.get();
}

Vector3 CTPCamera::Marker(int which) const {
    const eng::Transform* h = m_oHorse.get();
    return h ? h->TransformPoint(kMarkers[which]) : transform().position();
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
        break;
    }
    NextState();
    Move();
    Look();
}

// The line-up from above; the count-down runs as the last flight of the intro, which a skip reaches at
// once.
void CTPCamera::IntroStep() {
    if (bJumpToStarAnimation) {
        fIntroTime = std::max(fIntroTime, INTRO_LENGTH);
        bJumpToStarAnimation = false;
    }
    fIntroTime += eng::Time::deltaTime();
    transform().SetPosition(Marker(kRaceBefore));
    transform().LookAt(Marker(kLookAt));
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
        if (!m_bDoorScheduled) Invoke("SetOpenDoorFlag", OPEN_DOOR_DELAY);
        m_bDoorScheduled = true;
    }
}

void CTPCamera::ShowDigit(int i) {
    for (int k = 0; k < 3; ++k)
        if (eng::GameObject* d = arrPromptData[static_cast<size_t>(k)].get()) d->SetActive(k == i);
    if (IRaceSounds* s = Sounds()) s->PlayReadySound();
}

void CTPCamera::SetOpenDoorFlag() {
    for (auto& d : arrPromptData)
        if (eng::GameObject* o = d.get()) eng::GameObject::Destroy(o);
    game::Race().m_bOpenDoor = true;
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
