/*
 * Runs one AI horse by passing timer, frame and contact calls on to its CHorse. Init must supply
 * the horse first, since the callbacks do nothing without one; it also builds the match model and
 * fixes four paced top speeds. Start sets up two repeating calls, one for the position check and
 * one for race time and run length. Update recovers stamina and speed, adjusts a pace maker's
 * speed, then runs the match model, the skills and the minimum speed check.
 */
#include "ai/AiHorse.hpp"

#include "common/RaceContext.hpp"
#include "engine/core/Time.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"

AiHorse::AiHorse() {
    // These names must match the strings Start passes to InvokeRepeating.
    RegisterMethod("CheckHorsePos", [this] { CheckHorsePos(); });
    RegisterMethod("CalculateData", [this] { CalculateData(); });
}

void AiHorse::Init(std::shared_ptr<CHorse> oHorse) {
    m_objHorse = std::move(oHorse);
    if (!m_objHorse) return;
    BindHorse(*m_objHorse);
    m_oMatchFactory = std::make_unique<CMatchFactory>(game::Race().m_euMatchSite, *m_objHorse, transform());
    m_oMatchModel = m_oMatchFactory->GetAiStrategyInstance();
    const float M = m_objHorse->m_oHorseEntity.m_fMaxSpeed;
    // Pace overwrites m_fMaxSpeed, so the steps are taken from it once here. Scaling the current
    // value each frame would compound: 0.8, then 0.64, and so on.
    speedBuffStepPlusOne = PLUS_ONE * M;
    speedBuffStepMinusOne = MINUS_ONE * M;
    speedBuffStepPlusTwo = PLUS_TWO * M;
    speedBuffStepMinusTwo = MINUS_TWO * M;
}

void AiHorse::Start() {
    InvokeRepeating("CheckHorsePos", FIRST_CALL, CHECK_POS_RATE);
    InvokeRepeating("CalculateData", FIRST_CALL, DATA_RATE);
}

void AiHorse::CheckHorsePos() {
    if (m_objHorse) m_objHorse->AutoCheckPos(transform());
}

void AiHorse::CalculateData() {
    CHorse* h = m_objHorse.get();
    if (!h) return;
    const EuRaceState race = game::Race().m_euRaceState;
    if (h->m_euRaceState == EuRaceState::racing && race == EuRaceState::racing) {
        h->CalculateGameTime();
        h->GetHorseRunLength(transform().position());
        h->AutoIncreaseSpeed();
    } else if (race == EuRaceState::racePause && h->bAddTime) {
        h->SetPauseGameTime();
    }
}

// The wide bands are tested first. A lead of 50 or more gives the slowest step, 26 to 49 the
// milder one, and -25 to 25 gives none; the negative side mirrors this with faster steps.
std::optional<float> AiHorse::PacedTopSpeed(int d) const {
    if (d >= RANGE_TWO) return speedBuffStepMinusTwo;
    if (d > RANGE_ONE) return speedBuffStepMinusOne;
    if (d <= -RANGE_TWO) return speedBuffStepPlusTwo;
    if (d < -RANGE_ONE) return speedBuffStepPlusOne;
    return std::nullopt;
}

void AiHorse::Pace(CHorse& h) {
    const int id = h.m_oHorseEntity.m_iId;
    RaceContext& race = game::Race();
    // The id indexes the seven flags of arrActor, so its range is checked before the lookup.
    if (id < 0 || id >= 7 || !race.arrActor[id] || !race.m_pInstanHorse) return;
    const CHorse* player = race.m_pInstanHorse->Horse(race.m_AiCount);
    if (!player) return;
    CHorseEntity& e = h.m_oHorseEntity;
    if (const auto top = PacedTopSpeed(h.m_fTotalRunLength - player->m_fTotalRunLength)) e.m_fMaxSpeed = *top;
    // With a created top speed of 10 and a lead of 30, the top speed becomes 8 and the base 4.
    // FACTOR_S is copied after SetMatchSpeed so that it includes what the model does to the base.
    e.m_fInitialSpeed = BASE_SHARE * e.m_fMaxSpeed;
    if (m_oMatchModel) m_oMatchModel->SetMatchSpeed();
    h.FACTOR_S = e.m_fInitialSpeed;
}

void AiHorse::Update() {
    CHorse* h = m_objHorse.get();
    const EuRaceState s = game::Race().m_euRaceState;
    if (!h || (s != EuRaceState::racing && s != EuRaceState::raceEnd)) return;
    h->fAddSpeedTime -= eng::Time::deltaTime();
    // Recovery waits until the countdown has dropped below zero and the horse is not jumping.
    if (h->fAddSpeedTime < 0.0f && !h->m_bJump) {
        h->AutoRiseStamina();
        h->AutoRiseSpeed();
    }
    Pace(*h);
    if (m_oMatchModel) m_oMatchModel->Update();
    RunSkills();
    h->CheckMinSpeed();
}

void AiHorse::OnContactBegin(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionEnter(transform(), contact);
}

void AiHorse::OnContactStay(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionStay(transform(), contact);
}

void AiHorse::OnContactEnd(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionExit(contact);
}
