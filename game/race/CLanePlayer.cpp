#include "race/CLanePlayer.hpp"

#include "engine/core/Time.hpp"
#include "horse/CHorseInLineSite.hpp"
#include "horse/CHorseInRingSite.hpp"
#include "progress/ChooseLevelState.hpp"
#include "progress/LevelInformation.hpp"
#include "progress/PlayerHorseData.hpp"
#include "race/CommonData.hpp"
#include "race/GameLogicState.hpp"
#include "services/GameServices.hpp"

namespace {

bool ChosenLevelIsStraight() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    if (n < 0 || n >= static_cast<int>(game::Services().levelInformation.arrLevel.size())) return false;
    const EuSiteType site = game::Services().levelInformation.arrLevel[static_cast<size_t>(n)].euSite;
    return site == EuSiteType::enum_sitetype_line || site == EuSiteType::enum_sitetype_lineAI;
}

} // namespace

CLanePlayer::CLanePlayer() {
    RegisterMethod("CheckHorsePos", [this] { CheckHorsePos(); });
    RegisterMethod("CalculateData", [this] { CalculateData(); });
}

CLanePlayer::Stats CLanePlayer::PlayerStats() {
    if (s_oStats) return *s_oStats;
    if (game::Services().playerHorseData.IsLoaded() &&
        !game::Services().playerHorseData.arrHorseInformation.empty()) {
        const auto& horses = game::Services().playerHorseData.arrHorseInformation;
        const size_t chosen = static_cast<size_t>(game::Services().chooseLevel.m_iPlayerHorseId);
        const HorseInformation& h = chosen < horses.size() ? horses[chosen] : horses.front();
        if (h.fInitSpeed > 0.0f) return {h.fInitSpeed, h.fInitPower, h.fInitStamina, h.fMaxStamina};
    }
    return Stats{};
}

void CLanePlayer::Awake() {
    PublishPlayer();
    const Stats s = PlayerStats();
    const CHorseEntity entity(CommonData::m_AiCount, s.fSpeed, s.fPower, s.fStamina, s.fMaxStamina);
    if (ChosenLevelIsStraight())
        m_objHorse = std::make_shared<CHorseInLineSite>(entity, 1.0f, true);
    else
        m_objHorse = std::make_shared<CHorseInRingSite>(entity, 1.0f, true);
    m_oFollower.fPushInterval = s_fPushInterval;
}

void CLanePlayer::OnDestroy() {
    UnpublishPlayer();
}

void CLanePlayer::Start() {
    InvokeRepeating("CheckHorsePos", FIRST_CHECK_CALL, CHECK_POS_RATE);
    InvokeRepeating("CalculateData", FIRST_DATA_CALL, DATA_RATE);
}

void CLanePlayer::CheckHorsePos() {
    if (m_objHorse) m_objHorse->AutoCheckPos(transform());
}

void CLanePlayer::CalculateData() {
    CHorse* h = m_objHorse.get();
    if (!h) return;
    if (h->m_euRaceState == EuRaceState::racing && GameLogicState::m_euRaceState == EuRaceState::racing) {
        h->CalculateGameTime();
        h->GetHorseRunLength(transform().position());
        h->AutoIncreaseSpeed();
    } else if (GameLogicState::m_euRaceState == EuRaceState::racePause) {
        h->SetPauseGameTime();
    }
}

void CLanePlayer::DataArise(CHorse& horse) {
    horse.fAddSpeedTime -= eng::Time::deltaTime();
    if (horse.m_bJump) return;
    horse.AutoRiseSpeed();
    horse.AutoRiseStamina();
}

void CLanePlayer::Update() {
    CHorse* h = m_objHorse.get();
    const EuRaceState s = GameLogicState::m_euRaceState;
    if (!h || s == EuRaceState::raceBefore || s == EuRaceState::raceWaitControlTypeSelect) return;
    if (h->m_euRaceState == EuRaceState::raceEnd) {
        // Finished: from now on the horse runs on by itself like an AI horse.
        h->m_bPlayer = false;
        DataArise(*h);
        m_oFollower.Drive(transform(), *h);
        h->GetHorseRunLength(transform().position());
        return;
    }
    if (s == EuRaceState::racePause) return;
    if (h->m_euRaceState == EuRaceState::racing) h->CalculateGameTime();
    m_oFollower.Drive(transform(), *h);
    h->GetHorseRunLength(transform().position());
    DataArise(*h);
}

void CLanePlayer::OnContactBegin(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionEnter(transform(), contact);
}

void CLanePlayer::OnContactStay(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionStay(transform(), contact);
}

void CLanePlayer::OnContactEnd(const eng::Contact& contact) {
    if (m_objHorse) m_objHorse->OnCollisionExit(contact);
}
