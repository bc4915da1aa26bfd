/*
 * Runs one AI horse by passing its scene object's transform, ticks and contacts to a CHorse model.
 * Init supplies the model, and until then the callbacks do nothing with it. Two repeating calls
 * handle position checks and race timing at their own rates, while Update does the steering,
 * recovery and skills on each frame.
 */
#include "race/CLaneAiHorse.hpp"
#include "common/RaceContext.hpp"

#include "common/GameLogicState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorse.hpp"

CLaneAiHorse::CLaneAiHorse() {
    RegisterMethod("CheckHorsePos", [this] { CheckHorsePos(); });
    RegisterMethod("CalculateData", [this] { CalculateData(); });
    m_oFollower.bRandomPushes = true;
}

void CLaneAiHorse::Init(std::shared_ptr<CHorse> oHorse) {
    m_objHorse = std::move(oHorse);
    if (m_objHorse) BindHorse(*m_objHorse);
}

void CLaneAiHorse::Start() {
    // Copied in Start rather than in the constructor, so a value set between the two still counts.
    m_oFollower.fLaneChangeInterval = s_fLaneChangeInterval;
    InvokeRepeating("CheckHorsePos", FIRST_CALL, CHECK_POS_RATE);
    InvokeRepeating("CalculateData", FIRST_CALL, DATA_RATE);
}

void CLaneAiHorse::CheckHorsePos() {
    if (m_objHorse) m_objHorse->AutoCheckPos(transform());
}

void CLaneAiHorse::CalculateData() {
    CHorse* h = m_objHorse.get();
    if (!h) return;
    // Both states are needed: the start gate marks horses as racing even when the race itself is
    // paused, and such a horse must not gain game time.
    if (h->m_euRaceState == EuRaceState::racing && game::Race().m_euRaceState == EuRaceState::racing) {
        h->CalculateGameTime();
        h->GetHorseRunLength(transform().position());
        h->AutoIncreaseSpeed();
    } else if (game::Race().m_euRaceState == EuRaceState::racePause && h->bAddTime) {
        h->SetPauseGameTime();
    }
}

void CLaneAiHorse::Update() {
    CHorse* h = m_objHorse.get();
    const EuRaceState s = game::Race().m_euRaceState;
    // raceEnd passes as well, so a horse keeps running after the finish, while it holds still
    // before the start and during a pause.
    if (!h || (s != EuRaceState::racing && s != EuRaceState::raceEnd)) return;
    h->fAddSpeedTime -= eng::Time::deltaTime();
    // The countdown goes on during a jump, but both rises wait for the landing. With 0.01 s left,
    // a 0.02 s frame gives -0.01 and recovery starts at once.
    if (h->fAddSpeedTime < 0.0f && !h->m_bJump) {
        h->AutoRiseStamina();
        h->AutoRiseSpeed();
    }
    m_oFollower.Drive(transform(), *h);
    // Read after Drive so that the run length matches the transform as this frame leaves it.
    h->GetHorseRunLength(transform().position());
    RunSkills();
    // Comes last so that it sees the speed after the rises, Drive and the skills.
    h->CheckMinSpeed();
}

void CLaneAiHorse::OnContactBegin(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionEnter(transform(), contact);
}

void CLaneAiHorse::OnContactStay(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionStay(transform(), contact);
}

void CLaneAiHorse::OnContactEnd(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionExit(contact);
}
